// SPDX-License-Identifier: Zlib
// Game controllers with no configuration, through SDL's virtual controllers: opened when SDL
// reports them, the standard button table, d-pad and stick directions with repeat, a pad left
// to JoystickSettings, the table switched off or changed in code, hot-plug, and a mappings file.

#include "events/game_controllers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "events/controller_settings.h"
#include "events/joystick_settings.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/widget.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::CountOf;
using sdl::Action;

class ActionRecorder : public sdl::Widget {
public:
    bool HandleAction(Action action) override
    {
        received.push_back(action);
        return true;
    }
    std::vector<Action> received;
};

class GameControllersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        sdl::CurrentControllerHandler = &controllers;
    }
    void TearDown() override
    {
        controllers.CloseAll();
        for (SDL_Joystick* pad : pads) {
            const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
            SDL_JoystickClose(pad);
            Detach(id);
        }
        sdl::CurrentControllerHandler = nullptr;
        sdl::ResetControllerSettings();
        sdl::ResetJoystickSettings();
    }

    // A virtual pad with the standard layout, and its instance id.
    SDL_JoystickID Attach()
    {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        pads.push_back(SDL_JoystickOpen(index));
        return SDL_JoystickInstanceID(pads.back());
    }

    // A virtual Switch Pro pad (its vendor and product ids give SDL's type) whose raw buttons
    // 0 to 3 are the bottom, right, left and top face buttons, mapped as SDL's own mappings for
    // the pad are: by the printed labels while SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS is on,
    // by position while it is off. Set the hint first: SDL takes it when the mapping is added.
    SDL_JoystickID AttachNintendo()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.vendor_id = 0x057e;
        desc.product_id = 0x2009;
        desc.name = "Virtual Pro Controller";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        char guid[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof(guid));
        const std::string rest =
            ",Virtual Pro Controller,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
            "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
            "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";
        EXPECT_GE(SDL_GameControllerAddMapping(
                      (guid + rest + "a:b1,b:b0,x:b3,y:b2,hint:SDL_GAMECONTROLLER_USE_BUTTON_LABELS:=1,").c_str()),
                  0)
            << SDL_GetError();
        EXPECT_GE(SDL_GameControllerAddMapping(
                      (guid + rest + "a:b0,b:b1,x:b2,y:b3,hint:!SDL_GAMECONTROLLER_USE_BUTTON_LABELS:=1,").c_str()),
                  0)
            << SDL_GetError();
        pads.push_back(SDL_JoystickOpen(index));
        return SDL_JoystickInstanceID(pads.back());
    }

    static void Detach(SDL_JoystickID id)
    {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                SDL_JoystickDetachVirtual(index);
                return;
            }
        }
    }

    void Button(SDL_Joystick* pad, SDL_GameControllerButton button, bool pressed)
    {
        SDL_JoystickSetVirtualButton(pad, button, pressed ? SDL_PRESSED : SDL_RELEASED);
        SDL_JoystickUpdate();
        Pump(30);
    }

    void Stick(SDL_Joystick* pad, SDL_GameControllerAxis axis, Sint16 value)
    {
        SDL_JoystickSetVirtualAxis(pad, axis, value);
        SDL_JoystickUpdate();
        Pump(30);
    }

    // Dispatches what arrives for a while, as the loop would.
    void Pump(Uint32 milliseconds)
    {
        const Uint32 end = SDL_GetTicks() + milliseconds;
        SDL_Event event;
        while (SDL_GetTicks() < end) {
            if (SDL_WaitEventTimeout(&event, 5) != 0) {
                manager.Dispatch(event, widget);
            }
        }
    }

    padui_test::SdlSession session{SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS | SDL_INIT_TIMER};
    sdl::GameControllers controllers;
    sdl::EventManager manager;
    ActionRecorder widget;
    std::vector<SDL_Joystick*> pads;
};

