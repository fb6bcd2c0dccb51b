// SPDX-License-Identifier: Zlib
// Controller input through SDL's virtual joysticks: the report, hats, sticks, buttons and
// the repeat timer with its acceleration.

#include "events/joystick.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "events/event_manager.h"
#include "events/joystick_settings.h"
#include "events/loop_services.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/widget.h"

namespace {

using padui_test::CapturedStdout;
using sdl::Action;

// Pairs an action with the SDL_GetTicks value at the moment the widget received it. The gaps
// worked out later therefore measure delivery through the queue, not the instant a timer fired.
struct TimedAction {
    Action action;
    Uint32 at;
};

// Stands in for the focused widget. It reports every action as handled, so `received` holds
// exactly what EventManager delivered, in order.
class TimedWidget : public sdl::Widget {
public:
    bool HandleAction(Action action) override
    {
        received.push_back(TimedAction{action, SDL_GetTicks()});
        return true;
    }
    std::vector<TimedAction> received;
};

class JoystickTest : public ::testing::Test {
protected:
    // Events left over from an earlier test are dropped first, so they cannot be dispatched into
    // this one. The handler globals then point into this fixture's own `joystick`, which makes
    // them valid only until TearDown.
    void SetUp() override
    {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        sdl::CurrentHatHandler = &joystick.HatHandler();
        sdl::CurrentButtonHandler = &joystick.ButtonHandler();
    }
    // The handler globals are cleared here because `joystick`, which they point into, is destroyed
    // right after. SDL counts opens per joystick, so closing `device` gives back the test's own
    // open, apart from whatever CloseAll releases.
    void TearDown() override
    {
        joystick.CloseAll();
        if (device != nullptr) {
            SDL_JoystickClose(device);
        }
        // Assigning a fresh record resets masks, pad id, timings and button bindings together, so
        // a test may change any setting without restoring it.
        sdl::JoystickSettings = sdl::JoystickSettingsRecord{};
        sdl::CurrentHatHandler = nullptr;
        sdl::CurrentButtonHandler = nullptr;
    }

    // One virtual joystick with 2 axes, 4 buttons and a hat, and SDL's hat bits configured.
    SDL_JoystickID AttachAndConfigure()
    {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
        EXPECT_GE(index, 0) << SDL_GetError();
        device = SDL_JoystickOpen(index);
        EXPECT_NE(device, nullptr) << SDL_GetError();
        // The pad must be open by now, because ConfigureOpened reads the instance id from the
        // handle.
        return ConfigureOpened();
    }

    // SDL's hat bits configured for the opened `device`.
    SDL_JoystickID ConfigureOpened()
    {
        sdl::JoystickSettingsRecord& settings = sdl::JoystickSettings;
        settings.leftMask = SDL_HAT_LEFT;
        settings.rightMask = SDL_HAT_RIGHT;
        settings.upMask = SDL_HAT_UP;
        settings.downMask = SDL_HAT_DOWN;
        // Events carry the instance id, not the device index, so this is the value a pad has to be
        // matched by. A pad that is plugged in again gets a new id and must be configured again.
        settings.joystickId = SDL_JoystickInstanceID(device);
        return settings.joystickId;
    }

    void SetHat(Uint8 value)
    {
        // Setting the virtual hat only stores the value; SDL_JoystickUpdate turns it into an
        // event. Two calls in a row therefore queue two separate hat events, even when nothing is
        // pumped in between.
        SDL_JoystickSetVirtualHat(device, 0, value);
        SDL_JoystickUpdate();
    }

    // Runs the event loop's dispatch for `milliseconds`, as the application would.
    void Pump(Uint32 milliseconds)
    {
        const Uint32 end = SDL_GetTicks() + milliseconds;
        SDL_Event event;
        while (SDL_GetTicks() < end) {
            // The 5 ms limit lets the loop look at its deadline when no event arrives. A pump can
            // overrun by about that much, so the timing checks below leave room for it.
            if (SDL_WaitEventTimeout(&event, 5) != 0) {
                manager.Dispatch(event, widget);
            }
        }
    }

