// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A slider: a caption, a track filled up to a knob, and the value's text at its right end.
/// Left and Right move the value (RangeWidget: by a step, faster while held); Up and Down are
/// left to the screen. The filled part and the knob take the theme's accent (its focus ring's
/// colour), the rest of the track the theme's chip colour; in the TV look they are rounded.
///
/// @code
///   auto& volume = screen.Add<sdl::SliderWidget>("Volume", 0, 100, 70, 5);
///   volume.onChanged = [](double value) { SetVolume(static_cast<int>(value)); };
/// @endcode

#include <string>

#include "range_widget.h"

namespace sdl {

/// A value on a track with a knob; Left and Right move it.
class SliderWidget : public RangeWidget {
public:
    /// See RangeWidget; a step of 1 unless given.
    SliderWidget(const std::string& captionText, double minimumValue, double maximumValue, double value,
                 double stepSize = 1.0);

    /// Slider.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Slider; }
    /// The caption, then the value's text at the control's right end.
    void CreateCachedTextures(IRenderer& renderer) override;

    /// Share of the row's width the track and the value take.
    float controlShare = 0.55f;

protected:
    /// The track, its filled part and the knob.
    void DrawControl(IRenderer& renderer, const Rect& area) override;
    /// controlShare of the row.
    float ControlWidth() const override { return size.w * controlShare; }

private:
    /// The room kept at the right for the value's text: the widest of the range's ends.
    float ValueRoom() const;

    mutable float valueRoom = -1.0f;  ///< measured when the textures are made
};

}  // namespace sdl
