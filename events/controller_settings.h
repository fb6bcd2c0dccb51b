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

/// One standard controller button and the action it gives.
struct ControllerBinding {
    std::int32_t button = -1;      ///< an SDL_GameControllerButton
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

/// The standard layout: d-pad directions, A Select, B Back, shoulders PageUp and PageDown,
/// X Delete (repeating while held), Y Alternate, Start Submit (Select where nothing takes it),
/// Back (the "view" button) Back. Held, the shoulders also give LetterStrip.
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
    /// How long a button must be held for its heldAction (ControllerBinding), on the loop's
    /// animation clock.
    std::int32_t longPressMs = 500;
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
