// SPDX-License-Identifier: Zlib
#include "widgets/key_binding_screen.h"

#include <SDL_events.h>

#include <utility>

#include "events/action_names.h"
#include "widgets/label_widget.h"

namespace sdl {

namespace {

// Both key states are looked up because an action can be tied to the press or to the release;
// testing one alone would let a key that gives Back on the other be bound.
bool GivesBack(std::int32_t keycode)
{
    return LookUpKey(keycode, KeyState::KeyUp) == Action::Back || LookUpKey(keycode, KeyState::KeyDown) == Action::Back;
}

}  // namespace

std::vector<Action> DefaultReboundActions()
{
    return {Action::Up,   Action::Down,   Action::Left,     Action::Right,  Action::Select,
            Action::Back, Action::PageUp, Action::PageDown, Action::Delete, Action::Menu};
}

KeyBindingScreen::KeyBindingScreen(std::vector<Action> asked, KeyBindings start)
    : actions(std::move(asked)), bindings(std::move(start))
{
    accessibleName = "Set up the keys";
    Title().SetText(accessibleName);
    Begin();
}

bool KeyBindingScreen::OnCapturedInput(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN || !Asking()) {
        return false;
    }
    const std::int32_t key = event.key.keysym.sym;
    // A refused key changes neither bindings nor position, so the same action stays asked.
    if (event.key.repeat != 0 || chosen.count(key) != 0 || GivesBack(key)) {
        return false;
    }
    // The action is read before position moves on, and Answered() runs last so that Finished() and
    // Asked() already see the next one.
    bindings.Set(key, actions[position]);
    chosen.insert(key);
    ++position;
    Answered();
    return true;
}

std::string KeyBindingScreen::Asked() const
{
    // Needs position below actions.size(). With the ten default actions, position 2 gives "(3 of
    // 10)".
    return "a key for " + ActionName(actions[position]) + " (" + std::to_string(position + 1) + " of " +
           std::to_string(actions.size()) + ")";
}

void KeyBindingScreen::Complete()
{
    // Calling an empty std::function throws, so an unset callback is passed over.
    if (onDone) {
        onDone(bindings);
    }
}

void KeyBindingScreen::Cancelled()
{
    if (onCancel) {
        onCancel();
    }
}

}  // namespace sdl
