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

/// Which keys besides the table's give actions. The table itself (KeyMap) never changes and is
/// looked up first; these switch further tables on, looked up after it.
struct KeySettingsRecord {
    /// The keys of TV remotes and media keyboards: AC Back Back, Menu and Application Menu,
    /// Select Select, and Play/Pause, Stop, Next, Previous, Fast Forward and Rewind their media
    /// actions (nothing takes those by default; a program binds them).
    bool remoteKeys = true;
    /// Backspace gives Back and keypad Enter Select, as on remotes that send them. Off by default,
    /// where both give nothing. A text field being edited still takes Backspace (and keypad
    /// Enter) first.
    bool backspaceAndKeypadEnter = false;
    /// The keys an arcade panel's encoder sends: Left Ctrl Select, Left Alt Back, Space
    /// Alternate, 1 (player 1 start) Submit, 5 (a coin) Menu; arrows and Escape as the table has
    /// them.
    bool arcadeKeys = false;
};

/// The key settings in force for the whole process.
extern KeySettingsRecord KeySettings;

/// Puts KeySettings back to its defaults (the application does so when it goes).
void ResetKeySettings();

/// The action for a key event, or Action::None when no table switched on has an entry: a key
/// rebound in KeyRebindings (events/key_bindings.h) gives what the rebinding says; otherwise
/// KeyMap, then the arcade, remote and editing keys, each when on.
Action LookUpKey(std::int32_t keycode, KeyState state);

}  // namespace sdl
