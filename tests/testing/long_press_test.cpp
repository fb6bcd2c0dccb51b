// SPDX-License-Identifier: Zlib
// Holding Select for Menu, on the loop's clock replaced by the test's: by input (Return, keypad
// Enter, a virtual pad's confirm button), whether the focused widget takes Menu, and how long it
// is held; Select comes as before where the focused widget does not take Menu (a key's on the
// release, a pad's on the press); a grid of tiles takes Menu through a tile's onMenu.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "events/controller_settings.h"
#include "events/key_map.h"
#include "events/long_press.h"
#include "events/loop_services.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/grid_widget.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

using sdl::Action;
using sdl::LongPress;
using sdl::testing::HeadlessApp;

// Records what it is offered and takes it, but leaves the directions to the screen; takes Menu
// while told to.
class MenuProbe : public padui_test::ProbeWidget {
public:
    explicit MenuProbe(bool takesMenu) : ProbeWidget(true, true), menu(takesMenu) {}
    bool HandleAction(Action action) override
    {
        if (action == Action::Up || action == Action::Down) {
            return false;
        }
        return ProbeWidget::HandleAction(action);
    }
    bool TakesMenu() const override { return menu; }
    bool menu;
};

enum class Input { Return, KeypadEnter, PadA };

class LongPressTest : public ::testing::Test {
protected:
    LongPressTest()
    {
        LongPress::Instance().SetTimeSource([this] { return start + std::chrono::milliseconds(clockMs); });
        screen = &app.Root().Add<sdl::ScreenWidget>();
    }
    ~LongPressTest() override { LongPress::Instance().SetTimeSource({}); }

    MenuProbe& AddProbe(bool menu, float y)
    {
        auto& probe = screen->Add<MenuProbe>(menu);
        probe.SetPosition(sdl::Point{40.0f, y});
        probe.SetSize(sdl::Size{200.0f, 40.0f});
        return probe;
    }

    void Hold(Input input, bool held)
    {
        if (input == Input::PadA) {
            app.HoldButton(SDL_CONTROLLER_BUTTON_A, held);
        } else {
            app.HoldKey(input == Input::Return ? SDLK_RETURN : SDLK_KP_ENTER, held);
        }
        app.RunUntilIdle();
    }

    void Wait(std::int64_t milliseconds)
    {
        clockMs += milliseconds;
        app.RunUntilIdle();
    }

    padui_test::CapturedStdout quiet;
    HeadlessApp app{sdl::testing::HeadlessOptions{"SDL2", "long press"}};
    const sdl::LoopClock::time_point start = sdl::LoopClock::now();
    std::int64_t clockMs = 0;
    sdl::ScreenWidget* screen = nullptr;
};

struct HeldCase {
    const char* name;
    Input input;
    bool takesMenu;
    std::int64_t heldMs;
    std::vector<Action> atPress;   // offered by the time the press was dispatched
    std::vector<Action> held;      // by the end of the hold
    std::vector<Action> released;  // after the release
};

const std::vector<Action> kNone{};
const std::vector<Action> kSelect{Action::Select};
const std::vector<Action> kMenu{Action::Menu};

const HeldCase kHeldCases[] = {
    {"ReturnWithoutMenuSelectsOnRelease", Input::Return, false, 900, kNone, kNone, kSelect},
    {"ReturnShortPress", Input::Return, true, 100, kNone, kNone, kSelect},
    {"ReturnJustShort", Input::Return, true, 499, kNone, kNone, kSelect},
    {"ReturnHeldForMenu", Input::Return, true, 500, kNone, kMenu, kMenu},
    {"ReturnHeldLong", Input::Return, true, 3000, kNone, kMenu, kMenu},
    {"KeypadEnterHeldForMenu", Input::KeypadEnter, true, 500, kNone, kMenu, kMenu},
    {"PadWithoutMenuSelectsOnPress", Input::PadA, false, 900, kSelect, kSelect, kSelect},
    {"PadShortPressSelectsOnRelease", Input::PadA, true, 100, kNone, kNone, kSelect},
    {"PadJustShort", Input::PadA, true, 499, kNone, kNone, kSelect},
    {"PadHeldForMenu", Input::PadA, true, 500, kNone, kMenu, kMenu},
};

class HeldSelect : public LongPressTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldSelect, GivesSelectOrMenuByTheTimeHeld)
{
    const HeldCase& c = GetParam();
    sdl::KeySettings.backspaceAndKeypadEnter = true;  // keypad Enter is Select
    MenuProbe& probe = AddProbe(c.takesMenu, 40.0f);
    screen->FocusFirst();
    app.ControllerId();  // the pad is plugged in and opened before the press
    app.RunUntilIdle();
    probe.offered.clear();

