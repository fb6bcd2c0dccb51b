// SPDX-License-Identifier: Zlib
#include "events/button_for_action.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <iterator>

#include "events/key_map.h"

namespace sdl {

namespace {

// The keys a prompt names first when several give one action: those of a plain keyboard.
constexpr std::int32_t kPreferredKeys[] = {SDLK_RETURN, SDLK_ESCAPE, SDLK_UP,       SDLK_DOWN,  SDLK_LEFT,
                                           SDLK_RIGHT,  SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_DELETE};

std::size_t Preference(std::int32_t keycode)
{
    const auto* found = std::find(std::begin(kPreferredKeys), std::end(kPreferredKeys), keycode);
    return static_cast<std::size_t>(std::distance(std::begin(kPreferredKeys), found));
}

}  // namespace

std::int32_t KeyForAction(Action action)
{
    std::int32_t best = SDLK_UNKNOWN;
    for (const auto& entry : KeyMap) {
        if (entry.second != action) {
            continue;
        }
        const std::int32_t keycode = entry.first.first;
        // The map is ordered by keycode, so among keys of equal preference the first stays.
        if (best == SDLK_UNKNOWN || Preference(keycode) < Preference(best)) {
            best = keycode;
        }
    }
    return best;
}

}  // namespace sdl