    // The same through the loop's own way of taking events, which sees devices come and go.
    void PumpLoop(Uint32 milliseconds)
    {
        const Uint32 end = SDL_GetTicks() + milliseconds;
        SDL_Event event;
        while (SDL_GetTicks() < end) {
            SDL_JoystickUpdate();
            // The inner loop empties the queue before sleeping, so events that arrive together are
            // handled in the same pass.
            while (sdl::PollForEvent(event) != 0) {
                manager.Dispatch(event, widget);
            }
            SDL_Delay(2);
        }
    }

    // Drops the times, for tests that care only about which actions came and in what order.
    std::vector<Action> Actions() const
    {
        std::vector<Action> actions;
        for (const TimedAction& timed : widget.received) {
            actions.push_back(timed.action);
        }
        return actions;
    }

    // Declared first so that it is built first and destroyed last: SDL is running for the whole
    // life of `joystick`, `manager` and `widget`.
    padui_test::SdlSession session{SDL_INIT_JOYSTICK | SDL_INIT_EVENTS | SDL_INIT_TIMER};
    sdl::Joystick joystick;
    sdl::EventManager manager;
    TimedWidget widget;
    // Null means TearDown has nothing to close. A test that stores a pointer it did not open
    // itself must set this back to null.
    SDL_Joystick* device = nullptr;
};

TEST_F(JoystickTest, ReportWithoutJoystickIsOneLine)
{
    CapturedStdout out;
    joystick.Open();
    EXPECT_EQ(out.Text(), "SDL: number of joysticks=0\n");
}

TEST_F(JoystickTest, ReportListsEveryJoystickWithItsCounts)
{
    SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    CapturedStdout out;
    joystick.Open();
    // The name is asked from SDL rather than written out, so the exact comparison does not depend
    // on what SDL calls its virtual joysticks.
    const std::string name = SDL_JoystickNameForIndex(0);
    EXPECT_EQ(out.Text(), "SDL: number of joysticks=1\nSDL Joystick 0\n  Name: " + name +
                              "\n  Number of Axes: 2\n  Number of Buttons: 4\n  Number of Balls: 0\n"
                              "  Number of Hats: 1\n");
    EXPECT_EQ(joystick.OpenedCount(), 1u);
}

// Hat, stick and button all move on an opened pad, but no mask, pad id or binding has been set.
// Neither an action nor a repeat timer may result.
TEST_F(JoystickTest, DefaultSettingsProduceNoAction)
{
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    device = SDL_JoystickOpen(index);
    SetHat(SDL_HAT_DOWN);
    SDL_JoystickSetVirtualAxis(device, 1, 30000);
    SDL_JoystickSetVirtualButton(device, 0, SDL_PRESSED);
    SDL_JoystickUpdate();
    Pump(250);
    EXPECT_TRUE(widget.received.empty());
    EXPECT_EQ(sdl::RepeatTimer, 0);
}

TEST_F(JoystickTest, HoldingDownRepeatsSlowlyThenFastAndCentringStops)
{
    AttachAndConfigure();
    const Uint32 start = SDL_GetTicks();
    SetHat(SDL_HAT_DOWN);
    Pump(2700);
    SetHat(SDL_HAT_CENTERED);
    // Lets an action that was already queued at the release arrive before the count is taken;
    // anything after that would come from a timer still running.
    Pump(50);
    EXPECT_EQ(sdl::RepeatTimer, 0);
    const size_t countAtRelease = widget.received.size();
    Pump(300);
    EXPECT_EQ(widget.received.size(), countAtRelease);  // no timer left running

    ASSERT_GE(widget.received.size(), 20u);
    for (const TimedAction& timed : widget.received) {
        EXPECT_EQ(timed.action, Action::Down);
    }
    EXPECT_LT(widget.received[0].at - start, 100u);  // at once
    int slow = 0;
    int fast = 0;
    // Starts at 1 because a gap needs an earlier action; the first one was checked against the
    // press itself above.
    for (size_t i = 1; i < widget.received.size(); ++i) {
        const Uint32 gap = widget.received[i].at - widget.received[i - 1].at;
        const Uint32 held = widget.received[i].at - start;
        // Actions between 1900 and 2350 ms after the press are not judged, because the change of
        // pace falls in that stretch and either gap is acceptable there. The two counters at the
        // end make sure both phases really were measured.
        if (held < 1900) {
            EXPECT_GE(gap, 100u) << i;
            EXPECT_LE(gap, 260u) << i;
            ++slow;
        } else if (held > 2350) {
            EXPECT_GE(gap, 25u) << i;
            EXPECT_LE(gap, 110u) << i;
            ++fast;
        }
    }
    EXPECT_GE(slow, 9);
    EXPECT_GE(fast, 4);
}

// A pad plugged in after start, and the same pad plugged in again, is opened when SDL reports
// it, so a program that configures it gets its input.
TEST_F(JoystickTest, APadPluggedInLaterOrAgainIsOpenedAndActs)
{
    // Opens with nothing attached, so the pads below can only be opened in response to SDL's
    // device events.
    joystick.Open();
    for (const char* plug : {"plugged in after start", "plugged in again"}) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
        ASSERT_GE(index, 0) << SDL_GetError();
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        PumpLoop(30);
        // SDL finds a joystick by instance id only while it is open, so a non-null result proves
        // that the loop opened it. The lookup adds no open of its own, so the pointer is only
        // borrowed.
        device = SDL_JoystickFromInstanceID(id);
        ASSERT_NE(device, nullptr) << plug << ": never opened";
        ConfigureOpened();
        widget.received.clear();
        // Press and release are both queued before the loop runs. The press must still act once,
        // and the release must stop the repeat before its first tick.
        SetHat(SDL_HAT_DOWN);
        SetHat(SDL_HAT_CENTERED);
        PumpLoop(30);
        EXPECT_EQ(Actions(), std::vector<Action>{Action::Down}) << plug;

        SDL_JoystickDetachVirtual(index);
        PumpLoop(30);
        EXPECT_EQ(SDL_JoystickFromInstanceID(id), nullptr) << plug << ": not closed when pulled out";
        // The borrowed handle has been closed by now; leaving it here would make TearDown close it
        // a second time.
        device = nullptr;
    }
}

