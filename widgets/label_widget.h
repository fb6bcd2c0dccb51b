// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// One line of text, rendered once into a texture and shortened (never wrapped) to fit.

#include <cstdint>
#include <string>

#include "marquee.h"
#include "widget.h"

namespace sdl {

/// One line of text, rendered once into a texture and shortened (never wrapped) to fit.
class LabelWidget : public Widget {
public:
    /// Takes its font from the theme as it is at this moment.
    LabelWidget();

    /// One and a half times the font's height, room for the line and its spacing.
    std::int32_t GetPreferredHeight() override;
    void CreateCachedTextures(IRenderer& renderer) override;

    /// Stores the text and drops the texture, also when the text is unchanged.
    void SetText(const std::string& newText);
    /// The width left for the text between the insets, truncated toward zero.
    std::int32_t MaximumTextWidth() const;
    /// The text's whole width with the insets, and the preferred height: the size a box gives
    /// a label that was given none. Measured again only when the text or the font changed.
    Size GetNaturalSize() override;
    /// The program's name for it, else its text.
    std::string GetAccessibleName() const override { return accessibleName.empty() ? text : accessibleName; }
    /// Label; a button says Button.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Label; }

    std::string text;  ///< what it shows; change it with SetText so the texture is made again
    /// Font, insets and the ellipsis choice; the alignment words here are read once, when made.
    TextStyle textStyle{FontSpec{}, "", "", Insets{}};

    /// On: while the label has the focus, a text that does not fit scrolls to its end and back
    /// after a pause (widgets/marquee.h), for labels that take the focus and draw with
    /// DrawText (buttons). Off (the default): the text is always drawn as fitted.
    void SetScrollWhenFocused(bool on) { scrollWhenFocused = on; }
    /// Lets go of the cached textures and of the scrolled text's.
    void ReleaseCachedTextures() override;
    /// Takes the new theme's font where the label kept the one it was given (RestyleThemeFont).
    void OnThemeChanged(const Theme& previous) override;

protected:
    /// Draws the text: the cached textures at their offsets, or, while it scrolls, the whole
    /// text clipped to the room between the insets, in `color` (the colour the cached texture
    /// was rendered in).
    void DrawText(IRenderer& renderer, Color color);

private:
    /// What was asked when not even one character fitted (nothing to draw), else empty.
    std::string nothingFits;
    /// What the natural width was last measured for: the text, the font file, height and outline.
    struct Measured {
        std::string text;
        std::string fontFile;
        std::int32_t height = 0;
        std::int32_t outline = 0;
        bool bold = false;
        std::int32_t weight = 0;
        std::int32_t width = -1;  ///< -1: not measured yet
    };
    Measured measured;
    bool scrollWhenFocused = false;
    Marquee marquee;
};

}  // namespace sdl
