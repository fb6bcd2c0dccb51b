// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Which key gives an action now: the reverse of the key map, for prompts that show the player
/// what to press. The pad's side is ButtonForAction in controller_conventions.h, the lookup pad
/// buttons are dispatched with, so a prompt always names the button that acts.

#include <cstdint>

#include "action.h"

namespace sdl {

/// The key (an SDL keycode) that gives `action` in the key map: Return, Escape, the arrows,
/// Page Up / Down and Delete before any other key for the same action, then the lowest
/// keycode; 0 (SDLK_UNKNOWN) when no key gives it.
std::int32_t KeyForAction(Action action);

}  // namespace sdl
