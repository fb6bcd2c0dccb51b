// SPDX-License-Identifier: Zlib
// When the loop takes in joystick input with SDL's own polling off: stand-in devices (named
// pipes, a temporary folder) for joysticks with a device path, SDL's virtual joysticks for
// those without one.

#include "events/joystick_wake.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/settings.h"
#include "events/controller_settings.h"
#include "events/game_controllers.h"
#include "events/loop_services.h"
#include "feedback/audio_settings.h"
#include "tests/support/sdl_test_env.h"

namespace {

using namespace std::chrono_literals;
using sdl::JoystickWake;
using sdl::LoopClock;

constexpr Uint32 kUpdated = SDL_USEREVENT + 40;  // pushed by the stand-in update
constexpr Uint32 kGaveUp = SDL_USEREVENT + 41;   // pushed by a guard timer

Uint32 PushGaveUp(Uint32 /*interval*/, void* /*unused*/)
{
    SDL_Event event{};
    event.type = kGaveUp;
    SDL_PushEvent(&event);
    return 0;
}

// The loop's wait, with a guard so that a broken wake fails the test instead of hanging it.
Uint32 NextEventType(std::chrono::milliseconds guard = 3s)
{
    const SDL_TimerID timer = SDL_AddTimer(static_cast<Uint32>(guard.count()), PushGaveUp, nullptr);
    SDL_Event event{};
    const int taken = sdl::WaitForEvent(event);
    SDL_RemoveTimer(timer);
    return taken == 1 ? event.type : 0;
}

class JoystickWakeTest : public ::testing::Test {
protected:
    JoystickWake::UpdateJoysticks PushUpdated()
    {
        return [this] {
            ++updates;
            SDL_Event event{};
            event.type = kUpdated;
            SDL_PushEvent(&event);
        };
    }
    padui_test::SdlSession session{SDL_INIT_EVENTS | SDL_INIT_TIMER};
    padui_test::TempDir dir;
    int updates = 0;
};

// Which open joysticks make the loop update on a timer: none while every one can be watched.
TEST_F(JoystickWakeTest, TimedUpdatesOnlyForJoysticksThatCannotBeWatched)
{
    const std::string pipePath = dir.File("event0");
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::vector<std::string> open;
        bool timed;
        bool logged;
    } rows[] = {
        {"NoJoystick", {}, false, false},
        {"WatchedDevice", {pipePath}, false, false},
        {"NoDevicePath", {""}, true, false},
        {"WatchedAndVirtual", {pipePath, ""}, true, false},
        {"DeviceThatCannotBeOpened", {dir.File("gone")}, true, true},
    };
    for (const auto& row : rows) {
        padui_test::CapturedStdout out;
        JoystickWake wake(
            {}, [&] { return row.open; }, [] {});
        const auto now = LoopClock::now();
        EXPECT_EQ(wake.TimedUpdates(), row.timed) << row.name;
        EXPECT_EQ(wake.NextServiceTime(now) != LoopClock::time_point::max(), row.timed) << row.name;
        const std::string line =
            "JoystickWake: cannot watch " + dir.File("gone") + " - its input is taken 58 times a second";
        EXPECT_EQ(padui_test::CountOf(out.Text(), line), row.logged ? 1 : 0) << row.name;
    }
}

TEST_F(JoystickWakeTest, InputOnAWatchedDeviceWakesTheLoopToUpdate)
{
    const std::string pipePath = dir.File("event1");
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
    JoystickWake wake(
        {}, [&] { return std::vector<std::string>{pipePath}; }, PushUpdated());
    const int writer = open(pipePath.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);

    EXPECT_EQ(NextEventType(300ms), kGaveUp) << "the loop woke with no input";
    EXPECT_EQ(updates, 0);
    ASSERT_EQ(write(writer, "x", 1), 1);
    EXPECT_EQ(NextEventType(), kUpdated);
    EXPECT_EQ(updates, 1);
    close(writer);
}

// A node appearing can come before SDL's own monitor reports the device: the loop updates
// for two seconds after it, at the timed rate, then stops.
TEST_F(JoystickWakeTest, ArrivalInTheFolderUpdatesForTwoSecondsThenStops)
{
    JoystickWake wake(
        {{dir.Path(), ""}}, [] { return std::vector<std::string>{}; }, [this] { ++updates; });
    const auto idle = LoopClock::now();
    EXPECT_EQ(wake.NextServiceTime(idle), LoopClock::time_point::max());

    padui_test::WriteFile(dir.File("event4"), "");
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (!wake.Watcher().HasWakeReasons() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(1ms);
    }
    const auto arrival = LoopClock::now();
    ASSERT_EQ(wake.NextServiceTime(arrival), arrival) << "the arrival did not wake the loop";
    wake.Service(arrival);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(wake.NextServiceTime(arrival), arrival + JoystickWake::kTimedUpdateGap);
    wake.Service(arrival + 5ms);  // too soon
    EXPECT_EQ(updates, 1);
    wake.Service(arrival + 1s);
    wake.Service(arrival + 1990ms);
    EXPECT_EQ(updates, 3);
    wake.Service(arrival + 2100ms);  // the last one, since the one before was inside the window
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(wake.NextServiceTime(arrival + 2500ms), LoopClock::time_point::max());
}