TEST_F(JoystickTest, LeftQueuesOnceAndADiagonalOnlyItsFirstDirection)
{
    AttachAndConfigure();
    SetHat(SDL_HAT_LEFT);
    // Long enough for repeats to show if Left had started any. Unlike Down, it acts once and
    // leaves RepeatTimer at 0.
    Pump(400);
    EXPECT_EQ(Actions(), std::vector<Action>{Action::Left});
    EXPECT_EQ(sdl::RepeatTimer, 0);
    SetHat(SDL_HAT_CENTERED);
    Pump(20);
    widget.received.clear();
    SetHat(SDL_HAT_DOWN | SDL_HAT_RIGHT);
    // Shorter than the first repeat gap, so a single Down shows that the Right bit was ignored,
    // not that it was still to come.
    Pump(60);
    EXPECT_EQ(Actions(), std::vector<Action>{Action::Down});
    SetHat(SDL_HAT_CENTERED);
    Pump(20);
}

// Changing direction keeps the same timer id, so the running timer must take up the new direction
// instead of being replaced. The last action being Up shows that later ticks no longer send Down.
TEST_F(JoystickTest, DownToUpWithoutCentringKeepsTheRunningRepeat)
{
    AttachAndConfigure();
    SetHat(SDL_HAT_DOWN);
    Pump(200);
    const SDL_TimerID timer = sdl::RepeatTimer;
    ASSERT_NE(timer, 0);
    SetHat(SDL_HAT_UP);
    Pump(200);
    EXPECT_EQ(sdl::RepeatTimer, timer);
    const std::vector<Action> actions = Actions();
    ASSERT_GE(actions.size(), 3u);
    EXPECT_EQ(actions[0], Action::Down);
    EXPECT_EQ(actions.back(), Action::Up);
    SetHat(SDL_HAT_CENTERED);
    Pump(20);
}

