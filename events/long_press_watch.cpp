// SPDX-License-Identifier: Zlib
#include "events/long_press_watch.h"

#include <algorithm>
#include <chrono>

#include "events/controller_settings.h"
#include "events/joystick_handlers.h"
#include "motion/animation_clock.h"

namespace sdl {

LongPressWatch::~LongPressWatch()
{
    // The loop's list keeps a raw pointer to this object, and LeaveWhenIdle takes it out only once
    // pending is empty.
    pending.clear();
    LeaveWhenIdle();
}

void LongPressWatch::Press(std::int64_t source, Action action)
{
    const auto hold = std::chrono::milliseconds(std::max(0, ControllerSettings.longPressMs));
    // A source that is already pending gets a new entry, so its hold starts again from now.
    pending[source] = Held{action, AnimationClock::Instance().Now() + hold};
    if (!inLoop) {
        AddLoopService(*this);
        inLoop = true;
    }
}

void LongPressWatch::Release(std::int64_t source)
{
    // Finds nothing when Service has already queued the action and erased the entry.
    pending.erase(source);
    LeaveWhenIdle();
}

void LongPressWatch::ReleaseAll()
{
    pending.clear();
    LeaveWhenIdle();
}

void LongPressWatch::LeaveWhenIdle()
{
    if (inLoop && pending.empty()) {
        RemoveLoopService(*this);
        inLoop = false;
    }
}

// The loop waits on its own clock: the time still to go on the animation clock, from its now.
LoopClock::time_point LongPressWatch::NextServiceTime(LoopClock::time_point now) const
{
    if (pending.empty()) {
        return LoopClock::time_point::max();
    }
    const auto earliest = std::min_element(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return a.second.completes < b.second.completes;
    });
    const LoopClock::time_point clockNow = AnimationClock::Instance().Now();
    // With a 500 ms hold and 200 ms gone, this gives now + 300 ms; an overdue press gives now,
    // which RunDueServices counts as due.
    return earliest->second.completes <= clockNow ? now : now + (earliest->second.completes - clockNow);
}

void LongPressWatch::Service(LoopClock::time_point /*now*/)
{
    const LoopClock::time_point clockNow = AnimationClock::Instance().Now();
    for (auto held = pending.begin(); held != pending.end();) {
        if (held->second.completes <= clockNow) {
            QueueAction(held->second.action);
            // Erasing the entry gives the action once per press; the returned iterator keeps the
            // walk valid.
            held = pending.erase(held);
        } else {
            ++held;
        }
    }
    // RunDueServices walks a snapshot of the list, so a service may leave while it runs.
    LeaveWhenIdle();
}

}  // namespace sdl
