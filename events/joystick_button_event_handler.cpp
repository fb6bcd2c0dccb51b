// SPDX-License-Identifier: Zlib
#include "events/joystick_button_event_handler.h"

#include <SDL_events.h>

#include "events/joystick_settings.h"

namespace sdl {

// Looks up each button press in the process-wide settings and queues the action of the first
// binding that matches both joystick and button.
JoystickSettingsRecord JoystickSettings;

void ResetJoystickSettings()
{
    JoystickSettings = JoystickSettingsRecord{};
}

void JoystickButtonEventHandler::OnButtonEvent(const SDL_JoyButtonEvent& event)
{
    if (event.state != SDL_PRESSED) {
        return;
    }
    for (const JoystickButtonBinding& binding : JoystickSettings.buttons) {
        // An unbound entry's -1 never equals event.button, an unsigned 8-bit number.
        if (binding.joystickId == event.which && binding.button == event.button) {
            QueueAction(binding.action);
            return;
        }
    }
}

}  // namespace sdl
