// SPDX-License-Identifier: Zlib
// Labels drawn through each real back end: a label too narrow for even one character of its
// text, frame after frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "resources/file_search.h"
#include "tests/support/backend_fixture.h"
#include "widgets/label_widget.h"

namespace {

using padui_test::BackendFixture;
using padui_test::CapturedStdout;
using padui_test::ReadPixel;

class LabelThroughBackend : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { FontSearchPaths.push_back(padui_test::FontDir()); }
    void TearDown() override { ResetSearchPaths(FontSearchPaths); }
};

// Lit pixels in the rectangle, on a black screen.
int LitPixels(int width, int height)
{
    int lit = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            lit += ReadPixel(x, y) != 0 ? 1 : 0;
        }
    }
    return lit;
}

// 100 frames of a 12 px label: nothing drawn, at most one line logged; given room, it shows.
TEST_P(LabelThroughBackend, NoRoomForOneCharacterDrawsNothingAndLogsAtMostOnce)
{
    BackendFixture fixture(GetParam(), 64, 48);
    for (const bool ellipsis : {false, true}) {
        sdl::LabelWidget label;
        label.textStyle.ellipsis = ellipsis;
        label.SetText("Resume game");
        label.SetSize(sdl::Size{12, 40});
        CapturedStdout out;
        for (int frame = 0; frame < 100; ++frame) {
            fixture.Renderer().Clear();
            label.Draw(fixture.Renderer());
        }
        const std::string logged = out.Text();
        EXPECT_LE(padui_test::CountOf(logged, "\n"), 1) << logged;
        EXPECT_EQ(LitPixels(64, 48), 0);
        label.SetSize(sdl::Size{64, 40});
        fixture.Renderer().Clear();
        label.Draw(fixture.Renderer());
        EXPECT_GT(LitPixels(64, 48), 20) << "ellipsis " << ellipsis;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, LabelThroughBackend, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
