// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Which controller input means what. With the defaults no controller input produces an action.

#include <cstdint>
#include <string>
#include <vector>

#include "action.h"

namespace sdl {

/// One button of a raw joystick and the action it gives.
struct JoystickButtonBinding {
    std::int32_t joystickId = -1;  ///< the joystick's instance id; -1 matches none
    std::int32_t button = -1;      ///< SDL's button number; -1 matches none
    std::string name;              ///< for display only
    Action action = Action::None;  ///< what a press gives
};

/// The configuration of raw joysticks; the toolkit reads the one JoystickSettings.
struct JoystickSettingsRecord {
    std::int32_t leftMask = 0;             ///< hat bits that mean Left
    std::int32_t rightMask = 0;            ///< hat bits that mean Right
    std::int32_t upMask = 0;               ///< hat bits that mean Up
    std::int32_t downMask = 0;             ///< hat bits that mean Down
    std::int32_t joystickId = -1;          ///< the joystick whose hat moves the focus; -1 for none
    std::int32_t repeatDelay = 150;        ///< ms between repeats of a held Up or Down
    std::int32_t accelerateAfter = 2000;   ///< ms of holding before the repeat speeds up
    std::int32_t fastRepeatInterval = 50;  ///< ms between repeats once sped up
    /// The buttons that give actions; unbound by default.
    std::vector<JoystickButtonBinding> buttons = {
        {-1, -1, "Select", Action::Select},  {-1, -1, "Back", Action::Back},
        {-1, -1, "Page up", Action::PageUp}, {-1, -1, "Page down", Action::PageDown},
        {-1, -1, "Delete", Action::Delete},
    };
};

/// The settings in force for the whole process.
extern JoystickSettingsRecord JoystickSettings;

/// Puts JoystickSettings back to its defaults (the application does so when it goes).
void ResetJoystickSettings();

}  // namespace sdl
