// SPDX-License-Identifier: Zlib
#include "events/key_bindings.h"

#include <SDL_keyboard.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/log.h"
#include "events/action_names.h"

namespace sdl {

KeyBindings KeyRebindings;

namespace {

// The timing the fixed key table gives each action: arrows on press and repeat, Return and
// Escape on release, the others on the first press.
bool ActsOn(Action action, KeyState state)
{
    switch (action) {
    case Action::Left:
    case Action::Right:
    case Action::Up:
    case Action::Down:
        return state == KeyState::KeyDown || state == KeyState::KeyDownRepeat;
    case Action::Select:
    case Action::Back:
        return state == KeyState::KeyUp;
    default:
        return state == KeyState::KeyDown;
    }
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string KeyName(std::int32_t keycode)
{
    const char* name = SDL_GetKeyName(keycode);
    if (name != nullptr && *name != '\0') {
        return name;
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(keycode));
    return hex;
}

// SDL's name lookup of keys that type no character goes through the keyboard's keymap, which
// is empty until SDL's video starts; their keycodes are their scancodes marked, so the
// scancode's name finds them without it.
bool KeyFromName(const std::string& name, std::int32_t& keycode)
{
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) {
        const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
        key = scancode != SDL_SCANCODE_UNKNOWN ? SDL_SCANCODE_TO_KEYCODE(scancode) : SDLK_UNKNOWN;
    }
    if (key == SDLK_UNKNOWN && name.size() > 2 && name.compare(0, 2, "0x") == 0) {
        char* end = nullptr;
        const unsigned long value = std::strtoul(name.c_str() + 2, &end, 16);
        key = *end == '\0' ? static_cast<SDL_Keycode>(value) : SDLK_UNKNOWN;
    }
    keycode = key;
    return key != SDLK_UNKNOWN;
}

}  // namespace

Action KeyBindings::Get(std::int32_t keycode) const
{
    const auto found = keys.find(keycode);
    return found == keys.end() ? Action::None : found->second;
}

Action KeyBindings::LookUp(std::int32_t keycode, KeyState state) const
{
    const Action action = Get(keycode);
    return ActsOn(action, state) ? action : Action::None;
}

std::string KeyBindings::Serialise() const
{
    std::string text;
    for (const auto& entry : keys) {
        text += KeyName(entry.first) + "=" + ActionName(entry.second) + "\n";
    }
    return text;
}

KeyBindings KeyBindings::Parse(const std::string& text)
{
    KeyBindings bindings;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (Trimmed(line).empty()) {
            continue;
        }
        // The last '=' splits: the key named "=" is written "==Select".
        const auto split = line.rfind('=');
        std::int32_t keycode = 0;
        Action action = Action::None;
        if (split == std::string::npos || !KeyFromName(Trimmed(line.substr(0, split)), keycode) ||
            !ActionFromName(Trimmed(line.substr(split + 1)), action)) {
            Log("KeyBindings: line %d (\"%s\") names no key and action - left out\n", number, Trimmed(line).c_str());
            continue;
        }
        bindings.Set(keycode, action);
    }
    return bindings;
}

}  // namespace sdl
