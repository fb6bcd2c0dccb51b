// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A stepper: a caption and "‹ value ›" at the right, the value's text made by the formatter
/// ("3 players", "Hard"). Left and Right step the value (RangeWidget: faster while held); Up
/// and Down are left to the screen. The arrow towards an end the value has reached is left
/// out, so the row shows which ways it can still go; in the TV look the value sits on a chip.
///
/// @code
///   auto& players = screen.Add<sdl::StepperWidget>("Players", 1, 4, 2);
///   players.formatter = [](double n) { return std::to_string(static_cast<int>(n)) + " players"; };
/// @endcode

#include <string>

#include "range_widget.h"

namespace sdl {

/// A value between two arrows; Left and Right step it.
class StepperWidget : public RangeWidget {
public:
    /// See RangeWidget; a step of 1 unless given.
    StepperWidget(const std::string& captionText, double minimumValue, double maximumValue, double value,
                  double stepSize = 1.0);

    /// Stepper.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Stepper; }
    /// The caption, then the arrows and the value centred between them.
    void CreateCachedTextures(IRenderer& renderer) override;

    static constexpr const char* kLeftArrow = "\u2039";   ///< "‹", before the value
    static constexpr const char* kRightArrow = "\u203A";  ///< "›", after it

protected:
    /// The chip behind the value, in the TV look.
    void DrawControl(IRenderer& renderer, const Rect& area) override;
    /// The arrows and the widest value the range shows.
    float ControlWidth() const override;

private:
    float ArrowWidth() const;
    /// The widest text among the values a press can reach (the ends and, for a range of up to
    /// 100 steps, each step between), measured when the textures are made.
    float WidestValue() const;

    mutable float measuredWidth = -1.0f;  ///< ControlWidth, measured when the textures are made
};

}  // namespace sdl
