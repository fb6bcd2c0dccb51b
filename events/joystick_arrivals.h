// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Tells the joystick object about pads that come and go while the loop runs, so that a pad
/// plugged in after start (or plugged in again) is opened like those found at start, and a
/// pad pulled out is closed. It watches the events the loop takes (a loop service with no
/// time of its own); the joystick starts and stops it.

#include "loop_services.h"

namespace sdl {

class Joystick;

/// Opens pads plugged in and closes pads pulled out while the loop runs.
class JoystickArrivals : public ILoopService {
public:
    /// The joystick object must outlive it.
    explicit JoystickArrivals(Joystick& owner) : joystick(owner) {}
    ~JoystickArrivals() override { Stop(); }
    JoystickArrivals(const JoystickArrivals&) = delete;
    JoystickArrivals& operator=(const JoystickArrivals&) = delete;

    /// Starts watching the loop's events (the joystick does so in Open).
    void Start() { AddLoopService(*this); }
    /// Stops watching; safe when not started.
    void Stop() { RemoveLoopService(*this); }

    /// Opens or closes the pad of a device-added or device-removed event.
    void Observe(const SDL_Event& event) override;

private:
    Joystick& joystick;
};

}  // namespace sdl
