// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Text in several lines: broken where the Unicode line-breaking algorithm allows (newlines
/// always), in any script and direction, with the labels' fonts, fallback fonts and shaping.
/// Each line is rendered once into a texture of its own, made again only when the text, the
/// width or the font change. Lines follow each other at the font's line skip; `lineAlignment`
/// places each line across the width (Start: left in a left-to-right paragraph, right in a
/// right-to-left one, decided for each text between newlines by its first strong letter) and
/// the widget's vertical alignment places the block of lines in its height. With `maxLines`
/// the last line shown ends in "..." (textStyle.ellipsis, on by default) when text is left out.
/// As with a label, only the width limits the text: lines below the widget's height are drawn
/// (a TextViewWidget scrolls and clips instead).
///
/// Its height follows its width: HeightForWidth tells it for any width, and its natural size
/// (what a box gives a child that has no size of its own) is as wide as its longest line
/// unbroken, no wider than its parent, and as high as its lines at the width it has (at that
/// natural width while it has none). The widget's horizontalAlignment is not used.

#include <cstddef>
#include <cstdint>
#include <string>

#include "../text/paragraph_text.h"
#include "widget.h"

namespace sdl {

/// Text in several lines, wrapped to the widget's width (see the file's comment).
class ParagraphWidget : public Widget {
public:
    /// Takes its font from the theme as it is at this moment.
    ParagraphWidget();

    /// Stores the text; the lines are laid out and drawn again when it differs from before.
    void SetText(const std::string& newText);
    /// At most this many lines (0: no limit); drops the textures.
    void SetMaxLines(std::int32_t lines);
    /// How lines sit across the width; drops the textures.
    void SetLineAlignment(LineAlignment alignment);

    /// The height the widget needs at `width` pixels: its lines at the font's line skip and the
    /// insets above and below; just the insets for an empty text.
    std::int32_t HeightForWidth(std::int32_t width);
    /// How many lines it shows at the width it has now.
    std::int32_t LineCount();
    /// The width left for the lines between the insets, truncated toward zero.
    std::int32_t MaximumTextWidth() const;

    /// See the file's comment.
    Size GetNaturalSize() override;
    /// The height of the natural size, for layouts that ask for a height only (a list's items).
    std::int32_t GetPreferredHeight() override;
    void CreateCachedTextures(IRenderer& renderer) override;
    void ReleaseCachedTextures() override;
    /// Takes the new theme's font where it kept the one it was given (RestyleThemeFont).
    void OnThemeChanged(const Theme& previous) override;
    std::size_t HeldTextureBytes() const override;
    /// The program's name for it, else its text.
    std::string GetAccessibleName() const override { return accessibleName.empty() ? text : accessibleName; }
    /// Label.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Label; }

    std::string text;  ///< what it shows; change it with SetText so the lines are made again
    /// Font, insets and the ellipsis choice (on); the alignment words are not used. A change
    /// made here directly shows once the textures are made again (SetText, SetSize).
    TextStyle textStyle{FontSpec{}, "", "", Insets{}};
    std::int32_t maxLines = 0;                           ///< see SetMaxLines
    LineAlignment lineAlignment = LineAlignment::Start;  ///< see SetLineAlignment

protected:
    /// The paragraph as it is set now (text, font, line limit), for the widgets built on it.
    ParagraphText& Paragraph();
    /// Where a block of `count` lines starts below the widget's corner, placed in the height
    /// by the vertical alignment.
    float AlignedTop(std::size_t count);
    /// Adds the textures of lines [first, last) at the width the widget has to cachedTextures
    /// (making those not made yet), for a block of lines that starts `top` below the corner.
    void AddLineTextures(IRenderer& renderer, std::size_t first, std::size_t last, float top);

private:
    /// The width the lines get when the widget has `widgetWidth`.
    std::int32_t TextWidthFor(float widgetWidth) const;
    /// Where line `index` of the layout for `width` is drawn, relative to the widget's
    /// corner, with its texture.
    struct PlacedLine {
        TexturePtr texture;
        Point offset;
    };
    PlacedLine PlaceLine(IRenderer& renderer, std::int32_t width, std::size_t index, float top);

    ParagraphText paragraph;  ///< the layouts and the lines' textures
};

}  // namespace sdl
