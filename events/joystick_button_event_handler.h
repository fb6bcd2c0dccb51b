// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Turns joystick button presses into actions through JoystickSettings.buttons.

#include "joystick_handlers.h"

namespace sdl {

/// Turns the presses of bound joystick buttons into actions.
class JoystickButtonEventHandler final : public IJoystickButtonEventHandler {
public:
    /// Queues the action JoystickSettings.buttons binds to a pressed button of its joystick.
    void OnButtonEvent(const SDL_JoyButtonEvent& event) override;
};

}  // namespace sdl
