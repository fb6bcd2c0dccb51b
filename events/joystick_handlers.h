// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Interfaces through which the event loop hands controller events to their handlers.

#include "action.h"

struct SDL_JoyHatEvent;
struct SDL_JoyAxisEvent;
struct SDL_JoyButtonEvent;

namespace sdl {

/// Receives the hat (and stick) movements of raw joysticks.
class IJoystickHatEventHandler {
public:
    /// Called on the loop's thread for each hat movement.
    virtual void OnHatEvent(const SDL_JoyHatEvent& event) = 0;
    virtual ~IJoystickHatEventHandler() = default;
};

/// Receives the button presses and releases of raw joysticks.
class IJoystickButtonEventHandler {
public:
    /// Called on the loop's thread for each press and release.
    virtual void OnButtonEvent(const SDL_JoyButtonEvent& event) = 0;

protected:
    ~IJoystickButtonEventHandler() = default;
};

/// A stick movement as a hat movement: only `which` and `value` are set.
SDL_JoyHatEvent AxisToHat(const SDL_JoyAxisEvent& event);

/// Queues one ActionEvent carrying the action unless one is already queued (then the action
/// is dropped). For repeat ticks: a slow loop must not pile them up. Safe to call from SDL's
/// timer thread.
void PushAction(Action action);

/// How many queued actions may wait at once; presses beyond it are dropped.
constexpr int kMaxQueuedActions = 64;
/// Queues an ActionEvent for a new press (a hat direction newly pressed, a bound button):
/// every press is kept, in order, while fewer than kMaxQueuedActions wait. Safe to call from
/// SDL's timer thread.
void QueueAction(Action action);

}  // namespace sdl
