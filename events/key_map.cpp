// SPDX-License-Identifier: Zlib
#include "events/key_map.h"

#include <SDL_keycode.h>

#include "events/key_bindings.h"

namespace sdl {

namespace {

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

std::map<KeyMapKey, Action> BuildKeyMap()
{
    std::map<KeyMapKey, Action> map;
    for (const KeyRow& row : kKeyRows) {
        map.emplace(KeyMapKey{row.keycode, static_cast<std::int32_t>(row.state)}, row.action);
    }
    return map;
}

}  // namespace

const std::map<KeyMapKey, Action> KeyMap = BuildKeyMap();

Action LookUpKey(std::int32_t keycode, KeyState state)
{
    if (KeyRebindings.Has(keycode)) {
        return KeyRebindings.LookUp(keycode, state);
    }
    const auto entry = KeyMap.find(KeyMapKey{keycode, static_cast<std::int32_t>(state)});
    return entry == KeyMap.end() ? Action::None : entry->second;
}

}  // namespace sdl
