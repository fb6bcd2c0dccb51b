// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The fixed table that turns a keyboard event into an action.

#include <cstdint>
#include <map>
#include <utility>

#include "action.h"

namespace sdl {

/// Bit 1: a key-down event; bit 0: an auto-repeat.
enum class KeyState : std::int32_t {
    KeyUp = 0,
    KeyUpRepeat = 1,
    KeyDown = 2,
    KeyDownRepeat = 3,
};

/// (SDL keycode, key state), ordered by keycode first.
using KeyMapKey = std::pair<std::int32_t, std::int32_t>;

/// The action of each (key, state): arrows on press and auto-repeat, Return and Escape on release.
extern const std::map<KeyMapKey, Action> KeyMap;

/// The action for a key event, or Action::None when the table has no entry; a key rebound in
/// KeyRebindings (events/key_bindings.h) gives what the rebinding says instead.
Action LookUpKey(std::int32_t keycode, KeyState state);

}  // namespace sdl
