// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The picture of the button that gives an action, in the glyph family of the device in the
/// player's hands (events/prompt_family.h): a shape drawn from the toolkit's SVG glyphs at the
/// size it is drawn at, so it is crisp at any size, with the letters or the key's name drawn
/// over it by the text path. It follows the family as it changes, asking for a frame only when
/// its picture changes. Colours: the theme's glyph colours (the files' own where unset).

#include <cstdint>
#include <string>

#include "../app/style.h"
#include "../resources/button_glyphs.h"
#include "widget.h"

namespace sdl {

/// Shows the button (or key) that gives an action, as the player's device names it.
class ButtonGlyphWidget : public Widget {
public:
    /// Shows the button of `shown` (none for Action::None).
    explicit ButtonGlyphWidget(Action shown = Action::None);
    /// Stops following the family.
    ~ButtonGlyphWidget() override;
    ButtonGlyphWidget(const ButtonGlyphWidget&) = delete;
    ButtonGlyphWidget& operator=(const ButtonGlyphWidget&) = delete;

    /// Shows the button of another action.
    void SetAction(Action shown);
    /// The action whose button shows.
    Action GetAction() const { return action; }
    /// Shows this picture, whatever the family and the action (a legend of a pad's buttons, a
    /// screen that asks for one button); an empty glyph follows the action again.
    void SetGlyph(const ButtonGlyph& glyph);
    /// The picture shown now: the family in force and the action's button in it.
    ButtonGlyph Glyph() const;
    /// The width the picture takes at `height` pixels (a keycap widens with its key's name).
    std::int32_t GlyphWidth(std::int32_t height) const;

    /// The picture at the widget's height (or, with none, at the label font's line height).
    Size GetNaturalSize() override;
    /// The label font's line height, scaled as the picture is.
    std::int32_t GetPreferredHeight() override;
    /// The shape rasterised at the size it is drawn, then its letters, aligned in the widget.
    void CreateCachedTextures(IRenderer& renderer) override;
    /// A picture is not read out: what it means is said by the words beside it.
    std::string GetAccessibleName() const override { return {}; }

    /// The letters' font; a blank file name takes the theme's default font. Its height is set
    /// by the picture's size.
    FontSpec labelFont;

private:
    void RedrawIfChanged();
    FontSpec LabelFontAt(std::int32_t height) const;

    Action action = Action::None;
    std::int32_t listener = 0;
    ButtonGlyph fixed;  ///< shown instead of the action's button when it has a shape
    ButtonGlyph drawn;  ///< what the cached textures show
};

}  // namespace sdl
