// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The screen that rebinds the keyboard: it asks for a key for each action in turn, shows
/// which action it asks for, skips one after the countdown or on Back, and hands back the
/// rebinding table (events/key_bindings.h) through onDone: the table it started from with the
/// keys pressed added. The program sets it (KeyRebindings = table) and keeps its text
/// (Serialise) where it keeps its configuration: the toolkit writes no file.
///
/// A key that gives Back now (Escape, unless rebound) is never taken: it skips, so a keyboard
/// alone can leave the screen. A key that answered one action answers no other; pressed again
/// it does what it did before.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../events/key_bindings.h"
#include "press_prompt_screen.h"

namespace sdl {

/// The actions a KeyBindingScreen asks for by default: the four directions, Select, Back, the
/// page moves, Delete and Menu.
std::vector<Action> DefaultReboundActions();

/// Asks for a key for each action in turn and hands back the rebinding table.
class KeyBindingScreen : public PressPromptScreen {
public:
    /// Asks for the actions in this order, adding to the `start` table.
    explicit KeyBindingScreen(std::vector<Action> asked = DefaultReboundActions(), KeyBindings start = KeyRebindings);

    /// Key presses while the screen asks (their repeats and releases too).
    bool OnCapturedInput(const SDL_Event& event) override;
    /// The table as answered so far.
    const KeyBindings& Bindings() const { return bindings; }

    /// The table, once every action was answered or skipped.
    std::function<void(const KeyBindings& bindings)> onDone;
    /// The player cancelled (Back twice in a row).
    std::function<void()> onCancel;

protected:
    std::string Asked() const override;
    bool Finished() const override { return position >= actions.size(); }
    void SkipAsked() override { ++position; }
    void Complete() override;
    void Cancelled() override;

private:
    std::vector<Action> actions;
    std::size_t position = 0;
    KeyBindings bindings;
    std::set<std::int32_t> chosen;  ///< keys pressed on this screen
};

}  // namespace sdl