    Hold(c.input, true);
    EXPECT_EQ(probe.offered, c.atPress);
    Wait(c.heldMs);
    EXPECT_EQ(probe.offered, c.held);
    Hold(c.input, false);
    EXPECT_EQ(probe.offered, c.released);
    EXPECT_FALSE(LongPress::Instance().Holding());
}

INSTANTIATE_TEST_SUITE_P(ByInputAndTime, HeldSelect, ::testing::ValuesIn(kHeldCases),
                         [](const ::testing::TestParamInfo<HeldCase>& row) { return std::string(row.param.name); });

// While the press is held the loop has one service time, the deadline, and draws nothing; once
// Menu went, none.
TEST_F(LongPressTest, TheWaitIsOneWakeAtTheDeadlineAndNoFrames)
{
    MenuProbe& probe = AddProbe(true, 40.0f);
    screen->FocusFirst();
    app.RunUntilIdle();
    sdl::ControllerSettings.longPressMs = 800;
    Hold(Input::Return, true);
    const int drawsAtPress = probe.draws;
    const sdl::LoopClock::time_point now = sdl::LoopClock::now();
    EXPECT_EQ(LongPress::Instance().NextServiceTime(now), now + std::chrono::milliseconds(800));
    Wait(300);
    EXPECT_EQ(LongPress::Instance().NextServiceTime(now), now + std::chrono::milliseconds(500));
    EXPECT_EQ(probe.draws, drawsAtPress) << "no frame while the press is held";
    EXPECT_TRUE(probe.offered.empty());
    Wait(500);
    EXPECT_EQ(probe.offered, kMenu);
    EXPECT_EQ(LongPress::Instance().NextServiceTime(now), sdl::LoopClock::time_point::max());
    Hold(Input::Return, false);
    EXPECT_EQ(probe.offered, kMenu);
}

// Menu goes only to the widget focused at the press: the focus moved on, the release is a short
// press for the widget focused then.
TEST_F(LongPressTest, AFocusMovedWhileHeldGetsSelectOnTheRelease)
{
    MenuProbe& first = AddProbe(true, 40.0f);
    MenuProbe& second = AddProbe(false, 120.0f);
    screen->FocusFirst();
    app.RunUntilIdle();
    Hold(Input::Return, true);
    app.SendKey(SDLK_DOWN);
    app.RunUntilIdle();
    ASSERT_TRUE(second.focused);
    Wait(600);
    Hold(Input::Return, false);
    EXPECT_EQ(first.offered, std::vector<Action>{}) << "Down was the screen's; no Menu went to the first";
    EXPECT_EQ(second.offered, kSelect);
}

// A grid of covers: a short press is the grid's onSelect, a long one the tile's onMenu; a
// remote's Menu key opens it at once.
TEST_F(LongPressTest, ATileWithOnMenuOpensItOnAHeldSelectOrTheMenuKey)
{
    auto& grid = screen->Add<sdl::GridWidget>(3);
    grid.SetPosition(sdl::Point{20.0f, 20.0f});
    grid.SetSize(sdl::Size{600.0f, 200.0f});
    std::vector<std::int32_t> selected;
    std::vector<int> menus;
    grid.onSelect = [&selected](std::int32_t index) { selected.push_back(index); };
    for (int i = 0; i < 3; ++i) {
        auto& tile = grid.Add<sdl::TileWidget>("", "Game " + std::to_string(i));
        tile.SetSize(sdl::Size{180.0f, 180.0f});
        if (i != 2) {
            tile.onMenu = [&menus, i] { menus.push_back(i); };
        }
    }
    screen->FocusFirst();
    app.RunUntilIdle();

    Hold(Input::PadA, true);
    Wait(200);
    Hold(Input::PadA, false);
    EXPECT_EQ(selected, std::vector<std::int32_t>{0});
    EXPECT_TRUE(menus.empty());

    Hold(Input::PadA, true);
    Wait(500);
    Hold(Input::PadA, false);
    EXPECT_EQ(menus, std::vector<int>{0});
    EXPECT_EQ(selected, std::vector<std::int32_t>{0}) << "the release after Menu selects nothing";
    app.SendKey(SDLK_RETURN);  // pressed and let go at once
    app.RunUntilIdle();
    EXPECT_EQ(selected, (std::vector<std::int32_t>{0, 0}));

    app.SendKey(SDLK_RIGHT);
    app.SendKey(SDLK_MENU);
    app.RunUntilIdle();
    EXPECT_EQ(menus, (std::vector<int>{0, 1}));

    app.SendKey(SDLK_RIGHT);  // the third tile has no context menu: Select at once, as before
    app.RunUntilIdle();
    Hold(Input::PadA, true);
    EXPECT_EQ(selected, (std::vector<std::int32_t>{0, 0, 2}));
    Wait(600);
    Hold(Input::PadA, false);
    EXPECT_EQ(menus, (std::vector<int>{0, 1}));
}

}  // namespace
