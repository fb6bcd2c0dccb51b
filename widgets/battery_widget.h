// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A small line that shows while a pad's battery is low ("Battery low: player 2") and is
/// hidden otherwise. It learns the levels from SDL's own events, with no polling of its own:
/// a pad's level when the pad is plugged in (SDL_JoystickCurrentPowerLevel, once the toolkit
/// opened it) and each SDL_JOYBATTERYUPDATED SDL sends when a level changes; a pad pulled out
/// is forgotten. It watches the loop's events as a loop service with no time, from its
/// construction to its destruction. Low is SDL's low or empty level (at most about 20%).

#include <cstdint>
#include <map>

#include "../events/loop_services.h"
#include "label_widget.h"

namespace sdl {

/// Shows which players' pads have a low battery; hidden while none has.
class BatteryWidget : public LabelWidget, public ILoopService {
public:
    /// Reads the levels of the pads open now and watches the loop's events from now on.
    BatteryWidget();
    ~BatteryWidget() override;
    BatteryWidget(const BatteryWidget&) = delete;
    BatteryWidget& operator=(const BatteryWidget&) = delete;

    /// A pad plugged in or pulled out, or a battery level SDL sends.
    void Observe(const SDL_Event& event) override;
    /// The level last known for a pad (an SDL_JoystickPowerLevel value; unknown is -1).
    std::int32_t Level(std::int32_t instanceId) const;
    /// Whether some pad's battery is low now (the widget shows).
    bool AnyLow() const;

private:
    void Learn(std::int32_t deviceIndex);
    void Show();

    std::map<std::int32_t, std::int32_t> levels;  ///< by instance id
};

}  // namespace sdl
