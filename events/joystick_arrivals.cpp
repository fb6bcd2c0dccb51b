// SPDX-License-Identifier: Zlib
#include "events/joystick_arrivals.h"

#include <SDL_events.h>

#include "events/joystick.h"

namespace sdl {

// Passes device events on to the joystick object; `which` is a device index on arrival but an
// instance id on removal.
void JoystickArrivals::Observe(const SDL_Event& event)
{
    if (event.type == SDL_JOYDEVICEADDED) {
        joystick.OpenAdded(event.jdevice.which);
    } else if (event.type == SDL_JOYDEVICEREMOVED) {
        joystick.CloseRemoved(event.jdevice.which);
    }
}

}  // namespace sdl
