// SPDX-License-Identifier: Zlib
#include "events/direction_repeater.h"

#include <SDL_timer.h>

#include <map>
#include <mutex>

#include "events/joystick_handlers.h"
#include "events/joystick_settings.h"

namespace sdl {

namespace {
// Shared with SDL's timer thread: every repeater's state, and the current holds. Each press
// is a new hold with a number of its own; a tick finds its repeater through the number its
// timer was armed with, so a tick of a hold that ended (released, pressed anew, repeater
// destroyed) finds nothing. A tick can be waiting for the mutex while its hold ends: SDL
// cannot take back a tick that already runs.
std::mutex repeatMutex;
std::map<std::uintptr_t, DirectionRepeater*> currentHolds;
std::uintptr_t lastHold = 0;

// SDL's timer carries one pointer-sized value: the hold's number, which is never dereferenced.
void* HoldParameter(std::uintptr_t hold)
{
    return reinterpret_cast<void*>(hold);  // NOLINT(performance-no-int-to-ptr): a number, not an address
}
}  // namespace

DirectionRepeater::DirectionRepeater() = default;

DirectionRepeater::~DirectionRepeater()
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    StopLocked();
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
    hold = ++lastHold;
    currentHolds[hold] = this;
    timer = SDL_AddTimer(static_cast<Uint32>(JoystickSettings.repeatDelay), &OnTick, HoldParameter(hold));
    if (timer == 0) {
        StopLocked();
    }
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

void* DirectionRepeater::CurrentHold() const
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    return timer != 0 ? HoldParameter(hold) : nullptr;
}

void DirectionRepeater::StopLocked()
{
    if (timer != 0) {
        SDL_RemoveTimer(timer);
        timer = 0;
    }
    held = Action::None;
    heldBy = -1;
    currentHolds.erase(hold);
    hold = 0;
}

// Runs on SDL's timer thread. A tick of a hold that ended meanwhile does nothing and ends its
// timer.
std::uint32_t DirectionRepeater::OnTick(std::uint32_t interval, void* hold)
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    const auto current = currentHolds.find(reinterpret_cast<std::uintptr_t>(hold));
    if (current == currentHolds.end()) {
        return 0;
    }
    return current->second->TickLocked(interval);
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
