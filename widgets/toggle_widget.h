// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A switch with a caption: "Subtitles      (o  )". Select flips it, Right turns it on and
/// Left off (the "scrollh" sound for a change, "scrollend" when it is already that way), each
/// change calling onChanged; Up and Down are left to the screen. Narration says it as
/// "Subtitles, switch, on" and, when it changes, "on" or "off".
///
/// The knob slides to its side over MotionSettings.focusMs on the animation clock: the state
/// changes at once, only the picture follows, and frames are drawn only while it moves (none
/// with reduced motion, where it jumps).

#include <functional>
#include <string>
#include <vector>

#include "../motion/animated.h"
#include "control_row_widget.h"

namespace sdl {

/// A caption and an on/off switch; Select flips it.
class ToggleWidget : public ControlRowWidget {
public:
    /// Off unless `on`.
    explicit ToggleWidget(const std::string& captionText, bool on = false);

    /// Select flips the switch, Right turns it on, Left turns it off; every other action is left.
    bool HandleAction(Action action) override;
    /// Select to flip it.
    void DescribeActions(std::vector<ActionHint>& hints) const override;

    /// Whether the switch is on.
    bool On() const { return on; }
    /// Sets the switch at once (the knob does not slide); no onChanged and no sound, as for a
    /// program setting it up.
    void SetOn(bool value);

    /// Switch.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Switch; }
    /// "on" or "off".
    std::string GetAccessibleValue() const override { return on ? kOnText : kOffText; }

    /// Told the new state when the user changes it; may be empty.
    std::function<void(bool on)> onChanged;

    static constexpr const char* kOnText = "on";    ///< said for a switch turned on
    static constexpr const char* kOffText = "off";  ///< said for a switch turned off

protected:
    /// The pill, in the accent colour on the knob's way to the on side, and the knob.
    void DrawControl(IRenderer& renderer, const Rect& area) override;
    /// Twice the switch's height.
    float ControlWidth() const override { return SwitchHeight() * 2.0f; }

private:
    float SwitchHeight() const { return size.h * 0.55f; }
    void Change(bool value);
    static Color KnobOnAccent();

    bool on = false;
    Animated<float> knob;  ///< 0 at the off side, 1 at the on side
};

}  // namespace sdl
