// SPDX-License-Identifier: Zlib
#include "events/long_press.h"

#include <SDL_events.h>

#include <chrono>
#include <utility>

#include "events/controller_settings.h"
#include "events/key_map.h"
#include "widgets/focus.h"

namespace sdl {

LongPress& LongPress::Instance()
{
    static LongPress instance;
    return instance;
}

LoopClock::time_point LongPress::Now() const
{
    return clock ? clock() : LoopClock::now();
}

void LongPress::SetTimeSource(TimeSource timeSource)
{
    clock = std::move(timeSource);
}

bool LongPress::Pressed(std::int64_t source, Widget& root)
{
    if (hold) {
        return false;  // one press at a time: this one acts as before
    }
    Widget* focused = FocusedLeafForActions(root);
    if (focused == nullptr || !focused->TakesMenu()) {
        return false;
    }
    hold = Hold{source, &root, focused, Now() + std::chrono::milliseconds(ControllerSettings.longPressMs)};
    AddLoopService(*this);
    return true;
}

LongPress::Release LongPress::Released(std::int64_t source)
{
    if (!hold || hold->source != source) {
        return Release::AsBefore;
    }
    const bool menuGiven = hold->menuGiven;
    Forget();
    return menuGiven ? Release::Taken : Release::Select;
}

void LongPress::Forget()
{
    hold.reset();
    RemoveLoopService(*this);
}

LoopClock::time_point LongPress::NextServiceTime(LoopClock::time_point now) const
{
    if (!hold || !hold->waiting) {
        return LoopClock::time_point::max();
    }
    // The loop waits on its own clock: the time still to go on this one, from the loop's now.
    const LoopClock::time_point clockNow = Now();
    return hold->deadline <= clockNow ? now : now + (hold->deadline - clockNow);
}

void LongPress::Service(LoopClock::time_point /*now*/)
{
    if (!hold || !hold->waiting || Now() < hold->deadline) {
        return;
    }
    hold->waiting = false;
    RemoveLoopService(*this);
    Widget* root = hold->root;
    Widget* focused = hold->focused;
    if (root == nullptr || focused == nullptr || FocusedLeafForActions(*root) != focused || !focused->TakesMenu()) {
        return;  // the focus moved on (or its widget went): the release is a short press after all
    }
    hold->menuGiven = true;
    DeliverAction(*root, Action::Menu);
}

// Only a key's first press counts: its auto-repeats are the same hold.
void FollowSelectKeyPress(const SDL_KeyboardEvent& key, Widget& root)
{
    if (key.repeat == 0 && LookUpKey(key.keysym.sym, KeyState::KeyUp) == Action::Select) {
        static_cast<void>(LongPress::Instance().Pressed(LongPressKeySource(key.keysym.sym), root));
    }
}

bool SelectKeyReleaseTaken(const SDL_KeyboardEvent& key)
{
    return LongPress::Instance().Released(LongPressKeySource(key.keysym.sym)) == LongPress::Release::Taken;
}

}  // namespace sdl
