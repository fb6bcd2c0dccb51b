// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// How far some work has come, as a bar with rounded ends: a track across the widget and a fill
/// from its left end to the value (0 to 1). The colours are the theme's, read at each frame: the
/// track is the chip colour, the fill the focus ring's accent. A new value shows at once in the
/// program's eyes (Value); the fill glides there over animateMs on the animation clock, so the
/// bar draws frames only while the fill moves and none once it is there (at once with reduced
/// motion). Work whose end cannot be told has no value: show a BusyIndicatorWidget instead.
///
/// Narration says the value as a percentage ("40 percent") when the bar is focused (it is not
/// focusable by default: see focusable) or when the program asks (Announce).

#include <cstdint>
#include <string>

#include "../motion/animated.h"
#include "widget.h"

namespace sdl {

/// A bar showing a value from 0 to 1, with rounded ends, that glides to a new value.
class ProgressBarWidget : public Widget {
public:
    /// Empty (value 0).
    ProgressBarWidget() = default;

    /// Keeps the value (clamped to 0..1; not a number counts as 0) and moves the fill to it.
    void SetValue(float newValue);
    /// The value last set: what the bar is going to.
    float Value() const { return fill.Target(); }
    /// Posts the value for narration ("Copying, 40 percent"), for a program that tells it on request.
    void Announce() const;

    /// While focusable is set.
    bool IsFocusable() override { return focusable; }
    /// The track, then the fill where it is now on the animation clock.
    void Draw(IRenderer& renderer) override;
    /// The value as a percentage: "40 percent".
    std::string GetAccessibleValue() const override;
    /// The bar's height at the TV look's scale (12 layout units), or 12 pixels.
    std::int32_t GetPreferredHeight() override;

    /// "40 percent" for 0.4: rounded to the nearest whole percent.
    static std::string PercentText(float value);

    bool focusable = false;        ///< whether focus moves stop on the bar
    std::int32_t animateMs = 150;  ///< the fill's glide to a new value; 0 jumps

private:
    Animated<float> fill{0.0f};
};

}  // namespace sdl
