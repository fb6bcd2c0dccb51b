// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Base of the slider and the stepper: a number between `minimum` and `maximum` that Left and
/// Right move by `step` (the "scrollh" feedback sound; "scrollend" at either end, where the
/// value stays), calling onChanged with the new value. Up and Down are left to the screen, so
/// the focus moves between rows.
///
/// Held, the direction arrives as repeated actions (a key's auto-repeat, the pad's repeat,
/// events/direction_repeater.h); the row tells a hold from presses by their times on the
/// animation clock, as fast travel does: a step within two base repeats
/// (2 x JoystickSettings.repeatDelay) of the one before in the same direction belongs to the
/// same hold. Once a hold has lasted `accelerateAfterMs`, each step moves `fastStepFactor`
/// steps, so a long range is crossed in a few seconds; letting go (a pause longer than the
/// gap) or turning back starts at one step again. A step never passes an end: the value stops
/// on it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../events/loop_services.h"
#include "control_row_widget.h"

namespace sdl {

/// A number in a range that Left and Right step, faster while held.
class RangeWidget : public ControlRowWidget {
public:
    /// The value is clamped to the range; a range given backwards is put the right way round.
    RangeWidget(const std::string& captionText, double minimumValue, double maximumValue, double value,
                double stepSize);

    /// Left and Right step the value, with sound and onChanged; every other action is left.
    bool HandleAction(Action action) override;
    /// Right (and Left) to change the value.
    void DescribeActions(std::vector<ActionHint>& hints) const override;

    /// The value now.
    double Value() const { return current; }
    /// Clamped to the range; no onChanged and no sound, as for a program setting it up.
    void SetValue(double value);
    /// The smallest value.
    double Minimum() const { return minimum; }
    /// The largest value.
    double Maximum() const { return maximum; }
    /// How far one press moves the value.
    double Step() const { return step; }
    /// The value as shown and spoken: the formatter's text, else the number ("70", "0.5").
    std::string FormattedValue(double value) const;

    /// The value and the top of the range, "70 of 100"; with a formatter, its text alone.
    std::string GetAccessibleValue() const override;

    /// Told the new value when the user changes it; may be empty.
    std::function<void(double value)> onChanged;
    /// Turns a value into its text ("70 %", "Hard"); empty: the number itself.
    std::function<std::string(double value)> formatter;
    std::int32_t accelerateAfterMs = 1000;  ///< holding this long makes each step bigger
    double fastStepFactor = 5.0;            ///< steps moved at once after accelerateAfterMs

protected:
    /// Where the value lies in the range, 0 at the minimum and 1 at the maximum.
    float Fraction() const;
    /// The value changed: the textures that show it are made again.
    virtual void OnValueChanged() { cachedTextures.clear(); }

private:
    double StepNow(Action direction);

    double minimum;
    double maximum;
    double current;
    double step;
    Action lastDirection = Action::None;
    LoopClock::time_point lastStepAt;
    LoopClock::time_point holdStartedAt;
};

}  // namespace sdl
