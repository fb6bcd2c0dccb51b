// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Which button or key gives an action now: the reverse of the controller's button table
/// (ControllerSettings.buttons) and of the key map, for prompts that show the player what to
/// press. Each lookup is one function, so that a change of which button gives an action
/// changes every prompt with it.

#include <cstdint>

#include "action.h"

namespace sdl {

/// The standard controller button (an SDL_GameControllerButton) that gives `action`: the
/// first binding for it in ControllerSettings.buttons; -1 when no button gives it.
std::int32_t ButtonForAction(Action action);

/// The key (an SDL keycode) that gives `action` in the key map: Return, Escape, the arrows,
/// Page Up / Down and Delete before any other key for the same action, then the lowest
/// keycode; 0 (SDLK_UNKNOWN) when no key gives it.
std::int32_t KeyForAction(Action action);

}  // namespace sdl
