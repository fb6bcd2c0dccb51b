// SPDX-License-Identifier: Zlib
// The low-battery line, headless, with virtual game controllers. SDL 2.26's virtual pads have
// no battery of their own (their level stays unknown), so the levels come as the
// SDL_JOYBATTERYUPDATED events SDL sends for a real pad, pushed into SDL's queue.

#include "widgets/battery_widget.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "events/game_controllers.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"

namespace {

void SendLevel(SDL_JoystickID id, SDL_JoystickPowerLevel level)
{
    SDL_Event event{};
    event.type = SDL_JOYBATTERYUPDATED;
    event.jbattery.which = id;
    event.jbattery.level = level;
    SDL_PushEvent(&event);
}

TEST(BatteryWidget, ShowsWhilePadsAreLowAndNamesTheirPlayers)
{
    FontSearchPaths.push_back(padui_test::FontDir());
    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
    sdl::testing::HeadlessApp app;
    const SDL_JoystickID first = app.ControllerId();
    auto& battery = app.Root().Add<sdl::BatteryWidget>();
    battery.SetSize(sdl::Size{300, 40});
    app.RunUntilIdle();
    EXPECT_EQ(sdl::GameControllers::BatteryLevel(first), SDL_JOYSTICK_POWER_UNKNOWN);  // a virtual pad's
    EXPECT_FALSE(battery.visible);

    SDL_Joystick* second = SDL_JoystickOpen(SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
    ASSERT_NE(second, nullptr);
    const SDL_JoystickID secondId = SDL_JoystickInstanceID(second);
    app.RunUntilIdle();
    ASSERT_EQ(sdl::GameControllers::PlayerIndex(secondId), 1);

    const struct {
        const char* name;
        SDL_JoystickID pad;
        SDL_JoystickPowerLevel level;
        bool shown;
        const char* text;
    } rows[] = {
        {"full", first, SDL_JOYSTICK_POWER_FULL, false, ""},
        {"second low", secondId, SDL_JOYSTICK_POWER_LOW, true, "Battery low: player 2"},
        {"first empty too", first, SDL_JOYSTICK_POWER_EMPTY, true, "Battery low: player 1, player 2"},
        {"first charged", first, SDL_JOYSTICK_POWER_WIRED, true, "Battery low: player 2"},
        {"second medium", secondId, SDL_JOYSTICK_POWER_MEDIUM, false, ""},
        {"second low again", secondId, SDL_JOYSTICK_POWER_LOW, true, "Battery low: player 2"},
    };
    for (const auto& row : rows) {
        SendLevel(row.pad, row.level);
        app.RunUntilIdle();
        EXPECT_EQ(battery.visible, row.shown) << row.name;
        EXPECT_EQ(battery.text, row.text) << row.name;
        EXPECT_EQ(battery.Level(row.pad), row.level) << row.name;
    }

    SDL_JoystickClose(second);  // the low pad goes: nothing is low any more
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == secondId) {
            SDL_JoystickDetachVirtual(index);
        }
    }
    app.RunUntilIdle();
    EXPECT_FALSE(battery.visible);
    EXPECT_FALSE(battery.AnyLow());
}

}  // namespace
