// SPDX-License-Identifier: Zlib
#include "widgets/toggle_widget.h"

#include <chrono>

#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "motion/motion_settings.h"
#include "render/irenderer.h"

namespace sdl {

ToggleWidget::ToggleWidget(const std::string& captionText, bool isOn)
    : ControlRowWidget(captionText), on(isOn), knob(isOn ? 1.0f : 0.0f)
{
}

void ToggleWidget::SetOn(bool value)
{
    on = value;
    knob.Set(on ? 1.0f : 0.0f);
}

void ToggleWidget::DescribeActions(std::vector<ActionHint>& hints) const
{
    hints.push_back(ActionHint{Action::Select, "Switch"});
}

bool ToggleWidget::HandleAction(Action action)
{
    switch (action) {
    case Action::Select:
        Change(!on);
        return true;
    case Action::Left:
    case Action::Right:
        if (on == (action == Action::Right)) {
            UserFeedbackManager::Signal(kEndOfListEvent);
        } else {
            Change(!on);
        }
        return true;
    default:
        return false;
    }
}

void ToggleWidget::Change(bool value)
{
    on = value;
    knob.AnimateTo(on ? 1.0f : 0.0f, std::chrono::milliseconds(MotionSettings.focusMs));
    UserFeedbackManager::Signal(kHorizontalScrollEvent);
    if (onChanged) {
        onChanged(on);
    }
}

// On the accent the knob takes the backdrop's colour (black without one): the accent is the
// focus ring's colour, chosen to stand out against the backdrop, so the knob stands out on it.
Color ToggleWidget::KnobOnAccent()
{
    const Color backdrop = Settings.theme.backdropTop;
    return (AlphaOf(backdrop) != 0 ? backdrop : 0u) | 0xff000000;
}

// The pill's colour follows the knob: the track's colour at the off side, the accent past the
// middle, so a flip reads at once on a television across a room.
void ToggleWidget::DrawControl(IRenderer& renderer, const Rect& area)
{
    const float height = SwitchHeight();
    const float width = height * 2.0f;
    if (area.w + 0.5f < width) {
        return;  // a row too narrow for the switch (half a pixel is the control area's rounding)
    }
    const Rect pill{area.x + area.w - width, area.y + (area.h - height) * 0.5f, width, height};
    const float at = knob.Value();
    renderer.FillRoundedRect(pill, PillRadius(height), at >= 0.5f ? AccentColor() : TrackColor());
    const float inset = height * 0.15f;
    const float diameter = height - 2.0f * inset;
    const Rect disc{pill.x + inset + (width - height) * at, pill.y + inset, diameter, diameter};
    renderer.FillRoundedRect(disc, PillRadius(diameter), at >= 0.5f ? KnobOnAccent() : TextColor() | 0xff000000);
}

}  // namespace sdl
