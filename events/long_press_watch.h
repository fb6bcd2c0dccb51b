// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Long presses of controller buttons: a button whose binding names a heldAction gives that
/// action once it has been held ControllerSettings.longPressMs without a release (its own
/// action went at the press, as always). Timed on the animation clock, which a test steps: the
/// watch is a loop service only while a press is held, asking for the one moment it completes,
/// so no timer thread and no wake while nothing is held. Loop's thread only.

#include <cstdint>
#include <map>

#include "action.h"
#include "loop_services.h"

namespace sdl {

/// Gives a held button's long-press action when it has been held long enough.
class LongPressWatch : public ILoopService {
public:
    LongPressWatch() = default;
    /// Leaves the loop.
    ~LongPressWatch() override;
    LongPressWatch(const LongPressWatch&) = delete;
    LongPressWatch& operator=(const LongPressWatch&) = delete;

    /// The source (a pad's button) went down: `action` is queued once it is held long enough.
    void Press(std::int64_t source, Action action);
    /// The source went up (or its pad away) before that: nothing is queued.
    void Release(std::int64_t source);
    /// Forgets every press.
    void ReleaseAll();
    /// How many presses are being timed.
    std::size_t Pending() const { return pending.size(); }

    /// The moment the earliest press completes.
    LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override;
    /// Queues the actions of the presses that completed.
    void Service(LoopClock::time_point now) override;

private:
    struct Held {
        Action action = Action::None;
        LoopClock::time_point completes;  ///< on the animation clock
    };

    void LeaveWhenIdle();

    std::map<std::int64_t, Held> pending;
    bool inLoop = false;
};

}  // namespace sdl
