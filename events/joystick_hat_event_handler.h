// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Turns hat (and stick) movements of the joystick JoystickSettings names into Left/Right/Up/Down
/// (other joysticks' movements are ignored, their state included) and repeats Up and Down while
/// they are held: slowly at first, faster after JoystickSettings.accelerateAfter.
/// The repeat runs on SDL's timer thread; the state it shares with the application's
/// thread is guarded by one mutex.

#include <cstdint>

#include "joystick_handlers.h"

namespace sdl {

/// Id (an SDL_TimerID) of the running repeat timer, 0 when none runs. One for the whole process.
extern int RepeatTimer;

/// Turns the configured joystick's hat and stick movements into directions, repeating Up and Down.
class JoystickHatEventHandler : public IJoystickHatEventHandler {
public:
    JoystickHatEventHandler() = default;
    ~JoystickHatEventHandler() override;
    JoystickHatEventHandler(const JoystickHatEventHandler&) = delete;
    JoystickHatEventHandler& operator=(const JoystickHatEventHandler&) = delete;

    /// Queues the newly pressed direction and starts or stops the repeat.
    void OnHatEvent(const SDL_JoyHatEvent& event) override;
    /// Forgets the held direction and stops its repeat, as a centred hat does; queues nothing.
    void Release();

private:
    static std::uint32_t RepeatCallback(std::uint32_t interval, void* param);
    std::uint32_t OnRepeatTickLocked(std::uint32_t interval);
    static void StopRepeatLocked();

    std::int32_t hatState = 0;
    std::uint32_t pressTime = 0;
    bool accelerated = false;
};

}  // namespace sdl
