// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Keys rebound by the program or the player, over the fixed key map: a key in the table
/// gives its action here and nothing from KeyMap (Action::None silences it); every other key
/// keeps KeyMap's entries. An action keeps the timing its keys have in KeyMap: directions act
/// on the press and on every auto-repeat, Select and Back when the key is released, every
/// other action on the first press.
///
/// The process-wide table is KeyRebindings, empty at start (the key map alone) and emptied
/// again when the application goes. A program keeps it as text: Serialise gives one line per
/// key, "key name=Action name" ("Space=Select", "Keypad Enter=Select"), and Parse reads that
/// back. Loop's thread.

#include <cstdint>
#include <map>
#include <string>

#include "action.h"
#include "key_map.h"

namespace sdl {

/// A table of rebound keys (SDL keycode to action) over the fixed key map.
class KeyBindings {
public:
    /// The key gives `action` from now on, instead of what KeyMap gives it; None silences it.
    void Set(std::int32_t keycode, Action action) { keys[keycode] = action; }
    /// The key gives what KeyMap gives it again.
    void Remove(std::int32_t keycode) { keys.erase(keycode); }
    /// Every key gives what KeyMap gives it again.
    void Clear() { keys.clear(); }
    /// Whether the key is rebound.
    bool Has(std::int32_t keycode) const { return keys.count(keycode) != 0; }
    /// What a rebound key gives (None for one that is not rebound).
    Action Get(std::int32_t keycode) const;
    /// Every rebound key and its action, by keycode.
    const std::map<std::int32_t, Action>& Entries() const { return keys; }
    /// The action a key event of a rebound key delivers, by the action's timing; None for a
    /// key that is not rebound.
    Action LookUp(std::int32_t keycode, KeyState state) const;

    /// One line per rebound key, "key name=Action name\n", in keycode order; a key SDL has no
    /// name for is written as its keycode in hexadecimal ("0x40000123").
    std::string Serialise() const;
    /// Reads text that Serialise wrote. A line that names no key or no action is left out with
    /// a logged line; blank lines are skipped.
    static KeyBindings Parse(const std::string& text);

    /// Same keys, same actions.
    bool operator==(const KeyBindings& other) const { return keys == other.keys; }
    /// Some key or action differs.
    bool operator!=(const KeyBindings& other) const { return keys != other.keys; }

private:
    std::map<std::int32_t, Action> keys;
};

/// The keys rebound for the whole process; the event loop looks here before KeyMap.
extern KeyBindings KeyRebindings;

}  // namespace sdl
