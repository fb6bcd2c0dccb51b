// SPDX-License-Identifier: Zlib
#include "events/controller_conventions.h"

#include <SDL_hints.h>

namespace sdl {

namespace {

// The position each face button of the table stands for: SDL's names on an Xbox pad.
FaceButtonPosition TablePosition(std::int32_t button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return FaceButtonPosition::South;
    case SDL_CONTROLLER_BUTTON_B:
        return FaceButtonPosition::East;
    case SDL_CONTROLLER_BUTTON_X:
        return FaceButtonPosition::West;
    case SDL_CONTROLLER_BUTTON_Y:
        return FaceButtonPosition::North;
    default:
        return FaceButtonPosition::None;
    }
}

// The inverse of TablePosition, and like it independent of the pad in hand: it yields the button
// the settings table uses for a position, not the one SDL reports for a pad.
SDL_GameControllerButton TableButtonAt(FaceButtonPosition position)
{
    switch (position) {
    case FaceButtonPosition::South:
        return SDL_CONTROLLER_BUTTON_A;
    case FaceButtonPosition::East:
        return SDL_CONTROLLER_BUTTON_B;
    case FaceButtonPosition::West:
        return SDL_CONTROLLER_BUTTON_X;
    case FaceButtonPosition::North:
        return SDL_CONTROLLER_BUTTON_Y;
    case FaceButtonPosition::None:
        break;
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

// Confirming with the east button swaps the bottom and right buttons' bindings; the swap is its
// own inverse.
FaceButtonPosition Confirming(FaceButtonPosition position)
{
    // Every setting but East leaves the table as written. With East, South and East trade places
    // while West and North stay put.
    if (ControllerSettings.confirm != ConfirmButton::East) {
        return position;
    }
    switch (position) {
    case FaceButtonPosition::South:
        return FaceButtonPosition::East;
    case FaceButtonPosition::East:
        return FaceButtonPosition::South;
    default:
        return position;
    }
}

// The table's button that a pad's SDL button gives, and back.
std::int32_t TableButtonFor(std::int32_t button, SDL_GameControllerType type)
{
    const FaceButtonPosition position = PositionOfButton(static_cast<SDL_GameControllerButton>(button), type);
    // Three steps: pad button to position, position through the confirm swap, position to table
    // button. On a Switch Pro with labels on, SDL's A sits east; with confirm South it becomes the
    // table's B (Back by default), with confirm East the table's A (Select). Controls that are not
    // face buttons pass through unchanged.
    return position == FaceButtonPosition::None ? button : TableButtonAt(Confirming(position));
}

// Runs TableButtonFor backwards. The same Confirming call serves both ways because swapping twice
// restores the position: with confirm East, the table's A goes from South to East, which is B on
// an Xbox pad and A on a labelled Nintendo one.
std::int32_t PadButtonFor(std::int32_t tableButton, SDL_GameControllerType type)
{
    const FaceButtonPosition position = TablePosition(tableButton);
    return position == FaceButtonPosition::None ? tableButton : ButtonAtPosition(Confirming(position), type);
}

}  // namespace

bool UsesNintendoLabels(SDL_GameControllerType type)
{
    const bool labelled =
        type == SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO || type == SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR;
    // An unset hint counts as on, in line with SDL's default. The hint is asked for only when the
    // type is one of the two above.
    return labelled && SDL_GetHintBoolean(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, SDL_TRUE) == SDL_TRUE;
}

FaceButtonPosition PositionOfButton(SDL_GameControllerButton button, SDL_GameControllerType type)
{
    // Without Nintendo labels SDL's names already follow the table's layout, so the table's
    // positions apply directly.
    if (!UsesNintendoLabels(type)) {
        return TablePosition(button);
    }
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return FaceButtonPosition::East;
    case SDL_CONTROLLER_BUTTON_B:
        return FaceButtonPosition::South;
    case SDL_CONTROLLER_BUTTON_X:
        return FaceButtonPosition::North;
    case SDL_CONTROLLER_BUTTON_Y:
        return FaceButtonPosition::West;
    default:
        return FaceButtonPosition::None;
    }
}

SDL_GameControllerButton ButtonAtPosition(FaceButtonPosition position, SDL_GameControllerType type)
{
    // Searches through PositionOfButton instead of holding a second layout, so the two functions
    // stay inverses when a layout changes. On a labelled pad South finds B; on other pads it finds
    // A.
    for (const SDL_GameControllerButton button :
         {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y}) {
        if (position != FaceButtonPosition::None && PositionOfButton(button, type) == position) {
            return button;
        }
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

const char* FaceButtonPositionWord(FaceButtonPosition position)
{
    // The words are string literals, so callers may keep the pointer and must not free it. None,
    // and a value outside the enum, reach the empty string at the end.
    switch (position) {
    case FaceButtonPosition::South:
        return "south";
    case FaceButtonPosition::East:
        return "east";
    case FaceButtonPosition::West:
        return "west";
    case FaceButtonPosition::North:
        return "north";
    case FaceButtonPosition::None:
        break;
    }
    return "";
}

// The result points into the ControllerSettings.buttons vector: it is not owned by the caller and
// stops being valid once that vector is replaced or reallocated.
const ControllerBinding* BindingForButton(std::int32_t button, SDL_GameControllerType type)
{
    const std::int32_t tableButton = TableButtonFor(button, type);
    // Table order matters here: the first row for a button wins, and later rows for the same
    // button are never returned.
    for (const ControllerBinding& binding : ControllerSettings.buttons) {
        if (binding.button == tableButton) {
            return &binding;
        }
    }
    return nullptr;
}

Action ActionForButton(SDL_GameControllerButton button, SDL_GameControllerType type)
{
    const ControllerBinding* binding = BindingForButton(button, type);
    // A button without a binding and a button bound to Action::None look the same to the caller.
    return binding != nullptr ? binding->action : Action::None;
}

SDL_GameControllerButton ButtonForAction(Action action, SDL_GameControllerType type)
{
    // Without this early return, a row bound to Action::None could be offered as a button to
    // press.
    if (action == Action::None) {
        return SDL_CONTROLLER_BUTTON_INVALID;
    }
    for (const ControllerBinding& binding : ControllerSettings.buttons) {
        if (binding.action != action) {
            continue;
        }
        // A row left at the default button of -1 passes through unchanged, since it is no face
        // button, and the range check below then rejects it.
        const std::int32_t button = PadButtonFor(binding.button, type);
        // The first binding whose button the pad reaches: a table may name a button twice, and
        // only the first binding of a button counts when dispatching.
        if (button > SDL_CONTROLLER_BUTTON_INVALID && button < SDL_CONTROLLER_BUTTON_MAX &&
            BindingForButton(button, type) == &binding) {
            return static_cast<SDL_GameControllerButton>(button);
        }
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

// Needs no check for a missing button: SDL_CONTROLLER_BUTTON_INVALID, like a d-pad direction or a
// shoulder, falls to the default case of the position lookup and gives None.
FaceButtonPosition PositionForAction(Action action, SDL_GameControllerType type)
{
    return PositionOfButton(ButtonForAction(action, type), type);
}

}  // namespace sdl
