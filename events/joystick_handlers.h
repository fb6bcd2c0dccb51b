#pragma once
// Interfaces through which the event loop hands controller events to their handlers.

#include "events/action.h"

struct SDL_JoyHatEvent;
struct SDL_JoyAxisEvent;
struct SDL_JoyButtonEvent;

namespace sdl {

class IJoystickHatEventHandler {
public:
    virtual void OnHatEvent(const SDL_JoyHatEvent& event) = 0;
    virtual ~IJoystickHatEventHandler() = default;
};

class IJoystickButtonEventHandler {
public:
    virtual void OnButtonEvent(const SDL_JoyButtonEvent& event) = 0;

protected:
    ~IJoystickButtonEventHandler() = default;
};

// A stick movement as a hat movement: only `which` and `value` are set.
SDL_JoyHatEvent AxisToHat(const SDL_JoyAxisEvent& event);

// Queues one ActionEvent carrying the action unless one is already queued (then the action
// is dropped). For repeat ticks: a slow loop must not pile them up. Safe to call from SDL's
// timer thread.
void PushAction(Action action);

// Queues an ActionEvent for a new press (a hat direction newly pressed, a bound button):
// every press is kept, in order, while fewer than kMaxQueuedActions wait. Safe to call from
// SDL's timer thread.
constexpr int kMaxQueuedActions = 64;
void QueueAction(Action action);

}  // namespace sdl
