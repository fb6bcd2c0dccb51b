// SPDX-License-Identifier: Zlib
#include "widgets/range_widget.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "events/joystick_settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "motion/animation_clock.h"

namespace sdl {

// Steps a clamped number on Left and Right, telling a hold from separate presses by the time
// between steps. HandleAction takes the distance from StepNow, clamps the target and stores it
// before the refresh, the sound and onChanged, so a callback already sees the new value. SetValue
// shares only the clamp, store and refresh.
RangeWidget::RangeWidget(const std::string& captionText, double minimumValue, double maximumValue, double value,
                         double stepSize)
    : ControlRowWidget(captionText),
      minimum(std::min(minimumValue, maximumValue)),
      maximum(std::max(minimumValue, maximumValue)),
      current(std::clamp(value, minimum, maximum)),
      step(stepSize > 0.0 ? stepSize : 1.0)
{
}

void RangeWidget::SetValue(double value)
{
    const double clamped = std::clamp(value, minimum, maximum);
    if (clamped != current) {
        current = clamped;
        OnValueChanged();
    }
}

void RangeWidget::DescribeActions(std::vector<ActionHint>& hints) const
{
    if (maximum > minimum) {
        hints.push_back(ActionHint{Action::Right, "Change"});
    }
}

bool RangeWidget::HandleAction(Action action)
{
    if (action != Action::Left && action != Action::Right) {
        return false;
    }
    // Called even when the value cannot move, so pushing against an end still keeps the hold's
    // times going.
    const double moved = StepNow(action);
    const double target = std::clamp(current + (action == Action::Right ? moved : -moved), minimum, maximum);
    // Compared after clamping, so a short last step still counts: with step 10 and maximum 100, 95
    // moves to 100, and only the next Right signals the end.
    if (target == current) {
        UserFeedbackManager::Signal(kEndOfListEvent);
        return true;
    }
    current = target;
    OnValueChanged();
    UserFeedbackManager::Signal(kHorizontalScrollEvent);
    if (onChanged) {
        onChanged(current);
    }
    return true;
}

// The hold rule of the file's comment, on the animation clock (a test's clock in tests).
double RangeWidget::StepNow(Action direction)
{
    const LoopClock::time_point now = AnimationClock::Instance().Now();
    const auto gap = 2 * std::chrono::milliseconds(JoystickSettings.repeatDelay);
    // The initial direction, None, matches neither Left nor Right, so the first step starts a hold
    // without relying on the unset times.
    const bool held = direction == lastDirection && now >= lastStepAt && now - lastStepAt <= gap;
    if (!held) {
        holdStartedAt = now;
    }
    lastDirection = direction;
    lastStepAt = now;
    const bool fast = now - holdStartedAt >= std::chrono::milliseconds(accelerateAfterMs);
    // A factor below 1 counts as 1, so holding never slows the steps.
    return fast ? step * std::max(1.0, fastStepFactor) : step;
}

float RangeWidget::Fraction() const
{
    // A range of a single value gives 0 instead of dividing by zero.
    return maximum > minimum ? static_cast<float>((current - minimum) / (maximum - minimum)) : 0.0f;
}

std::string RangeWidget::FormattedValue(double value) const
{
    if (formatter) {
        return formatter(value);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string RangeWidget::GetAccessibleValue() const
{
    if (formatter) {
        return formatter(current);  // the program's words ("Hard", "3 players") say it all
    }
    return FormattedValue(current) + " of " + FormattedValue(maximum);
}

}  // namespace sdl
