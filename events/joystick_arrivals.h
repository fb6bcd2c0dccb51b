#pragma once
// Tells the joystick object about pads that come and go while the loop runs, so that a pad
// plugged in after start (or plugged in again) is opened like those found at start, and a
// pad pulled out is closed. It watches the events the loop takes (a loop service with no
// time of its own); the joystick starts and stops it.

#include "events/loop_services.h"

namespace sdl {

class Joystick;

class JoystickArrivals : public ILoopService {
public:
    explicit JoystickArrivals(Joystick& owner) : joystick(owner) {}
    ~JoystickArrivals() override { Stop(); }
    JoystickArrivals(const JoystickArrivals&) = delete;
    JoystickArrivals& operator=(const JoystickArrivals&) = delete;

    void Start() { AddLoopService(*this); }
    void Stop() { RemoveLoopService(*this); }

    LoopClock::time_point NextServiceTime(LoopClock::time_point /*now*/) const override
    {
        return LoopClock::time_point::max();
    }
    void Service(LoopClock::time_point /*now*/) override {}
    void Observe(const SDL_Event& event) override;

private:
    Joystick& joystick;
};

}  // namespace sdl