// Another pad's hat and sticks must not touch the configured pad's held direction: each row
// is a control the other pad moves and lets go while the configured one holds Down.
TEST_F(JoystickTest, OtherPadsMovementsLeaveTheHeldDirectionAlone)
{
    // `hat` selects how a row is read: `index` is a hat or an axis number, and `value` is hat bits
    // or an axis position. 30000 lies well outside the 8000 dead zone.
    const struct {
        const char* name;
        bool hat;
        Uint8 index;
        Sint16 value;
    } rows[] = {
        {"hat up", true, 0, SDL_HAT_UP},
        {"hat left", true, 0, SDL_HAT_LEFT},
        {"stick up", false, 1, 30000},
        {"stick right", false, 0, 30000},
    };
    AttachAndConfigure();
    // This second pad is not stored in `device`, so the test closes it itself at the end.
    SDL_Joystick* other = SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1));
    ASSERT_NE(other, nullptr) << SDL_GetError();
    // The value is passed apart from the row so that the same row can also let go: 0 centres a hat
    // and a stick alike.
    const auto move = [other](const auto& row, Sint16 value) {
        if (row.hat) {
            SDL_JoystickSetVirtualHat(other, row.index, static_cast<Uint8>(value));
        } else {
            SDL_JoystickSetVirtualAxis(other, row.index, value);
        }
        SDL_JoystickUpdate();
    };
    for (const auto& row : rows) {
        widget.received.clear();
        SetHat(SDL_HAT_DOWN);
        Pump(20);
        move(row, row.value);
        Pump(20);
        move(row, 0);
        Pump(380);  // the press and two repeats
        EXPECT_NE(sdl::RepeatTimer, 0) << row.name;
        // The hold lasts 20 + 20 + 380 = 420 ms. Fewer than three actions would mean the other pad
        // stopped or restarted the repeat, and a different action would mean its movement got
        // through.
        EXPECT_EQ(Actions(), std::vector<Action>(3, Action::Down)) << row.name;
        SetHat(SDL_HAT_CENTERED);
        Pump(20);
    }
    SDL_JoystickClose(other);
}

TEST_F(JoystickTest, SticksAreTurnedIntoHatMovements)
{
    AttachAndConfigure();
    // One step past the dead zone of 8000, so the smallest value that counts as Right.
    SDL_JoystickSetVirtualAxis(device, 0, 8001);
    SDL_JoystickUpdate();
    Pump(60);
    SDL_JoystickSetVirtualAxis(device, 0, 0);
    SDL_JoystickUpdate();
    Pump(30);
    // On a raw axis a negative value is Down and a positive one Up. The game controller tests
    // expect the opposite for LEFTY, where 20000 gives Down.
    SDL_JoystickSetVirtualAxis(device, 1, -20000);
    SDL_JoystickUpdate();
    Pump(60);
    SDL_JoystickSetVirtualAxis(device, 1, 8000);  // inside the dead zone: centred
    SDL_JoystickUpdate();
    Pump(200);
    EXPECT_EQ(Actions(), (std::vector<Action>{Action::Right, Action::Down}));
    EXPECT_EQ(sdl::RepeatTimer, 0);
}

// The dead zone includes its edge: 8000 is centred and 8001 is a direction, on both sides of zero.
// Axis 0 gives left and right, axes 1 and 3 up and down.
TEST(AxisToHat, DeadZoneAndAxes)
{
    const struct {
        Uint8 axis;
        Sint16 value;
        Uint8 hat;
    } rows[] = {{0, 8000, SDL_HAT_CENTERED}, {0, -8000, SDL_HAT_CENTERED}, {0, 8001, SDL_HAT_RIGHT},
                {0, -8001, SDL_HAT_LEFT},    {1, 8001, SDL_HAT_UP},        {1, -8001, SDL_HAT_DOWN},
                {3, 32767, SDL_HAT_UP},      {2, 0, SDL_HAT_CENTERED}};
    for (const auto& row : rows) {
        SDL_JoyAxisEvent axis{};
        // No joystick with this id is open here, and the rows are measured from 0. The id must
        // come through unchanged, since a hat event is matched to the configured pad by it.
        axis.which = 7;
        axis.axis = row.axis;
        axis.value = row.value;
        const SDL_JoyHatEvent hat = sdl::AxisToHat(axis);
        EXPECT_EQ(hat.value, row.hat) << int(row.axis) << " " << row.value;
        EXPECT_EQ(hat.which, 7);
    }
}

