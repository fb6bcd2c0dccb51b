#pragma once
// Opens every joystick at start-up, reports what it found, and carries the two handlers.

#include <vector>

#include "app/native_handles.h"
#include "events/joystick_button_event_handler.h"
#include "events/joystick_hat_event_handler.h"

namespace sdl {

class Joystick {
public:
    Joystick() = default;
    virtual ~Joystick() = default;
    Joystick(const Joystick&) = delete;
    Joystick& operator=(const Joystick&) = delete;

    void Open();
    // Closes the opened joysticks in the order they were opened and forgets them.
    void CloseAll();

    JoystickHatEventHandler& HatHandler() { return hatHandler; }
    JoystickButtonEventHandler& ButtonHandler() { return buttonHandler; }
    size_t OpenedCount() const { return joysticks.size(); }

private:
    std::vector<JoystickHandle> joysticks;  // closed by CloseAll, called by the application
    JoystickHatEventHandler hatHandler;
    JoystickButtonEventHandler buttonHandler;
};

}  // namespace sdl