TEST_F(GameControllersTest, APadIsOpenedWhenSdlReportsItAndItsButtonsFollowTheTable)
{
    CapturedStdout out;
    const SDL_JoystickID id = Attach();
    Pump(50);
    EXPECT_EQ(out.Text(), "SDL Game controller " + std::to_string(id) +
                              " added\n  Name: Virtual Controller\n  Layout: standard (virtual)\n");
    EXPECT_EQ(controllers.OpenedCount(), 1);
    const struct {
        SDL_GameControllerButton button;
        Action action;
    } rows[] = {
        {SDL_CONTROLLER_BUTTON_A, Action::Select},
        {SDL_CONTROLLER_BUTTON_B, Action::Back},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Action::PageUp},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Action::PageDown},
        {SDL_CONTROLLER_BUTTON_X, Action::Delete},
        {SDL_CONTROLLER_BUTTON_START, Action::Submit},  // Select where nothing takes it
        {SDL_CONTROLLER_BUTTON_BACK, Action::Back},
        {SDL_CONTROLLER_BUTTON_Y, Action::Alternate},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, Action::None},
    };
    for (const auto& row : rows) {
        widget.received.clear();
        Button(pads[0], row.button, true);
        Button(pads[0], row.button, false);
        const std::vector<Action> expected =
            row.action == Action::None ? std::vector<Action>{} : std::vector<Action>{row.action};
        EXPECT_EQ(widget.received, expected) << static_cast<int>(row.button);
    }
}

