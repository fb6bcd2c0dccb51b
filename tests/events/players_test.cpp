// SPDX-License-Identifier: Zlib
// Player numbers of pads through several virtual game controllers: the order they joined,
// a pad leaving keeps the others' numbers, a new pad takes the lowest free one, a program
// swaps two, each player's light colour, and only player 1's pad driving the menus.

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "events/controller_settings.h"
#include "events/event_manager.h"
#include "events/game_controllers.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/widget.h"

namespace {

using sdl::Action;
using sdl::GameControllers;

class ActionRecorder : public sdl::Widget {
public:
    bool HandleAction(Action action) override
    {
        received.push_back(action);
        return true;
    }
    std::vector<Action> received;
};

// What each virtual pad was told last, by the number it was made with.
std::map<int, Uint32> lights;

class PlayersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        lights.clear();
        sdl::CurrentControllerHandler = &controllers;
    }
    void TearDown() override
    {
        controllers.CloseAll();
        while (!pads.empty()) {
            Unplug(0);
        }
        sdl::CurrentControllerHandler = nullptr;
        sdl::ResetControllerSettings();
    }

    // A pad with the standard layout and a colour light; its instance id.
    SDL_JoystickID Plug()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.userdata = reinterpret_cast<void*>(static_cast<intptr_t>(made++));
        desc.SetLED = [](void* user, Uint8 red, Uint8 green, Uint8 blue) {
            lights[static_cast<int>(reinterpret_cast<intptr_t>(user))] =
                (static_cast<Uint32>(red) << 16) | (static_cast<Uint32>(green) << 8) | blue;
            return 0;
        };
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        pads.push_back(SDL_JoystickOpen(index));
        Pump();
        return SDL_JoystickInstanceID(pads.back());
    }

    void Unplug(size_t which)
    {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pads[which]);
        SDL_JoystickClose(pads[which]);
        pads.erase(pads.begin() + static_cast<std::ptrdiff_t>(which));
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                SDL_JoystickDetachVirtual(index);
            }
        }
        Pump();
    }

    void Pump()
    {
        padui_test::CapturedStdout quiet;
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            manager.Dispatch(event, widget);
        }
    }

    std::vector<int> Players() const
    {
        std::vector<int> players;
        for (SDL_Joystick* pad : pads) {
            players.push_back(GameControllers::PlayerIndex(SDL_JoystickInstanceID(pad)));
        }
        return players;
    }

    padui_test::SdlSession session{SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS | SDL_INIT_TIMER};
    GameControllers controllers;
    sdl::EventManager manager;
    ActionRecorder widget;
    std::vector<SDL_Joystick*> pads;
    int made = 0;
};

TEST_F(PlayersTest, PlayersFollowTheOrderPadsJoinedAndANewPadTakesTheLowestFreeNumber)
{
    Plug();
    Plug();
    Plug();
    EXPECT_EQ(Players(), (std::vector<int>{0, 1, 2}));
    const std::vector<std::uint32_t>& colors = sdl::ControllerSettings.playerLightColors;
    EXPECT_EQ(lights, (std::map<int, Uint32>{{0, colors[0]}, {1, colors[1]}, {2, colors[2]}}));

    Unplug(1);  // player 2 leaves: players 1 and 3 keep their numbers
    EXPECT_EQ(Players(), (std::vector<int>{0, 2}));
    Plug();  // the new pad is player 2
    EXPECT_EQ(Players(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(lights[3], colors[1]);
    Plug();
    EXPECT_EQ(Players(), (std::vector<int>{0, 2, 1, 3}));
    Plug();  // past the colours: they start again
    EXPECT_EQ(lights[5], colors[4 % colors.size()]);

    Unplug(0);
    Unplug(0);
    EXPECT_EQ(Players(), (std::vector<int>{1, 3, 4}));
    Plug();
    EXPECT_EQ(Players(), (std::vector<int>{1, 3, 4, 0}));
}

TEST_F(PlayersTest, AProgramSetsANumberAndThePadThatHeldItTakesTheOther)
{
    const SDL_JoystickID first = Plug();
    const SDL_JoystickID second = Plug();
    const SDL_JoystickID third = Plug();
    EXPECT_TRUE(GameControllers::SetPlayerIndex(second, 7));  // a free number: nobody moves
    EXPECT_EQ(Players(), (std::vector<int>{0, 7, 2}));
    EXPECT_TRUE(GameControllers::SetPlayerIndex(third, 0));  // taken: the two swap (not the lowest free, 1)
    EXPECT_EQ(Players(), (std::vector<int>{2, 7, 0}));
    const std::vector<std::uint32_t>& colors = sdl::ControllerSettings.playerLightColors;
    EXPECT_EQ(lights[2], colors[0]);
    EXPECT_EQ(lights[0], colors[2]);
    EXPECT_FALSE(GameControllers::SetPlayerIndex(first, -1));
    EXPECT_FALSE(GameControllers::SetPlayerIndex(12345, 1));
    EXPECT_EQ(GameControllers::PlayerIndex(12345), -1);
    EXPECT_EQ(Players(), (std::vector<int>{2, 7, 0}));
}

TEST_F(PlayersTest, WithFirstPlayerOnlyTheOtherPadsGiveNoActions)
{
    const auto press = [this](size_t pad, int button) {
        SDL_JoystickSetVirtualButton(pads[pad], button, SDL_PRESSED);
        Pump();
        SDL_JoystickSetVirtualButton(pads[pad], button, SDL_RELEASED);
        Pump();
    };
    const auto stick = [this](size_t pad, Sint16 value) {
        SDL_JoystickSetVirtualAxis(pads[pad], SDL_CONTROLLER_AXIS_LEFTY, value);
        Pump();
    };
    Plug();
    const SDL_JoystickID second = Plug();
    press(1, SDL_CONTROLLER_BUTTON_A);  // off by default: every pad drives
    EXPECT_EQ(widget.received, std::vector<Action>{Action::Select});

    sdl::ControllerSettings.firstPlayerOnly = true;
    widget.received.clear();
    press(1, SDL_CONTROLLER_BUTTON_A);
    stick(1, 30000);
    stick(1, 0);
    EXPECT_TRUE(widget.received.empty());
    press(0, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(widget.received, std::vector<Action>{Action::Back});

    // Player 1 holds a direction while the program gives player 1 to the other pad: the held
    // direction stops when it is let go, though the pad no longer drives.
    SDL_JoystickSetVirtualButton(pads[0], SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_PRESSED);
    Pump();
    ASSERT_TRUE(controllers.Repeater().Repeating());
    GameControllers::SetPlayerIndex(second, 0);  // the second pad is player 1 now
    SDL_JoystickSetVirtualButton(pads[0], SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_RELEASED);
    Pump();
    EXPECT_FALSE(controllers.Repeater().Repeating());
    widget.received.clear();
    press(0, SDL_CONTROLLER_BUTTON_A);
    press(1, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(widget.received, std::vector<Action>{Action::Back});
}

}  // namespace
