// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// How game controllers (pads SDL knows the layout of) drive the toolkit with no configuration:
/// which standard button gives which action, whether the left stick moves, and where a mappings
/// file for unknown pads is looked for. Change it in code before constructing the application;
/// the application puts it back to these defaults when it goes.

#include <cstdint>
#include <string>
#include <vector>

#include "action.h"

namespace sdl {

/// Which face button confirms (gives Select); the one beside it, south or east, cancels (gives
/// Back). South is the convention of Xbox and PlayStation pads, east the Nintendo one.
enum class ConfirmButton : std::int32_t {
    South = 0,  ///< the bottom face button confirms, the right one cancels
    East = 1,   ///< the right face button confirms, the bottom one cancels
};

/// One standard controller button and the action it gives.
struct ControllerBinding {
    /// An SDL_GameControllerButton; the face buttons A, B, X and Y stand for the bottom, right,
    /// left and top positions, whatever the pad prints on them (events/controller_conventions.h).
    std::int32_t button = -1;
    Action action = Action::None;  ///< what a press gives
    /// Held, the action repeats with the directions' timing (a keyboard's backspace);
    /// directions always repeat.
    bool repeats = false;
    /// Held for ControllerSettings.longPressMs, the button gives this action too (after its
    /// own, which came at the press); None: a long press is a press.
    Action heldAction = Action::None;
};

/// A trigger (an analogue axis that rests at 0) and the action a pull past its threshold gives,
/// once per pull: it acts again only after going back to the threshold or below.
struct ControllerTriggerBinding {
    std::int32_t axis = -1;          ///< an SDL_GameControllerAxis: the left or right trigger
    Action action = Action::None;    ///< what a pull gives
    std::int32_t threshold = 16000;  ///< travel (of 32767) a pull must pass
};

/// The standard layout: d-pad directions, A (the bottom face button) Select, B (the right one)
/// Back, shoulders PageUp and PageDown, X (the left one) Delete (repeating while held), Y (the
/// top one) Alternate, Start Submit (Select where nothing takes it), Back (the "view" button)
/// Back. ControllerSettings.confirm = East swaps the bottom and right buttons. Held, the
/// shoulders also give LetterStrip.
std::vector<ControllerBinding> DefaultControllerBindings();
/// The triggers: the left one PreviousLetter, the right one NextLetter.
std::vector<ControllerTriggerBinding> DefaultControllerTriggerBindings();

/// The configuration of game controllers; the toolkit reads the one ControllerSettings.
struct ControllerSettingsRecord {
    bool enabled = true;  ///< false leaves every game controller unopened
    std::vector<ControllerBinding> buttons =
        DefaultControllerBindings();    ///< the buttons that give actions; others are ignored
    bool leftStickMoves = true;         ///< the left stick moves the focus like the d-pad
    std::int32_t stickDeadZone = 8000;  ///< stick travel (of 32767) ignored around the centre
    /// Where "gamecontrollerdb.txt" is looked for when the application starts.
    std::vector<std::string> mappingSearchPaths = {"."};
    /// The loop sleeps while joysticks are open, updating them only when a device has input
    /// (see events/joystick_wake.h). False leaves SDL to poll them about 1000 times a second.
    bool waitOnDevices = true;
    /// Which face button gives Select and which gives Back, on every pad (by its position;
    /// events/controller_conventions.h). South keeps the table as it is.
    ConfirmButton confirm = ConfirmButton::South;
    /// How long a button is held for a long press, on the loop's clock: Select (Return, or the
    /// pad's confirm button) gives Menu instead where the focused widget takes Menu
    /// (events/long_press.h), and a binding's heldAction comes (ControllerBinding).
    std::int32_t longPressMs = 500;
    /// Only the pad of player 1 (player index 0) moves through the menus and acts; the other
    /// pads' buttons and sticks are ignored. Off: every pad drives them.
    bool firstPlayerOnly = false;
    /// The light colour (0xRRGGBB) of each player's pad where it has a colour light, by player
    /// index; players beyond the list take its colours again from the start.
    std::vector<std::uint32_t> playerLightColors = {0x2060FF, 0xFF3030, 0x30D040, 0xFF40C0};
    /// The triggers that give actions; a trigger not listed does nothing.
    std::vector<ControllerTriggerBinding> triggers = DefaultControllerTriggerBindings();
};

/// The settings in force for the whole process.
extern ControllerSettingsRecord ControllerSettings;

/// Puts ControllerSettings back to its defaults (the application does so when it goes).
void ResetControllerSettings();

/// The mappings file looked for in each of ControllerSettings.mappingSearchPaths.
constexpr const char* kControllerMappingsFile = "gamecontrollerdb.txt";

}  // namespace sdl
