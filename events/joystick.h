// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Opens every joystick at start-up, reports what it found, and carries the two handlers.
/// Once opened, it also opens a joystick that SDL reports later (plugged in after start, or
/// plugged in again: SDL gives it a new instance id) with the same report, and closes one that
/// is pulled out.

#include <vector>

#include "../app/native_handles.h"
#include "joystick_arrivals.h"
#include "joystick_button_event_handler.h"
#include "joystick_hat_event_handler.h"

namespace sdl {

/// The raw joysticks: opened at start and when plugged in, with the hat and button handlers.
class Joystick {
public:
    Joystick() = default;
    virtual ~Joystick() = default;
    Joystick(const Joystick&) = delete;
    Joystick& operator=(const Joystick&) = delete;

    /// Opens every joystick SDL reports now, logs each, and from then on opens those plugged in.
    void Open();
    /// Closes the opened joysticks in the order they were opened and forgets them.
    void CloseAll();
    /// Forgets the opened joysticks without closing them: SDL's joystick subsystem was shut
    /// down, and it closed them itself.
    void ForgetAll();
    /// A joystick SDL reported after Open (SDL_JOYDEVICEADDED's device index): opened and
    /// reported unless it is open already.
    void OpenAdded(int deviceIndex);
    /// A joystick pulled out (SDL_JOYDEVICEREMOVED's instance id): closed and forgotten.
    void CloseRemoved(int instanceId);

    /// The handler the loop gives hat and stick events to.
    JoystickHatEventHandler& HatHandler() { return hatHandler; }
    /// The handler the loop gives button events to.
    JoystickButtonEventHandler& ButtonHandler() { return buttonHandler; }
    /// How many joysticks are open now.
    size_t OpenedCount() const { return joysticks.size(); }

private:
    void OpenIndex(int index);
    std::vector<JoystickHandle>::iterator Find(int instanceId);

    std::vector<JoystickHandle> joysticks;  ///< closed by CloseAll, called by the application
    JoystickHatEventHandler hatHandler;
    JoystickButtonEventHandler buttonHandler;
    JoystickArrivals arrivals{*this};  ///< between Open and CloseAll
};

}  // namespace sdl