// A pad's trigger axes rest at -32768 (SDL's virtual game controller too): an axis at rest,
// or back at rest, is centred; only a movement away from rest is a direction.
TEST_F(JoystickTest, AxesCountFromWhereTheyRest)
{
    // Asks for the full set of controller axes, because a two-axis pad would have no triggers to
    // test.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, 4, 1);
    device = SDL_JoystickOpen(index);
    ASSERT_NE(device, nullptr) << SDL_GetError();
    const struct {
        Uint8 axis;
        Sint16 value;
        Uint8 hat;
    } rows[] = {
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768, SDL_HAT_CENTERED},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768, SDL_HAT_CENTERED},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -24768, SDL_HAT_CENTERED},  // within the dead zone of rest
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -24767, SDL_HAT_UP},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, SDL_HAT_UP},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, SDL_HAT_DOWN},  // a stick rests at 0
        {SDL_CONTROLLER_AXIS_LEFTX, 8001, SDL_HAT_RIGHT},
    };
    for (const auto& row : rows) {
        SDL_JoyAxisEvent axis{};
        axis.which = SDL_JoystickInstanceID(device);
        axis.axis = row.axis;
        axis.value = row.value;
        // Distance from rest decides: -24768 is 8000 above -32768 and centred, -24767 is 8001
        // above and Up. A full pull is 65535 above rest, more than a Sint16 can hold.
        EXPECT_EQ(sdl::AxisToHat(axis).value, row.hat) << int(row.axis) << " " << row.value;
    }

    // Pulled and let go on a raw-configured pad: one Up, and nothing repeats after.
    ConfigureOpened();
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    SDL_JoystickUpdate();
    Pump(60);
    // Back at rest must read as centred. Measured from 0 it would be a strong Down and would start
    // repeating.
    SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    SDL_JoystickUpdate();
    Pump(400);
    EXPECT_EQ(Actions(), std::vector<Action>{Action::Up});
    EXPECT_EQ(sdl::RepeatTimer, 0);
}

TEST_F(JoystickTest, ButtonsFollowTheFirstMatchingBindingOnPressOnly)
{
    const SDL_JoystickID id = AttachAndConfigure();
    // Button 1 is bound twice and the earlier entry wins, so Back arrives and Delete does not.
    // Each binding also names the pad by its instance id.
    sdl::JoystickSettings.buttons = {
        {id, 0, "Select", Action::Select}, {id, 1, "Back", Action::Back}, {id, 1, "Delete", Action::Delete}};
    SDL_JoystickSetVirtualButton(device, 3, SDL_PRESSED);  // bound to nothing
    SDL_JoystickUpdate();
    Pump(30);
    SDL_JoystickSetVirtualButton(device, 1, SDL_PRESSED);
    SDL_JoystickUpdate();
    Pump(30);
    // The release must add nothing; otherwise a second Back would appear before Select.
    SDL_JoystickSetVirtualButton(device, 1, SDL_RELEASED);
    SDL_JoystickUpdate();
    Pump(30);
    SDL_JoystickSetVirtualButton(device, 0, SDL_PRESSED);
    SDL_JoystickUpdate();
    Pump(30);
    EXPECT_EQ(Actions(), (std::vector<Action>{Action::Back, Action::Select}));
}

// PushAction adds nothing while an action is still waiting, so the older Up survives and Down is
// dropped. The array has room for four, so a second event would be noticed.
TEST_F(JoystickTest, OnlyOneActionEventWaitsInTheQueue)
{
    sdl::PushAction(Action::Up);
    sdl::PushAction(Action::Down);
    SDL_Event events[4];
    ASSERT_EQ(SDL_PeepEvents(events, 4, SDL_GETEVENT, sdl::ActionEvent, sdl::ActionEvent), 1);
    EXPECT_EQ(events[0].user.code, static_cast<Sint32>(Action::Up));
}

// A d-pad press and a button press that arrive in the same poll both reach the widget,
// in order; repeat ticks still never pile up behind them.
TEST_F(JoystickTest, PressesInOnePollAreAllDelivered)
{
    const SDL_JoystickID id = AttachAndConfigure();
    sdl::JoystickSettings.buttons = {{id, 0, "Select", Action::Select}, {id, 1, "Back", Action::Back}};
    SetHat(SDL_HAT_LEFT);
    SDL_JoystickSetVirtualButton(device, 0, SDL_PRESSED);
    // A separate update for each change fixes the order of the events: hat, button 0, button 1.
    // All three are queued before the first dispatch.
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualButton(device, 1, SDL_PRESSED);
    SDL_JoystickUpdate();
    Pump(60);
    EXPECT_EQ(Actions(), (std::vector<Action>{Action::Left, Action::Select, Action::Back}));
}

