#pragma once
// Turns joystick button presses into actions through JoystickSettings.buttons.

#include "events/joystick_handlers.h"

namespace sdl {

class JoystickButtonEventHandler final : public IJoystickButtonEventHandler {
public:
    void OnButtonEvent(const SDL_JoyButtonEvent& event) override;
};

}  // namespace sdl
