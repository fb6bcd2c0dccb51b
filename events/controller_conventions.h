// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Where each face button sits on the pad in hand, and so which button gives which action.
///
/// SDL names the four face buttons A, B, X and Y. For Xbox-style and PlayStation pads (and
/// every other type) they are the bottom, right, left and top buttons. A Nintendo pad (Switch
/// Pro, a pair of Joy-Cons) prints A on the right, B at the bottom, X at the top and Y on the
/// left; with SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS on (SDL's default) SDL names its
/// buttons by those labels, so its SDL_CONTROLLER_BUTTON_A is the right button; with the hint
/// off SDL names them by position, as on an Xbox pad. A single Joy-Con, held sideways, is
/// named by position.
///
/// ControllerSettings.buttons names face buttons by position (A the bottom one, B the right
/// one, X the left one, Y the top one), so a table means the same buttons under the player's
/// thumb on every pad; ControllerSettings.confirm then swaps the bottom and right buttons'
/// bindings when it is East. With the defaults, an Xbox or PlayStation pad behaves exactly as
/// the table reads.
///
/// The hint is read at each call; SDL itself takes it when a pad's mapping is made, so a
/// program sets it before SDL starts.

#include <SDL_gamecontroller.h>

#include <cstdint>

#include "action.h"
#include "controller_settings.h"

namespace sdl {

/// Where a face button sits on the pad; None for every other control.
enum class FaceButtonPosition : std::int32_t {
    None = 0,
    South = 1,  ///< the bottom face button
    East = 2,   ///< the right face button
    West = 3,   ///< the left face button
    North = 4,  ///< the top face button
};

/// True when SDL names this type of pad's face buttons by their Nintendo labels now (a Switch
/// Pro or a Joy-Con pair with the labels hint on).
bool UsesNintendoLabels(SDL_GameControllerType type);

/// Where the SDL button sits on this type of pad; None when it is no face button.
FaceButtonPosition PositionOfButton(SDL_GameControllerButton button, SDL_GameControllerType type);

/// The SDL button that sits at `position` on this type of pad; SDL_CONTROLLER_BUTTON_INVALID
/// for None.
SDL_GameControllerButton ButtonAtPosition(FaceButtonPosition position, SDL_GameControllerType type);

/// The word for a position in prompts and narration: "south", "east", "west", "north"; empty
/// for None.
const char* FaceButtonPositionWord(FaceButtonPosition position);

/// The binding of ControllerSettings.buttons that an SDL button of this type of pad gives, with
/// ControllerSettings.confirm applied; null when the button gives nothing. This is the lookup
/// the toolkit dispatches pad buttons with.
const ControllerBinding* BindingForButton(std::int32_t button, SDL_GameControllerType type);

/// The action an SDL button of this type of pad gives now; Action::None when it gives nothing.
Action ActionForButton(SDL_GameControllerButton button, SDL_GameControllerType type);

/// The SDL button of this type of pad that gives `action` now (the first binding for it in
/// ControllerSettings.buttons, with ControllerSettings.confirm applied), for prompts that show
/// the player what to press; SDL_CONTROLLER_BUTTON_INVALID when no button gives it.
SDL_GameControllerButton ButtonForAction(Action action, SDL_GameControllerType type);

/// Where the button that gives `action` sits on this type of pad (the words of a neutral
/// prompt: "press south"); None when no face button gives it.
FaceButtonPosition PositionForAction(Action action, SDL_GameControllerType type);

}  // namespace sdl
