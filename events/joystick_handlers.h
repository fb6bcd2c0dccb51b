#pragma once
// Interfaces through which the event loop hands controller events to their handlers.

#include <SDL_events.h>

#include "events/action.h"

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
// is dropped). Safe to call from SDL's timer thread.
void PushAction(Action action);

}  // namespace sdl
