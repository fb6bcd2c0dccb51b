// SPDX-License-Identifier: Zlib
// Widget pictures that prove a point better than probes: a horizontal list scrolled to its
// fourth item shows whole items only inside its rectangle, clipped at its edges, with the
// focus look on the current one; half-way through a focus move, the focus look is between the
// two items, drawn under the new item's text and over the old one's. Both back ends match the
// same goldens.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/settings.h"
#include "resources/file_search.h"
#include "testing/golden.h"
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

// Three buttons in a row; Right moves the focus from the first to the second.
sdl::ListWidget& AddRowOfThree(sdl::testing::HeadlessApp& app)
{
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& list = screen.Add<sdl::ListWidget>(sdl::Orientation::Horizontal);
    list.SetPosition(sdl::Point{20, 10});
    list.SetSize(sdl::Size{280, 60});
    list.spacing = 10;
    for (int i = 1; i <= 3; ++i) {
        auto& item = list.Add<sdl::ButtonWidget>(std::to_string(i));
        item.SetSize(sdl::Size{80, 60});
        item.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    }
    screen.FocusFirst();
    return list;
}

// 75 ms into the 150 ms move, on the animation clock of the test: the highlight is most of the
// way (the standard curve), the second button already has the focus and its focused text. 75
// ms later the picture is the one reduced motion shows at once.
TEST_P(WidgetGoldens, FocusHalfWayThroughAMove)
{
    unsetenv("PADUI_REDUCED_MOTION");
    sdl::SurfaceHandle arrived;
    {
        sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{GetParam(), "goldens", true});
        sdl::ListWidget& list = AddRowOfThree(app);
        app.RunUntilIdle();
        app.SendAction(sdl::Action::Right);
        app.RunUntilIdle();
        EXPECT_EQ(list.CurrentIndex(), 1);  // at once
        app.AdvanceTime(75);
        app.RunUntilIdle();
        EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, std::string(PADUI_GOLDEN_DIR) + "/focus-half-way.png"));
        app.AdvanceTime(75);
        app.RunUntilIdle();
        arrived = app.Capture();
    }
    SetUp();  // the first application put the settings back when it went
    sdl::testing::HeadlessApp still(sdl::testing::HeadlessOptions{GetParam(), "goldens"});
    AddRowOfThree(still);
    still.SendAction(sdl::Action::Right);
    still.RunUntilIdle();
    const sdl::SurfaceHandle atOnce = still.Capture();
    ASSERT_TRUE(arrived && atOnce);
    const sdl::testing::GoldenResult same = sdl::testing::CompareImages(*arrived, *atOnce);
    EXPECT_TRUE(same.matched) << same.message;
}

INSTANTIATE_TEST_SUITE_P(Backends, WidgetGoldens, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
