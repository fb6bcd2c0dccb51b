// SPDX-License-Identifier: Zlib
#include "events/key_map.h"

#include <SDL_keycode.h>

#include "events/key_bindings.h"

namespace sdl {

namespace {

// Turns a fixed table of key, state and action rows into a sorted map while static objects are set
// up, and answers lookups from it. The state is part of the key, so press, auto-repeat and release
// of one key are separate entries.
struct KeyRow {
    std::int32_t keycode;
    KeyState state;
    Action action;
};

// Arrows act on press and on every auto-repeat; Page Up/Down and Delete on the first press
// only; Return and Escape only when released.
constexpr KeyRow kKeyRows[] = {
    {SDLK_RETURN, KeyState::KeyUp, Action::Select},     {SDLK_ESCAPE, KeyState::KeyUp, Action::Back},
    {SDLK_UP, KeyState::KeyDownRepeat, Action::Up},     {SDLK_DOWN, KeyState::KeyDownRepeat, Action::Down},
    {SDLK_UP, KeyState::KeyDown, Action::Up},           {SDLK_DOWN, KeyState::KeyDown, Action::Down},
    {SDLK_PAGEUP, KeyState::KeyDown, Action::PageUp},   {SDLK_PAGEDOWN, KeyState::KeyDown, Action::PageDown},
    {SDLK_LEFT, KeyState::KeyDown, Action::Left},       {SDLK_RIGHT, KeyState::KeyDown, Action::Right},
    {SDLK_LEFT, KeyState::KeyDownRepeat, Action::Left}, {SDLK_RIGHT, KeyState::KeyDownRepeat, Action::Right},
    {SDLK_DELETE, KeyState::KeyDown, Action::Delete},
};

// The rows after the table's, each set switched on in KeySettings. Keys that leave or confirm
// act on release, like Escape and Return; the others on the first press, like a pad's buttons.
// SDL 2.26 has no keycode for a remote's channel keys or for AC Properties: remotes that send
// Page Up and Page Down for the channel keys get the table's PageUp and PageDown.
constexpr KeyRow kRemoteRows[] = {
    {SDLK_AC_BACK, KeyState::KeyUp, Action::Back},
    {SDLK_MENU, KeyState::KeyDown, Action::Menu},
    {SDLK_APPLICATION, KeyState::KeyDown, Action::Menu},
    {SDLK_SELECT, KeyState::KeyUp, Action::Select},
    {SDLK_AUDIOPLAY, KeyState::KeyDown, Action::PlayPause},
    {SDLK_AUDIOSTOP, KeyState::KeyDown, Action::MediaStop},
    {SDLK_AUDIONEXT, KeyState::KeyDown, Action::MediaNext},
    {SDLK_AUDIOPREV, KeyState::KeyDown, Action::MediaPrevious},
    {SDLK_AUDIOFASTFORWARD, KeyState::KeyDown, Action::FastForward},
    {SDLK_AUDIOREWIND, KeyState::KeyDown, Action::Rewind},
};

constexpr KeyRow kEditingKeyRows[] = {
    {SDLK_BACKSPACE, KeyState::KeyUp, Action::Back},
    {SDLK_KP_ENTER, KeyState::KeyUp, Action::Select},
};

// An arcade encoder's default keys; the arrows and Escape come from the table.
constexpr KeyRow kArcadeRows[] = {
    {SDLK_LCTRL, KeyState::KeyUp, Action::Select},      {SDLK_LALT, KeyState::KeyUp, Action::Back},
    {SDLK_SPACE, KeyState::KeyDown, Action::Alternate}, {SDLK_1, KeyState::KeyDown, Action::Submit},
    {SDLK_5, KeyState::KeyDown, Action::Menu},
};

template <std::size_t N>
std::map<KeyMapKey, Action> BuildKeyMap(const KeyRow (&rows)[N])
{
    std::map<KeyMapKey, Action> map;
    for (const KeyRow& row : rows) {
        map.emplace(KeyMapKey{row.keycode, static_cast<std::int32_t>(row.state)}, row.action);
    }
    return map;
}

const std::map<KeyMapKey, Action> kRemoteMap = BuildKeyMap(kRemoteRows);
const std::map<KeyMapKey, Action> kEditingKeyMap = BuildKeyMap(kEditingKeyRows);
const std::map<KeyMapKey, Action> kArcadeMap = BuildKeyMap(kArcadeRows);

Action Find(const std::map<KeyMapKey, Action>& map, std::int32_t keycode, KeyState state)
{
    const auto entry = map.find(KeyMapKey{keycode, static_cast<std::int32_t>(state)});
    return entry == map.end() ? Action::None : entry->second;
}

}  // namespace

const std::map<KeyMapKey, Action> KeyMap = BuildKeyMap(kKeyRows);

KeySettingsRecord KeySettings;

void ResetKeySettings()
{
    KeySettings = KeySettingsRecord{};
}

Action LookUpKey(std::int32_t keycode, KeyState state)
{
    if (KeyRebindings.Has(keycode)) {
        return KeyRebindings.LookUp(keycode, state);
    }
    const KeySettingsRecord& settings = KeySettings;
    Action action = Find(KeyMap, keycode, state);
    if (action == Action::None && settings.arcadeKeys) {
        action = Find(kArcadeMap, keycode, state);
    }
    if (action == Action::None && settings.remoteKeys) {
        action = Find(kRemoteMap, keycode, state);
    }
    if (action == Action::None && settings.backspaceAndKeypadEnter) {
        action = Find(kEditingKeyMap, keycode, state);
    }
    return action;
}

}  // namespace sdl
