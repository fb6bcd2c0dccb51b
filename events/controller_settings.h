#pragma once
// How game controllers (pads SDL knows the layout of) drive the toolkit with no configuration:
// which standard button gives which action, whether the left stick moves, and where a mappings
// file for unknown pads is looked for. Change it in code before constructing the application;
// the application puts it back to these defaults when it goes.

#include <cstdint>
#include <string>
#include <vector>

#include "events/action.h"

namespace sdl {

struct ControllerBinding {
    std::int32_t button = -1;  // an SDL_GameControllerButton
    Action action = Action::None;
};

// The standard layout: d-pad directions, A Select, B Back, shoulders PageUp and PageDown,
// X Delete, Start Select, Back (the "view" button) Back.
std::vector<ControllerBinding> DefaultControllerBindings();

struct ControllerSettingsRecord {
    bool enabled = true;
    std::vector<ControllerBinding> buttons = DefaultControllerBindings();
    bool leftStickMoves = true;
    std::int32_t stickDeadZone = 8000;
    // Where "gamecontrollerdb.txt" is looked for when the application starts.
    std::vector<std::string> mappingSearchPaths = {"."};
    // The loop sleeps while joysticks are open, updating them only when a device has input
    // (see events/joystick_wake.h). False leaves SDL to poll them about 1000 times a second.
    bool waitOnDevices = true;
};

extern ControllerSettingsRecord ControllerSettings;

void ResetControllerSettings();

constexpr const char* kControllerMappingsFile = "gamecontrollerdb.txt";

}  // namespace sdl
