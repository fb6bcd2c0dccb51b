// SPDX-License-Identifier: Zlib
#include "events/joystick_hat_event_handler.h"

#include <SDL_events.h>
#include <SDL_timer.h>

#include <mutex>
#include <type_traits>

#include "events/joystick_settings.h"

namespace sdl {

static_assert(std::is_same_v<SDL_TimerID, int>, "RepeatTimer holds an SDL_TimerID");

int RepeatTimer = 0;

namespace {
// Guards hatState, pressTime, accelerated and RepeatTimer between the application's
// thread and SDL's timer thread.
std::mutex repeatMutex;

bool HasBits(std::int32_t state, std::int32_t mask)
{
    return (state & mask) != 0;
}
}  // namespace

JoystickHatEventHandler::~JoystickHatEventHandler()
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    StopRepeatLocked();
}

void JoystickHatEventHandler::StopRepeatLocked()
{
    if (RepeatTimer != 0) {
        SDL_RemoveTimer(RepeatTimer);
        RepeatTimer = 0;
    }
}

void JoystickHatEventHandler::OnHatEvent(const SDL_JoyHatEvent& event)
{
    const JoystickSettingsRecord& settings = JoystickSettings;
    // Another pad's movements must not change the configured pad's held direction.
    if (event.which != settings.joystickId) {
        return;
    }
    std::lock_guard<std::mutex> lock(repeatMutex);
    const std::int32_t previous = hatState;
    hatState = event.value;
    const struct {
        std::int32_t mask;
        Action action;
    } directions[] = {
        {settings.downMask, Action::Down},
        {settings.upMask, Action::Up},
        {settings.leftMask, Action::Left},
        {settings.rightMask, Action::Right},
    };
    // One hat movement is one press: a diagonal queues only its first direction in this order.
    for (const auto& direction : directions) {
        if (!HasBits(previous, direction.mask) && HasBits(hatState, direction.mask)) {
            QueueAction(direction.action);
            break;
        }
    }
    if (HasBits(hatState, settings.upMask) || HasBits(hatState, settings.downMask)) {
        if (RepeatTimer == 0) {
            pressTime = SDL_GetTicks();
            accelerated = false;
            RepeatTimer = SDL_AddTimer(static_cast<Uint32>(settings.repeatDelay), &RepeatCallback, this);
        }
    } else {
        StopRepeatLocked();
    }
}

void JoystickHatEventHandler::Release()
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    hatState = 0;
    StopRepeatLocked();
}

// Runs on SDL's timer thread.
Uint32 JoystickHatEventHandler::RepeatCallback(Uint32 interval, void* param)
{
    std::lock_guard<std::mutex> lock(repeatMutex);
    // The direction was released (or the handler destroyed) while this tick was on its way:
    // stop here, before touching the handler, so that no new timer outlives the release.
    if (RepeatTimer == 0) {
        return 0;
    }
    return static_cast<JoystickHatEventHandler*>(param)->OnRepeatTickLocked(interval);
}

Uint32 JoystickHatEventHandler::OnRepeatTickLocked(Uint32 interval)
{
    const JoystickSettingsRecord& settings = JoystickSettings;
    if (HasBits(hatState, settings.downMask)) {
        PushAction(Action::Down);
    }
    if (HasBits(hatState, settings.upMask)) {
        PushAction(Action::Up);
    }
    const auto heldFor = static_cast<Sint32>(SDL_GetTicks() - pressTime);
    if (!accelerated && heldFor > settings.accelerateAfter) {
        accelerated = true;
        StopRepeatLocked();
        RepeatTimer = SDL_AddTimer(static_cast<Uint32>(settings.fastRepeatInterval), &RepeatCallback, this);
    }
    return interval;
}

}  // namespace sdl
