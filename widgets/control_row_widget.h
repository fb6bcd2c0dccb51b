// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Base of the rows that hold one control beside a caption: "Volume   ----o---  70". The
/// caption sits at the left, the control at the right in the room the derived widget asks for
/// (ControlWidth); the focus look is the theme's fill and ring round the whole row, and texts
/// are drawn in the theme's focused text colour while the row has the focus. Colours are read
/// from the theme when drawn, so a theme switched while the row shows restyles it.

#include <algorithm>
#include <cstdint>
#include <string>

#include "widget.h"

namespace sdl {

/// A caption at the left and a control at the right, with the row's focus look.
class ControlRowWidget : public Widget {
public:
    /// The caption's font is the theme's default font as it is at this moment.
    explicit ControlRowWidget(const std::string& captionText);

    /// Always: the row is there to be changed.
    bool IsFocusable() override { return true; }
    /// One and a half times the font's height, as a label's.
    std::int32_t GetPreferredHeight() override;
    /// The focus fill, the control's shapes, the texts, then the focus ring while focused.
    void Draw(IRenderer& renderer) override;
    /// The focus fill under the content, the focus ring over it.
    void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer) override;
    /// The caption at the left, shortened to leave the control its room.
    void CreateCachedTextures(IRenderer& renderer) override;
    /// Takes the new theme's font where it kept the one it was given (RestyleThemeFont).
    void OnThemeChanged(const Theme& previous) override;

    /// The text at the left.
    const std::string& Caption() const { return caption; }
    /// The program's name for it, else the caption.
    std::string GetAccessibleName() const override { return accessibleName.empty() ? caption : accessibleName; }

    FontSpec font;          ///< of the caption and of the control's texts
    float padding = 12.0f;  ///< at the row's ends, and between the caption and the control

protected:
    /// The theme's focus fill.
    void DrawFocusBackground(IRenderer& renderer) override;
    /// Draws the control's shapes into `area` (window coordinates: ControlArea), under the
    /// row's texts.
    virtual void DrawControl(IRenderer& renderer, const Rect& area) = 0;
    /// The width the control takes at the right, in pixels, for a row of this size.
    virtual float ControlWidth() const = 0;
    /// The control's left edge relative to the row, for placing its texts.
    float ControlLeft() const
    {
        return size.w - padding - std::min(ControlWidth(), std::max(0.0f, size.w - 2.0f * padding));
    }
    /// Where the control goes, in window coordinates: the right part of the row.
    Rect ControlArea() const;
    /// The colour texts are drawn in now: the theme's focused text colour while focused.
    Color TextColor() const;
    /// A text in the row's font and TextColor, owned by the caller; null for an empty text.
    ITexture* MakeText(IRenderer& renderer, const std::string& text) const;
    /// The colour of the control's accent (a slider's filled track, a switch turned on).
    static Color AccentColor();
    /// The colour of the control's unfilled parts (a slider's empty track, a switch turned off).
    static Color TrackColor();
    /// The radius that rounds a shape `height` high into a pill in the TV look; square (0) in
    /// the plain look.
    static float PillRadius(float height);

private:
    FontSpec FontWithColor() const;

    std::string caption;
    bool texturesFocused = false;  ///< the colour the caption's texture was made in
};

}  // namespace sdl
