// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Repeats a held direction of a game controller with the hat handler's timing from
/// JoystickSettings: the action at once, then every repeatDelay, every fastRepeatInterval after
/// accelerateAfter. One direction is held at a time, by one source (a d-pad or a stick of one
/// controller); the repeat runs on SDL's timer thread and only queues actions.

#include <cstdint>

#include "action.h"

namespace sdl {

/// Repeats the direction a game controller holds, on SDL's timer thread, as queued actions.
class DirectionRepeater {
public:
    DirectionRepeater();
    ~DirectionRepeater();
    DirectionRepeater(const DirectionRepeater&) = delete;
    DirectionRepeater& operator=(const DirectionRepeater&) = delete;

    /// The source now holds the direction: the action goes out at once and starts repeating.
    void Press(Action direction, std::int64_t source);
    /// The source let go: its repeat stops (a direction held by another source goes on).
    void Release(std::int64_t source);
    /// Stops any repeat, whoever holds it (a pad pulled out, the application going).
    void ReleaseAll();
    /// True while a direction is held and its timer runs.
    bool Repeating() const;

    /// SDL's timer calls this with the hold its timer was armed for. Public so that a tick
    /// arriving late can be replayed exactly.
    static std::uint32_t OnTick(std::uint32_t interval, void* hold);
    /// What the running timer was armed with (null when none runs).
    void* CurrentHold() const;

private:
    std::uint32_t TickLocked(std::uint32_t interval);
    void StopLocked();

    // Guarded by one process-wide mutex, which also tells a late tick whether its hold is
    // still the current one (and its repeater still exists).
    Action held = Action::None;
    std::int64_t heldBy = -1;
    std::uint32_t pressedAt = 0;
    bool fast = false;
    int timer = 0;            ///< an SDL_TimerID, 0 when none runs
    std::uintptr_t hold = 0;  ///< the number of the current hold, given to its timer; 0 when none
};

}  // namespace sdl
