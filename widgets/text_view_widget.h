// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Text longer than its box (a game's description, a licence), laid out as a ParagraphWidget
/// lays out its lines and scrolled by whole lines. It takes the focus: Up and Down scroll by a
/// line, Page Up and Page Down by a page (the lines that fit in its height). An action that
/// would scroll past the top or the end is not taken, so from there the focus moves on the
/// way it moves from any widget. Only the lines in sight are drawn (clipped to the box inside
/// its insets) and only they have textures: a line's texture is made when it comes into
/// sight and let go once it is more than a page away. While there is more text than shows, a
/// thin bar near the right edge (inside the right inset, which is wide enough for it by
/// default) tells where the lines shown lie in the whole text. The focus shows as the theme's focus ring
/// over the text, not as a fill under it, which would take the text's contrast.
///
/// Narration says its accessibleName (a title the program gives it) and then its text from the
/// first line shown on; after a scroll, the text from the new first line (see narrator.h).
/// Scrolling shows at once; nothing animates, so it costs nothing while nothing is pressed.

#include <cstdint>
#include <string>

#include "paragraph_widget.h"

namespace sdl {

/// Text longer than its box, scrolled by lines and pages (see the file's comment).
class TextViewWidget : public ParagraphWidget {
public:
    /// Takes its font from the theme; the insets leave room for the focus ring and, at the
    /// right, the position bar.
    TextViewWidget();

    /// True: it scrolls while it has the focus.
    bool IsFocusable() override { return true; }
    /// Up, Down, Page Up and Page Down while they scroll; nothing else.
    bool HandleAction(Action action) override;
    /// The lines in sight (clipped), the position bar, the focus ring, the outline.
    void Draw(IRenderer& renderer) override;
    /// The theme's focus ring over the text: a fill under it would take the text's contrast.
    void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer) override;
    /// The textures of the lines in sight, placed for the scroll.
    void CreateCachedTextures(IRenderer& renderer) override;
    /// The program's name for it (a title), or nothing: its text is its value.
    std::string GetAccessibleName() const override { return accessibleName; }
    /// The text from the first line shown on.
    std::string GetAccessibleValue() const override;

    /// The first line shown (0 at the top).
    std::int32_t FirstLine() const { return firstLine; }
    /// Shows `line` first, kept between the top and the last place the view scrolls to.
    void ScrollToLine(std::int32_t line);
    /// How many whole lines fit in the height between the insets (at least 1).
    std::int32_t LinesPerPage();
    /// The first line shown when the view is scrolled to its end.
    std::int32_t LastFirstLine();

    bool showPosition = true;                   ///< draws the position bar while there is more text than shows
    float positionWidth = 4.0f;                 ///< the bar's width in pixels
    Color positionColor = 0x80FFFFFF;           ///< 0xAARRGGBB, blended over what lies below
    static constexpr float kMinimumBar = 8.0f;  ///< the bar is never shorter than this

protected:
    /// Nothing where the theme has a focus ring: the text stays on what lies below it.
    void DrawFocusBackground(IRenderer& renderer) override;

private:
    void Scroll(std::int32_t line);
    Rect TextClip() const;
    void DrawPosition(IRenderer& renderer);

    std::int32_t firstLine = 0;
    std::size_t shownFrom = 0;  ///< the byte the first line shown begins at, for narration
};

}  // namespace sdl
