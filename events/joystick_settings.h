#pragma once
// Which controller input means what. With the defaults no controller input produces an action.

#include <cstdint>
#include <string>
#include <vector>

#include "events/action.h"

namespace sdl {

struct JoystickButtonBinding {
    std::int32_t joystickId = -1;
    std::int32_t button = -1;
    std::string name;  // for display only
    Action action = Action::None;
};

struct JoystickSettingsRecord {
    std::int32_t leftMask = 0;
    std::int32_t rightMask = 0;
    std::int32_t upMask = 0;
    std::int32_t downMask = 0;
    std::int32_t joystickId = -1;
    std::int32_t repeatDelay = 150;
    std::int32_t accelerateAfter = 2000;
    std::int32_t fastRepeatInterval = 50;
    std::vector<JoystickButtonBinding> buttons = {
        {-1, -1, "Select", Action::Select},  {-1, -1, "Back", Action::Back},
        {-1, -1, "Page up", Action::PageUp}, {-1, -1, "Page down", Action::PageDown},
        {-1, -1, "Delete", Action::Delete},
    };
};

extern JoystickSettingsRecord JoystickSettings;

// Puts JoystickSettings back to its defaults (the application does so when it goes).
void ResetJoystickSettings();

}  // namespace sdl