TEST_F(GameControllersTest, DirectionsComeFromTheDpadAndTheLeftStickAndRepeat)
{
    Attach();
    Pump(50);
    Button(pads[0], SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Pump(500);  // at once, then every 150 ms
    Button(pads[0], SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_FALSE(controllers.Repeater().Repeating());
    const size_t held = widget.received.size();
    EXPECT_GE(held, 3u);
    EXPECT_LE(held, 5u);
    EXPECT_EQ(widget.received, std::vector<Action>(held, Action::Down));
    Pump(300);
    EXPECT_EQ(widget.received.size(), held);  // nothing after the release

    widget.received.clear();
    const struct {
        SDL_GameControllerAxis axis;
        Sint16 value;
    } moves[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, 20000},  {SDL_CONTROLLER_AXIS_LEFTY, 0},   // pushed down: Down
        {SDL_CONTROLLER_AXIS_LEFTY, -20000}, {SDL_CONTROLLER_AXIS_LEFTY, 0},   // up: Up
        {SDL_CONTROLLER_AXIS_LEFTX, 20000},  {SDL_CONTROLLER_AXIS_LEFTX, 0},   // right: Right
        {SDL_CONTROLLER_AXIS_LEFTX, 7000},   {SDL_CONTROLLER_AXIS_LEFTX, 0},   // inside the dead zone
        {SDL_CONTROLLER_AXIS_RIGHTX, 30000}, {SDL_CONTROLLER_AXIS_RIGHTX, 0},  // the other stick
    };
    for (const auto& move : moves) {
        Stick(pads[0], move.axis, move.value);
    }
    EXPECT_EQ(widget.received, (std::vector<Action>{Action::Down, Action::Up, Action::Right}));
}

TEST_F(GameControllersTest, HeldDirectionsSpeedUpLikeTheHatHandler)
{
    sdl::JoystickSettings.repeatDelay = 60;
    sdl::JoystickSettings.accelerateAfter = 300;
    sdl::JoystickSettings.fastRepeatInterval = 10;
    Attach();
    Pump(50);
    SDL_JoystickSetVirtualButton(pads[0], SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_PRESSED);
    SDL_JoystickUpdate();
    const Uint32 start = SDL_GetTicks();
    std::vector<Uint32> times;  // when each action arrived, from the press
    SDL_Event event;
    while (SDL_GetTicks() - start < 700) {
        if (SDL_WaitEventTimeout(&event, 2) != 0) {
            if (event.type == sdl::ActionEvent) {
                times.push_back(SDL_GetTicks() - start);
            }
            manager.Dispatch(event, widget);
        }
    }
    Button(pads[0], SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    std::vector<Uint32> slowGaps;
    std::vector<Uint32> fastGaps;
    for (size_t i = 1; i < times.size(); ++i) {
        if (times[i] < 280) {
            slowGaps.push_back(times[i] - times[i - 1]);
        } else if (times[i] > 420) {
            fastGaps.push_back(times[i] - times[i - 1]);
        }
    }
    ASSERT_GE(slowGaps.size(), 2u);
    for (Uint32 gap : slowGaps) {
        EXPECT_GE(gap, 30u);  // 60 ms apart before the speed-up
    }
    ASSERT_GE(fastGaps.size(), 8u);  // about 28 at 10 ms, 4 at the slow pace
    std::sort(fastGaps.begin(), fastGaps.end());
    EXPECT_LE(fastGaps[fastGaps.size() / 2], 25u);
    EXPECT_EQ(widget.received, std::vector<Action>(widget.received.size(), Action::Right));
}

TEST_F(GameControllersTest, APadConfiguredInJoystickSettingsStaysWithTheRawHandlers)
{
    const SDL_JoystickID id = Attach();
    sdl::JoystickSettings.joystickId = id;
    CapturedStdout out;
    Pump(50);
    EXPECT_EQ(controllers.OpenedCount(), 0);
    EXPECT_EQ(CountOf(out.Text(), "configured in JoystickSettings: its raw hat and buttons are used\n"), 1);
    Button(pads[0], SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(widget.received.empty());
}

TEST_F(GameControllersTest, TheTableCanBeSwitchedOffOrChangedInCode)
{
    sdl::ControllerSettings.enabled = false;
    Attach();
    Pump(50);
    EXPECT_EQ(controllers.OpenedCount(), 0);

    sdl::ControllerSettings.enabled = true;
    sdl::ControllerSettings.buttons = {{SDL_CONTROLLER_BUTTON_Y, Action::Select}};
    sdl::ControllerSettings.leftStickMoves = false;
    Attach();
    Pump(50);
    ASSERT_EQ(controllers.OpenedCount(), 1);
    Button(pads[1], SDL_CONTROLLER_BUTTON_A, true);
    Button(pads[1], SDL_CONTROLLER_BUTTON_Y, true);
    Stick(pads[1], SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(widget.received, std::vector<Action>{Action::Select});
}

// A Nintendo pad, under either setting of SDL's labels hint: the button under the thumb at the
// bottom confirms and the right one cancels, or the other way round with confirm = east.
TEST_F(GameControllersTest, ANintendoPadConfirmsByPlaceWhateverSdlCallsItsButtons)
{
    const struct {
        const char* name;
        bool labels;
        sdl::ConfirmButton confirm;
        Action south, east, west, north;
    } rows[] = {
        {"labels", true, sdl::ConfirmButton::South, Action::Select, Action::Back, Action::Delete, Action::Alternate},
        {"positions", false, sdl::ConfirmButton::South, Action::Select, Action::Back, Action::Delete,
         Action::Alternate},
        {"labels, east", true, sdl::ConfirmButton::East, Action::Back, Action::Select, Action::Delete,
         Action::Alternate},
        {"positions, east", false, sdl::ConfirmButton::East, Action::Back, Action::Select, Action::Delete,
         Action::Alternate},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, row.labels ? "1" : "0");
        sdl::ControllerSettings.confirm = row.confirm;
        AttachNintendo();
        Pump(50);
        SDL_Joystick* pad = pads.back();
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(pad));
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(SDL_GameControllerGetType(controller), SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO);
        const Action expected[] = {row.south, row.east, row.west, row.north};
        for (int raw = 0; raw < 4; ++raw) {
            widget.received.clear();
            Button(pad, static_cast<SDL_GameControllerButton>(raw), true);
            Button(pad, static_cast<SDL_GameControllerButton>(raw), false);
            EXPECT_EQ(widget.received, std::vector<Action>{expected[raw]}) << "raw button " << raw;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        pads.pop_back();
        Detach(id);
        Pump(30);
    }
    SDL_ResetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS);
}

// Two pads plugged in at once, one pulled out while its direction is held: it is closed,
// reported, and the repeat stops at once.
TEST_F(GameControllersTest, HotPlugOpensAndClosesAndAPulledPadStopsRepeating)
{
    CapturedStdout out;
    const SDL_JoystickID first = Attach();
    const SDL_JoystickID second = Attach();
    Pump(50);
    EXPECT_EQ(controllers.OpenedCount(), 2);
    EXPECT_EQ(CountOf(out.Text(), " added\n"), 2);
    Button(pads[0], SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    ASSERT_TRUE(controllers.Repeater().Repeating());
    CapturedStdout removal;
    SDL_JoystickClose(pads[0]);
    pads.erase(pads.begin());
    Detach(first);
    Pump(60);
    EXPECT_FALSE(controllers.Repeater().Repeating());
    EXPECT_EQ(controllers.OpenedCount(), 1);
    EXPECT_EQ(removal.Text(), "SDL Game controller " + std::to_string(first) + " removed\n");
    const size_t atRemoval = widget.received.size();
    Pump(400);
    EXPECT_EQ(widget.received.size(), atRemoval);
    Button(pads[0], SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(widget.received.back(), Action::Select);  // the other pad goes on
    (void)second;
}

// A pad SDL does not know gets its layout from "gamecontrollerdb.txt" found on the search list
// when the application starts. (SDL maps its virtual pads itself, so the mapping is checked in
// SDL's table, for a pad's GUID that no built-in mapping has.)
TEST(GameControllerMappings, AMappingsFileOnTheSearchListIsGivenToSdl)
{
    const std::string guid = "03000000aabb0000ccdd000000010000";
    padui_test::TempDir dir;
    std::ofstream(dir.File("gamecontrollerdb.txt"))
        << guid << ",Arcade stick,a:b0,b:b1,leftshoulder:b2,rightshoulder:b3,leftx:a0,lefty:a1,platform:Linux,\n";
    sdl::ControllerSettings.mappingSearchPaths = {"no-such-folder", dir.Path()};
    CapturedStdout out;
    sdl::Application application("test");
    EXPECT_EQ(CountOf(out.Text(), "SDL: game controller mappings from " + dir.File("gamecontrollerdb.txt") + "\n"), 1);
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.c_str()));
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Arcade stick"), std::string::npos);
    SDL_free(mapping);
}

}  // namespace

namespace {

// A tick of an earlier hold's timer that was waiting while a new press took over (SDL cannot
// take back a tick already running) acts on nothing; the new hold's own tick repeats.
TEST(DirectionRepeater, ATickOfAnEarlierHoldDoesNothing)
{
    padui_test::SdlSession session{SDL_INIT_EVENTS | SDL_INIT_TIMER};
    sdl::DirectionRepeater repeater;
    repeater.Press(Action::Down, 1);
    void* const earlier = repeater.CurrentHold();
    ASSERT_NE(earlier, nullptr);
    repeater.Press(Action::Up, 2);
    repeater.Release(1);  // the earlier source letting go does not end the newer hold
    SDL_FlushEvent(sdl::ActionEvent);

    EXPECT_EQ(sdl::DirectionRepeater::OnTick(150, earlier), 0u);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, sdl::ActionEvent, sdl::ActionEvent), 0);
    EXPECT_TRUE(repeater.Repeating());

    EXPECT_EQ(sdl::DirectionRepeater::OnTick(150, repeater.CurrentHold()), 150u);
    SDL_Event event;
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, sdl::ActionEvent, sdl::ActionEvent), 1);
    EXPECT_EQ(event.user.code, static_cast<Sint32>(Action::Up));
}

