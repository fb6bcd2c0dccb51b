// SPDX-License-Identifier: Zlib
#pragma once
// Lets the event loop sleep while joysticks are open. SDL, left to itself, polls every open
// joystick about a thousand times a second while the loop waits; this service turns that off
// (SDL_HINT_AUTO_UPDATE_JOYSTICKS) for the loop's sleep only, and on again as soon as the loop
// wakes, so that a program taking events itself (SDL_PollEvent in an action, in work of its
// own) gets its pads' input as SDL gives it. While the loop sleeps it updates SDL's joysticks
// on the loop's thread only when there is something to take in:
//   - a joystick with a device path: when the device has input (a helper thread waits on it);
//   - a device node appearing or going in /dev/input (or a hidraw node in /dev): updates for
//     the next two seconds, since a node can appear before SDL's own monitor reports it;
//   - a joystick with no device path (SDL's virtual joysticks) or one that cannot be opened
//     for watching: a timed update at most 60 times a second, only while it is open;
//   - the helper thread's wait failed (logged once): every open joystick as if it could not
//     be watched;
//   - SDL's own housekeeping, which runs only in its updates: a pad that SDL reports added
//     (some drivers finish starting a pad there) gives two seconds of timed updates, and a
//     timed rumble (UpdateUntil) timed updates until its end, when SDL stops the motors.
// With no joystick open, no device arriving and no rumble running, the loop waits with no timer.

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "events/loop_services.h"
#include "platform/host/device_watcher.h"

namespace sdl {

class JoystickWake : public ILoopService {
public:
    // An open joystick's device path; empty when it has none.
    using ListOpenJoysticks = std::function<std::vector<std::string>()>;
    // Updates SDL's joysticks (SDL_JoystickUpdate), or a stand-in in tests.
    using UpdateJoysticks = std::function<void()>;

    static constexpr std::chrono::milliseconds kTimedUpdateGap{17};  // at most 60 a second
    static constexpr std::chrono::milliseconds kArrivalWindow{2000};

    // Watches the given folders; the defaults are the host's input device folders.
    JoystickWake(std::vector<host::DeviceWatcher::Folder> folders = DefaultFolders(),
                 ListOpenJoysticks list = ListSDLJoysticks, UpdateJoysticks update = UpdateSDLJoysticks,
                 host::DeviceWatcher::PollFunction poll = nullptr);
    ~JoystickWake() override;
    JoystickWake(const JoystickWake&) = delete;
    JoystickWake& operator=(const JoystickWake&) = delete;

    // Looks again at which joysticks are open (done by itself after SDL's device events).
    void Refresh();

    LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override;
    void Service(LoopClock::time_point now) override;
    void Observe(const SDL_Event& event) override;
    // SDL's own polling off for the sleep, on again after it.
    void BeforeWait() override;
    void AfterWait() override;

    bool TimedUpdates() const { return timedUpdates; }
    unsigned long UpdateCount() const { return updates; }
    const host::DeviceWatcher& Watcher() const { return *watcher; }

    // SDL has joystick housekeeping due until `end` (a timed rumble to stop): the loop updates
    // on its timer until then, however quiet the pads are. Loop's thread only.
    static void UpdateUntil(LoopClock::time_point end);

    // True when SDL updates its joysticks by itself while the loop waits (then this service is
    // not needed).
    static bool SDLPollsJoysticks();
    static std::vector<host::DeviceWatcher::Folder> DefaultFolders();
    static std::vector<std::string> ListSDLJoysticks();
    static void UpdateSDLJoysticks();

private:
    static void SetSDLPolling(bool on);
    void ReportWatcherFailure();
    bool UpdatesDue() const;

    ListOpenJoysticks list;
    UpdateJoysticks update;
    std::unique_ptr<host::DeviceWatcher> watcher;
    bool timedUpdates = false;
    bool refreshNeeded = false;
    LoopClock::time_point lastUpdate{};
    LoopClock::time_point arrivalWindowEnd{};
    unsigned long updates = 0;
    std::set<std::string> reportedUnwatchable;
    bool reportedWatcherFailure = false;
    std::string pollingHintBefore;  // SDL_HINT_AUTO_UPDATE_JOYSTICKS as the service found it
    bool pollingHintWasSet = false;
};

}  // namespace sdl