// When the device watcher's wait fails, the loop hears of it, says so once, and takes the open
// joysticks' input on a timer; with none open it still waits with no timer.
TEST_F(JoystickWakeTest, AFailedWatcherFallsBackToTimedUpdatesWhileJoysticksAreOpen)
{
    const std::string pipePath = dir.File("event2");
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
    const host::DeviceWatcher::PollFunction failing = [](pollfd*, unsigned long, int) {
        errno = EMFILE;
        return -1;
    };
    const struct {
        const char* name;
        std::vector<std::string> open;
        bool timed;
    } rows[] = {
        {"WatchedDeviceOpen", {pipePath}, true},
        {"NoJoystick", {}, false},
    };
    for (const auto& row : rows) {
        padui_test::CapturedStdout out;
        JoystickWake wake(
            {{dir.Path(), ""}}, [&] { return row.open; }, [] {}, failing);
        NextEventType(100ms);  // the failure wakes the loop, which looks again
        EXPECT_EQ(wake.TimedUpdates(), row.timed) << row.name;
        EXPECT_EQ(wake.NextServiceTime(LoopClock::now()) != LoopClock::time_point::max(), row.timed) << row.name;
        wake.Refresh();
        EXPECT_EQ(padui_test::CountOf(
                      out.Text(), "JoystickWake: the device watcher stopped (" + std::string(strerror(EMFILE)) + ")"),
                  1)
            << row.name;
        EXPECT_EQ(padui_test::CountOf(out.Text(), "cannot watch"), 0) << row.name;
    }
}

// SDL does some of its joystick housekeeping only in SDL_JoystickUpdate: a timed rumble is
// stopped there, and a pad that just arrived finishes starting there. While such a time runs,
// the loop updates on its timer even with every pad quiet; after it, it waits with no timer.
TEST_F(JoystickWakeTest, PendingHousekeepingIsUpdatedOnATimerUntilItIsOver)
{
    const struct {
        const char* name;
        std::chrono::milliseconds lasts;
        void (*begin)(JoystickWake& wake);
    } rows[] = {
        {"RumbleFor300ms", 300ms, [](JoystickWake&) { JoystickWake::UpdateUntil(LoopClock::now() + 300ms); }},
        {"PadArrived", JoystickWake::kArrivalWindow,
         [](JoystickWake& wake) {
             SDL_Event added{};
             added.type = SDL_JOYDEVICEADDED;
             wake.Observe(added);
         }},
    };
    for (const auto& row : rows) {
        updates = 0;
        JoystickWake wake(
            {}, [] { return std::vector<std::string>{}; }, [this] { ++updates; });
        const auto start = LoopClock::now();
        wake.Service(start);
        ASSERT_EQ(wake.NextServiceTime(start), LoopClock::time_point::max()) << row.name;
        row.begin(wake);
        const auto now = LoopClock::now();
        EXPECT_LE(wake.NextServiceTime(now), now + JoystickWake::kTimedUpdateGap) << row.name;
        wake.Service(now + row.lasts / 2);
        wake.Service(now + row.lasts + 5ms);
        EXPECT_EQ(updates, 2) << row.name;
        EXPECT_EQ(wake.NextServiceTime(now + row.lasts + 10ms), LoopClock::time_point::max()) << row.name;
    }
}