// QueueAction keeps every press up to kMaxQueuedActions and refuses the newest after that. With
// the bound at 64, 67 calls leave 64 events and three warnings.
TEST_F(JoystickTest, NewPressesQueueInOrderUpToTheBound)
{
    CapturedStdout out;
    for (int i = 0; i < sdl::kMaxQueuedActions + 3; ++i) {
        sdl::QueueAction(i % 2 == 0 ? Action::Up : Action::Down);
    }
    sdl::PushAction(Action::Select);  // a repeat tick behind waiting presses adds nothing
    // Room beyond the bound, so that the count would show it if too many events had been queued.
    std::vector<SDL_Event> events(sdl::kMaxQueuedActions + 8);
    const int count = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT, sdl::ActionEvent,
                                     sdl::ActionEvent);
    ASSERT_EQ(count, sdl::kMaxQueuedActions);
    for (int i = 0; i < count; ++i) {
        // Also shows which end was cut. Had the three oldest been dropped, the queue would start
        // with the action for i = 3, a Down, and the first comparison would fail.
        EXPECT_EQ(events[static_cast<size_t>(i)].user.code, static_cast<Sint32>(i % 2 == 0 ? Action::Up : Action::Down))
            << i;
    }
    EXPECT_EQ(padui_test::CountOf(out.Text(), "Warning: QueueAction: 64 actions are waiting already - action "), 3);
}

TEST_F(JoystickTest, DestroyingTheHatHandlerRemovesItsTimer)
{
    AttachAndConfigure();
    {
        // A handler of its own in an inner scope, so its destructor runs before the last check.
        // RepeatTimer is global and can still be read afterwards.
        sdl::JoystickHatEventHandler handler;
        SDL_JoyHatEvent down{};
        down.which = sdl::JoystickSettings.joystickId;
        down.value = SDL_HAT_DOWN;
        handler.OnHatEvent(down);
        EXPECT_NE(sdl::RepeatTimer, 0);
    }
    EXPECT_EQ(sdl::RepeatTimer, 0);
}

// Hat releases racing the timer thread's switch to the fast repeat: whatever the
// interleaving, a release leaves no repeat running. Run under ThreadSanitizer in CI.
TEST_F(JoystickTest, ReleaseRacingTheSwitchToFastRepeatLeavesNoTimer)
{
    AttachAndConfigure();
    // With these values the first tick and the switch to the fast repeat fall due within a
    // millisecond or so of the press, right where the releases below land.
    sdl::JoystickSettings.repeatDelay = 1;
    sdl::JoystickSettings.accelerateAfter = 0;
    sdl::JoystickSettings.fastRepeatInterval = 1;
    SDL_JoyHatEvent event{};
    event.which = sdl::JoystickSettings.joystickId;
    CapturedStdout quiet;  // nobody takes the 300 presses: the queue's bound is reached and logged
    for (int round = 0; round < 300; ++round) {
        event.value = SDL_HAT_DOWN;
        joystick.HatHandler().OnHatEvent(event);
        // Waits of 0, 1, 2 and 3 ms in turn move the release across the moments before, during and
        // after the switch.
        SDL_Delay(static_cast<Uint32>(round % 4));
        event.value = SDL_HAT_CENTERED;
        // Called directly instead of through the queue, so the release runs at once on this thread
        // while the timer thread may be in the middle of a tick.
        joystick.HatHandler().OnHatEvent(event);
        ASSERT_EQ(sdl::RepeatTimer, 0) << round;
    }
    // The first wait lets a tick already under way finish, and the flush removes what it and the
    // presses queued. At 1 ms per repeat, a surviving timer would fill the queue again during the
    // second wait.
    SDL_Delay(20);
    SDL_FlushEvent(sdl::ActionEvent);
    SDL_Delay(30);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, sdl::ActionEvent, sdl::ActionEvent), 0);
}

}  // namespace