// Presses and releases racing the timer thread's ticks, and repeaters destroyed while a tick
// is on its way: no tick outlives its release or its repeater. Run under ThreadSanitizer in CI.
TEST(DirectionRepeater, ReleasesAndDestructionRacingTheTicksLeaveNothingRunning)
{
    padui_test::SdlSession session{SDL_INIT_EVENTS | SDL_INIT_TIMER};
    sdl::JoystickSettings.repeatDelay = 1;
    sdl::JoystickSettings.accelerateAfter = 0;
    sdl::JoystickSettings.fastRepeatInterval = 1;
    padui_test::CapturedStdout quiet;  // nobody takes the presses: the queue's bound is reached
    for (int round = 0; round < 300; ++round) {
        auto repeater = std::make_unique<sdl::DirectionRepeater>();
        repeater->Press(round % 2 == 0 ? Action::Down : Action::Right, 1);
        SDL_Delay(static_cast<Uint32>(round % 3));
        if (round % 2 == 0) {
            repeater->Release(1);
            ASSERT_FALSE(repeater->Repeating()) << round;
        }
        SDL_FlushEvent(sdl::ActionEvent);
    }
    SDL_Delay(20);
    SDL_FlushEvent(sdl::ActionEvent);
    SDL_Delay(30);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, sdl::ActionEvent, sdl::ActionEvent), 0);
    sdl::ResetJoystickSettings();
}

}  // namespace
