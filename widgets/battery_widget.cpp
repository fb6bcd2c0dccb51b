// SPDX-License-Identifier: Zlib
#include "widgets/battery_widget.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "events/event_manager.h"
#include "events/game_controllers.h"

namespace sdl {

namespace {

// Keeps a map from joystick instance id to last known power level, filled by the constructor from
// pads already open and afterwards by Observe from SDL's events. Each event it handles ends in
// Show, which rebuilds the line from the map and asks for a redraw only when the text or the
// visibility differs.
bool IsLow(std::int32_t level)
{
    return level == SDL_JOYSTICK_POWER_LOW || level == SDL_JOYSTICK_POWER_EMPTY;
}

std::string Who(std::int32_t instanceId)
{
    const std::int32_t player = GameControllers::PlayerIndex(instanceId);
    // Player indices count from 0, so index 1 reads "player 2"; a negative index means no player
    // is assigned.
    return player >= 0 ? "player " + std::to_string(player + 1) : "a pad";
}

}  // namespace

BatteryWidget::BatteryWidget()
{
    SetVisible(false);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        Learn(index);
    }
    Show();
    AddLoopService(*this);
}

BatteryWidget::~BatteryWidget()
{
    RemoveLoopService(*this);
}

void BatteryWidget::Learn(std::int32_t deviceIndex)
{
    // The map is keyed by instance id, so the device index is translated first; a negative id
    // marks an index that is not valid.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    SDL_Joystick* pad = id >= 0 ? SDL_JoystickFromInstanceID(id) : nullptr;  // open ones only
    if (pad != nullptr) {
        levels[id] = SDL_JoystickCurrentPowerLevel(pad);
    }
}

void BatteryWidget::Observe(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYBATTERYUPDATED:
        levels[event.jbattery.which] = event.jbattery.level;
        break;
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index, while the battery and removal events carry an instance
        // id that can key the map directly.
        Learn(event.jdevice.which);
        break;
    case SDL_JOYDEVICEREMOVED:
        levels.erase(event.jdevice.which);
        break;
    default:
        return;
    }
    Show();
}

std::int32_t BatteryWidget::Level(std::int32_t instanceId) const
{
    const auto found = levels.find(instanceId);
    return found == levels.end() ? SDL_JOYSTICK_POWER_UNKNOWN : found->second;
}

bool BatteryWidget::AnyLow() const
{
    return std::any_of(levels.begin(), levels.end(), [](const auto& entry) { return IsLow(entry.second); });
}

void BatteryWidget::Show()
{
    std::string low;
    for (const auto& entry : levels) {
        if (IsLow(entry.second)) {
            low += (low.empty() ? "" : ", ") + Who(entry.first);
        }
    }
    const std::string shown = low.empty() ? std::string{} : "Battery low: " + low;
    if (shown == text && visible == !low.empty()) {
        return;
    }
    SetText(shown);
    SetVisible(!low.empty());
    redrawRequested = true;
}

}  // namespace sdl
