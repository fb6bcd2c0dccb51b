// SPDX-License-Identifier: Zlib
#include "events/controller_settings.h"

#include <SDL_gamecontroller.h>

namespace sdl {

// Supplies the default controller tables and holds the one settings object of the process. Both
// tables are built anew at each call and feed the record's member initialisers, so startup and a
// reset arrive at the same values.
std::vector<ControllerBinding> DefaultControllerBindings()
{
    return {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Action::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Action::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Action::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Action::Right},
        {SDL_CONTROLLER_BUTTON_A, Action::Select},
        {SDL_CONTROLLER_BUTTON_B, Action::Back},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Action::PageUp, false, Action::LetterStrip},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Action::PageDown, false, Action::LetterStrip},
        {SDL_CONTROLLER_BUTTON_X, Action::Delete, true},
        {SDL_CONTROLLER_BUTTON_Y, Action::Alternate},
        {SDL_CONTROLLER_BUTTON_START, Action::Submit},
        {SDL_CONTROLLER_BUTTON_BACK, Action::Back},
    };
}

std::vector<ControllerTriggerBinding> DefaultControllerTriggerBindings()
{
    return {
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Action::PreviousLetter},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Action::NextLetter},
    };
}

// Filled during static initialisation, so static initialisers in other source files cannot count
// on it being ready.
ControllerSettingsRecord ControllerSettings;

void ResetControllerSettings()
{
    // Replaces the vectors as well, so a pointer from BindingForButton must not be kept across
    // this call.
    ControllerSettings = ControllerSettingsRecord{};
}

}  // namespace sdl
