#include "events/direction_repeater.h"

#include <SDL_timer.h>

#include <mutex>
#include <set>

#include "events/joystick_handlers.h"
#include "events/joystick_settings.h"

namespace sdl {

namespace {
// Shared with SDL's timer thread: every repeater's state, and which repeaters exist.
std::mutex repeatMutex;
std::set<const DirectionRepeater*> liveRepeaters;
}  // namespace

DirectionRepeater::DirectionRepeater()
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    liveRepeaters.insert(this);
}

DirectionRepeater::~DirectionRepeater()
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    StopLocked();
    liveRepeaters.erase(this);
}

void DirectionRepeater::Press(Action direction, std::int64_t source)
{
    QueueAction(direction);
    std::lock_guard<std::mutex> lock(repeatMutex);
    StopLocked();
    held = direction;
    heldBy = source;
    pressedAt = SDL_GetTicks();
    fast = false;
    timer = SDL_AddTimer(static_cast<Uint32>(JoystickSettings.repeatDelay), &OnTick, this);
}

void DirectionRepeater::Release(std::int64_t source)
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    if (heldBy == source) {
        StopLocked();
    }
}

void DirectionRepeater::ReleaseAll()
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    StopLocked();
}

bool DirectionRepeater::Repeating() const
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    return timer != 0;
}

void DirectionRepeater::StopLocked()
{
    if (timer != 0) {
        SDL_RemoveTimer(timer);
        timer = 0;
    }
    held = Action::None;
    heldBy = -1;
}

// Runs on SDL's timer thread. A tick of a timer that was stopped meanwhile does nothing and
// ends its timer.
std::uint32_t DirectionRepeater::OnTick(std::uint32_t interval, void* self)
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    auto* repeater = static_cast<DirectionRepeater*>(self);
    if (liveRepeaters.count(repeater) == 0) {
        return 0;  // destroyed while this tick was on its way
    }
    return repeater->TickLocked(interval);
}

std::uint32_t DirectionRepeater::TickLocked(std::uint32_t interval)
{
    if (timer == 0 || held == Action::None) {
        return 0;
    }
    PushAction(held);
    const JoystickSettingsRecord& settings = JoystickSettings;
    if (!fast && static_cast<Sint32>(SDL_GetTicks() - pressedAt) > settings.accelerateAfter) {
        fast = true;
        return static_cast<std::uint32_t>(settings.fastRepeatInterval);
    }
    return interval;
}

}  // namespace sdl