// A rumble started through the toolkit stops after its duration even though no pad has input.
TEST(JoystickWakeRumble, ATimedRumbleStopsOnTimeWithQuietPads)
{
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    padui_test::SdlSession session{SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER};
    static std::vector<std::pair<Uint16, Uint32>> rumbles;  // low frequency, at
    rumbles.clear();
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.Rumble = [](void*, Uint16 low, Uint16) {
        rumbles.emplace_back(low, SDL_GetTicks());
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    sdl::GameControllers controllers;
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = index;
    {
        padui_test::CapturedStdout quiet;
        controllers.OnControllerEvent(added);
    }
    // The pad counts as one whose input wakes the loop: no timed updates for its sake.
    JoystickWake wake({}, [] { return std::vector<std::string>{}; });
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    const Uint32 start = SDL_GetTicks();
    EXPECT_TRUE(sdl::GameControllers::Rumble(0x4000, 0x8000, 100));
    NextEventType(400ms);
    ASSERT_EQ(rumbles.size(), 2u) << "the rumble was not stopped";
    EXPECT_EQ(rumbles[0].first, 0x4000);
    EXPECT_EQ(rumbles[1].first, 0);
    EXPECT_GE(rumbles[1].second - start, 100u);
    EXPECT_LE(rumbles[1].second - start, 250u) << "stopped late";
    EXPECT_EQ(wake.NextServiceTime(LoopClock::now()), LoopClock::time_point::max());
    controllers.CloseAll();
    SDL_ResetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
}

// SDL_RegisterEvents is not safe to call from two threads: the loop's wake event is taken on
// the thread that makes the wake service, before its helper thread could ask for it. Run in a
// fresh process, where nothing has taken it yet.
TEST(JoystickWakeRegistration, TheWakeEventIsTakenWhenTheServiceIsMade)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SDL_Init(SDL_INIT_EVENTS);
            JoystickWake wake(
                {}, [] { return std::vector<std::string>{}; }, [] {});
            const Uint32 next = SDL_RegisterEvents(1);
            std::_Exit(sdl::LoopWakeEvent() < next ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// SDL's virtual joysticks have no device path: while one is open the loop takes its input on
// a timer, at most 60 times a second; once it is closed, the loop waits with no timer again.
TEST(JoystickWakeVirtual, VirtualJoystickIsUpdatedOnATimerWhileOpen)
{
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    padui_test::SdlSession session{SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_JOYSTICK};
    ASSERT_FALSE(JoystickWake::SDLPollsJoysticks());
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 0, 1);
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    JoystickWake wake;
    EXPECT_TRUE(wake.TimedUpdates());

    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_UP);
    const auto start = LoopClock::now();
    EXPECT_EQ(NextEventType(), static_cast<Uint32>(SDL_JOYHATMOTION));
    // Waiting for nothing for a while: the updates keep to the timed rate.
    NextEventType(300ms);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(LoopClock::now() - start);
    EXPECT_LE(wake.UpdateCount(), static_cast<unsigned long>(elapsed / JoystickWake::kTimedUpdateGap + 2));
    EXPECT_GE(wake.UpdateCount(), 3UL);

    SDL_JoystickClose(joystick);
    wake.Refresh();
    EXPECT_FALSE(wake.TimedUpdates());
    EXPECT_EQ(wake.NextServiceTime(LoopClock::now()), LoopClock::time_point::max());
    SDL_JoystickDetachVirtual(device);
    SDL_ResetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
}

// Sees, in the order services were added, whether SDL polls its joysticks right before the
// loop sleeps.
class PollingAtSleep : public sdl::ILoopService {
public:
    PollingAtSleep() { sdl::AddLoopService(*this); }
    ~PollingAtSleep() override { sdl::RemoveLoopService(*this); }
    void BeforeWait() override { polled.push_back(JoystickWake::SDLPollsJoysticks()); }
    std::vector<bool> polled;
};

// One pass of the loop with an event waiting, so that it sleeps for no time.
void OneLoopPass()
{
    SDL_Event event{};
    event.type = SDL_USEREVENT + 42;
    SDL_PushEvent(&event);
    sdl::WaitForEvent(event);
}

// The application keeps SDL's polling off while its loop sleeps, and on otherwise, unless the
// program asks for SDL's polling all along.
TEST(JoystickWakeApplication, SDLPollingIsOffOnlyWhileTheLoopSleeps)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const bool waitOnDevices : {true, false}) {
        sdl::ControllerSettings.waitOnDevices = waitOnDevices;
        {
            sdl::Application application("test");
            application.Init();
            PollingAtSleep probe;
            OneLoopPass();
            EXPECT_EQ(probe.polled, std::vector<bool>{!waitOnDevices}) << "waitOnDevices " << waitOnDevices;
            EXPECT_TRUE(JoystickWake::SDLPollsJoysticks()) << "awake, waitOnDevices " << waitOnDevices;
        }
        EXPECT_TRUE(JoystickWake::SDLPollsJoysticks()) << "after the application";
        EXPECT_TRUE(sdl::ControllerSettings.waitOnDevices == true) << "not reset at teardown";
    }
}

// A program that owns no loop of its own but takes events itself now and then (here in work
// posted to the loop) gets its pad's input from SDL_PollEvent, as SDL gives it.
TEST(JoystickWakeApplication, ProgramPollingEventsItselfGetsPadInput)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    rendererName = "SDL2";
    sdl::AudioSettings.standbyAfterMs = 0;
    sdl::Application application("test");
    application.Init();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 2, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr);
    int pressesSeen = -1;
    application.Post([pad, &pressesSeen] {
        pressesSeen = 0;
        SDL_JoystickSetVirtualButton(pad, 1, SDL_PRESSED);
        SDL_Event event;
        const Uint32 patience = SDL_GetTicks() + 1000;
        while (pressesSeen == 0 && SDL_GetTicks() < patience) {
            while (SDL_PollEvent(&event) != 0) {
                pressesSeen += event.type == SDL_JOYBUTTONDOWN && event.jbutton.button == 1 ? 1 : 0;
            }
            SDL_Delay(1);
        }
        sdl::Application::Quit();
    });
    {
        padui_test::CapturedStdout quiet;
        application.Run();
    }
    EXPECT_EQ(pressesSeen, 1);
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);
}

}  // namespace
