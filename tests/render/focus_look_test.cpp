// SPDX-License-Identifier: Zlib
// The focus look of a button, by pixels, on both back ends: the theme's fill inside, its
// outline colour on the edge rings, nothing when not focused.

#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "resources/file_search.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"
#include "widgets/button_widget.h"

namespace {

class FocusLook : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { FontSearchPaths.push_back(padui_test::FontDir()); }
    void TearDown() override
    {
        ResetSearchPaths(FontSearchPaths);
        ResetSettings();
    }
};

TEST_P(FocusLook, FocusedButtonShowsFillAndOutline)
{
    padui_test::BackendFixture fixture(GetParam(), 120, 60);
    sdl::ButtonWidget button("OK");
    button.SetPosition(sdl::Point{10, 10});
    button.SetSize(sdl::Size{100, 40});
    button.textStyle.insets = Insets{40, 0, 0, 0};  // the text stays clear of the probes
    fixture.Renderer().Clear();
    button.Draw(fixture.Renderer());
    EXPECT_EQ(padui_test::ReadPixel(20, 30), 0x000000u);
    EXPECT_EQ(padui_test::ReadPixel(10, 10), 0x000000u);

    button.focused = true;
    fixture.Renderer().Clear();
    button.Draw(fixture.Renderer());
    const Theme& theme = Settings.theme;
    EXPECT_EQ(padui_test::ReadPixel(20, 30), theme.focusFillColor);
    for (int ring = 0; ring < theme.focusOutlineWidth; ++ring) {
        EXPECT_EQ(padui_test::ReadPixel(10 + ring, 30), theme.focusOutlineColor) << ring;
        EXPECT_EQ(padui_test::ReadPixel(60, 49 - ring), theme.focusOutlineColor) << ring;
    }
    EXPECT_EQ(padui_test::ReadPixel(10 + theme.focusOutlineWidth, 30), theme.focusFillColor);
    EXPECT_EQ(padui_test::ReadPixel(9, 30), 0x000000u);
}

INSTANTIATE_TEST_SUITE_P(Backends, FocusLook, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
