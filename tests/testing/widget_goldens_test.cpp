// SPDX-License-Identifier: Zlib
// Widget pictures that prove a point better than probes: a horizontal list scrolled to its
// fourth item shows whole items only inside its rectangle, clipped at its edges, with the
// focus look on the current one. Both back ends match the same golden.

#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "resources/file_search.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/list_widget.h"
#include "widgets/screen_widget.h"

namespace {

class WidgetGoldens : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 320;
        Settings.windowHeight = 80;
    }
    padui_test::CapturedStdout quiet;
};

TEST_P(WidgetGoldens, ScrolledListIsClippedToItsRectangle)
{
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{GetParam(), "goldens"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& list = screen.Add<sdl::ListWidget>(sdl::Orientation::Horizontal);
    list.SetPosition(sdl::Point{20, 10});
    list.SetSize(sdl::Size{250, 60});
    list.spacing = 10;
    for (int i = 1; i <= 6; ++i) {
        auto& item = list.Add<sdl::ButtonWidget>(std::to_string(i));
        item.SetSize(sdl::Size{100, 60});
        item.filled = true;
        item.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    }
    screen.FocusFirst();
    for (int i = 0; i < 3; ++i) {
        app.SendAction(sdl::Action::Right);
    }
    app.RunUntilIdle();
    EXPECT_EQ(list.CurrentIndex(), 3);
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, std::string(PADUI_GOLDEN_DIR) + "/list-scrolled.png"));
}

INSTANTIATE_TEST_SUITE_P(Backends, WidgetGoldens, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
