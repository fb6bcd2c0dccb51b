// SPDX-License-Identifier: Zlib
#include "events/joystick_wake.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/log.h"

namespace sdl {

JoystickWake::JoystickWake(std::vector<host::DeviceWatcher::Folder> folders, ListOpenJoysticks listOpen,
                           UpdateJoysticks updateJoysticks, host::DeviceWatcher::PollFunction poll)
    : list(std::move(listOpen)), update(std::move(updateJoysticks))
{
    AddLoopService(*this);  // before the helper thread can wake the loop (this takes the wake event)
    watcher = std::make_unique<host::DeviceWatcher>(
        std::move(folders), kTimedUpdateGap, [] { WakeLoop(); }, poll);
    Refresh();
    const char* hint = SDL_GetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
    pollingHintWasSet = hint != nullptr;
    pollingHintBefore = hint != nullptr ? hint : "";
    SetSDLPolling(true);  // the loop is not asleep now
}

JoystickWake::~JoystickWake()
{
    RemoveLoopService(*this);
    if (pollingHintWasSet) {
        SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, pollingHintBefore.c_str());
    } else {
        SDL_ResetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
    }
}

void JoystickWake::SetSDLPolling(bool on)
{
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, on ? "1" : "0");
}

void JoystickWake::BeforeWait()
{
    SetSDLPolling(false);
}

void JoystickWake::AfterWait()
{
    SetSDLPolling(true);
}

std::vector<host::DeviceWatcher::Folder> JoystickWake::DefaultFolders()
{
    return {{"/dev/input", ""}, {"/dev", "hidraw"}};
}

bool JoystickWake::SDLPollsJoysticks()
{
    return SDL_GetHintBoolean(SDL_HINT_AUTO_UPDATE_JOYSTICKS, SDL_TRUE) == SDL_TRUE;
}

std::vector<std::string> JoystickWake::ListSDLJoysticks()
{
    std::vector<std::string> paths;
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) {
        return paths;
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (joystick != nullptr) {
            const char* path = SDL_JoystickPath(joystick);
            paths.emplace_back(path != nullptr ? path : "");
        }
    }
    return paths;
}

void JoystickWake::UpdateSDLJoysticks()
{
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) {
        SDL_JoystickUpdate();
    }
}

void JoystickWake::Refresh()
{
    refreshNeeded = false;
    std::vector<std::string> paths;
    timedUpdates = false;
    for (std::string& path : list()) {
        if (path.empty()) {
            timedUpdates = true;
        } else {
            paths.push_back(std::move(path));
        }
    }
    ReportWatcherFailure();
    for (const std::string& failed : watcher->WatchDevices(paths)) {
        timedUpdates = true;
        if (watcher->FailureCode() == 0 && reportedUnwatchable.insert(failed).second) {
            Log("JoystickWake: cannot watch %s - its input is taken %d times a second while it is open\n",
                failed.c_str(), static_cast<int>(1000 / kTimedUpdateGap.count()));
        }
    }
}

namespace {
// Until when SDL has housekeeping due (see UpdateUntil); the loop's thread only.
LoopClock::time_point housekeepingEnd{};
}  // namespace

void JoystickWake::UpdateUntil(LoopClock::time_point end)
{
    housekeepingEnd = std::max(housekeepingEnd, end);
}

// Timed updates run while a joystick cannot be watched, and until one update has come after
// each pending end: a pad's arrival, SDL's housekeeping.
bool JoystickWake::UpdatesDue() const
{
    return timedUpdates || lastUpdate < arrivalWindowEnd || lastUpdate < housekeepingEnd;
}

// Said once: from now on every open joystick is updated on the timer.
void JoystickWake::ReportWatcherFailure()
{
    const int code = watcher->FailureCode();
    if (code != 0 && !reportedWatcherFailure) {
        reportedWatcherFailure = true;
        Log("JoystickWake: the device watcher stopped (%s) - open joysticks are updated %d times a second\n",
            std::strerror(code), static_cast<int>(1000 / kTimedUpdateGap.count()));
    }
}

LoopClock::time_point JoystickWake::NextServiceTime(LoopClock::time_point now) const
{
    if (refreshNeeded || watcher->HasWakeReasons()) {
        return now;
    }
    if (UpdatesDue()) {
        return lastUpdate + kTimedUpdateGap;
    }
    return LoopClock::time_point::max();
}

void JoystickWake::Service(LoopClock::time_point now)
{
    const unsigned reasons = watcher->TakeWakeReasons();
    if ((reasons & host::DeviceWatcher::kDeviceChange) != 0) {
        arrivalWindowEnd = now + kArrivalWindow;
    }
    if (refreshNeeded || (reasons & host::DeviceWatcher::kWatchingFailed) != 0) {
        Refresh();
    }
    if (reasons != 0 || (UpdatesDue() && now >= lastUpdate + kTimedUpdateGap)) {
        update();
        ++updates;
        lastUpdate = now;
        if (housekeepingEnd <= now) {
            housekeepingEnd = {};  // done: a later wake service starts with none
        }
    }
}

void JoystickWake::Observe(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYDEVICEADDED:
        // SDL finishes starting some pads (HIDAPI drivers) in its updates, however quiet the
        // pad is.
        arrivalWindowEnd = std::max(arrivalWindowEnd, LoopClock::now() + kArrivalWindow);
        refreshNeeded = true;
        break;
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        refreshNeeded = true;  // after the event's handlers opened or closed the joystick
        break;
    default:
        break;
    }
}

}  // namespace sdl
