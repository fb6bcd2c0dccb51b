// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A focusable picture for grids of covers: the image fitted into the tile, centred, above an
/// optional one-line caption. Focused, the picture stays visible under the theme's focus ring.
/// In a grid, the grid's onSelect answers Select; the tile itself takes only Menu, and only when
/// the program gives it onMenu (a remote's Menu key, or Select held: events/long_press.h). A
/// caption that does not fit scrolls while the tile has the focus (widgets/marquee.h). Where
/// the caption goes (over the art, below the card, only on focus, or nowhere) is the tile's
/// CaptionPlacement, Over by default.

#include <functional>
#include <string>

#include "caption_placement.h"
#include "image_widget.h"
#include "marquee.h"

namespace sdl {

/// A focusable picture with an optional caption, the item of a grid of covers.
class TileWidget : public ImageWidget {
public:
    /// The caption's font is the theme's caption font as it is at this moment (its default font
    /// when the caption font is blank).
    explicit TileWidget(const std::string& image = "", const std::string& captionText = "");

    /// Always: a tile is there to be chosen.
    bool IsFocusable() override { return true; }
    /// The caption's text, centred in a strip along the bottom edge, shortened to fit.
    void CreateCachedTextures(IRenderer& renderer) override;

    /// Under the TV look (a theme with a card colour): a rounded card, the picture over the whole
    /// tile clipped to the card's rounded corners, the caption over the theme's scrim along its
    /// bottom (rounded like the card), and, while focused, card,
    /// picture and rounded ring grown by the theme's focus scale. Card and picture grow (and
    /// shrink back) in step with a focus highlight that slides to (or from) the tile, whose
    /// ring it draws meanwhile. Otherwise as an image widget.
    void Draw(IRenderer& renderer) override;
    /// Lets go of the picture, the caption and the scrolled caption's texture.
    void ReleaseCachedTextures() override;
    /// Takes the new theme's font where it kept the one it was given (RestyleThemeFont).
    void OnThemeChanged(const Theme& previous) override;
    /// The focus ring, grown by the theme's focus scale.
    void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer) override;

    /// Changes where the caption shows and drops the texture laid out for the old place.
    void SetCaptionPlacement(CaptionPlacement placement);
    /// Where the caption shows (Over unless set).
    CaptionPlacement GetCaptionPlacement() const { return placement; }
    /// Changes the caption (empty for none) and drops the texture rendered for the old one.
    void SetCaption(const std::string& text);
    /// The caption's text, empty when the tile has none.
    const std::string& Caption() const { return caption; }
    /// The program's name for it (a description of the picture), else its caption.
    std::string GetAccessibleName() const override { return accessibleName.empty() ? caption : accessibleName; }
    /// Tile.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Tile; }
    /// Menu calls onMenu when the program set it; every other action is left to the grid.
    bool HandleAction(Action action) override;
    /// While onMenu is set.
    bool TakesMenu() const override { return static_cast<bool>(onMenu); }

    FontSpec captionFont;          ///< the caption's font; its height also sets the caption strip's height
    std::function<void()> onMenu;  ///< the tile's context menu, opened by Menu; none by default

protected:
    /// The tile inside its insets, less the caption's strip; under the TV look the whole tile,
    /// grown while focused.
    Rect PictureArea() const override;
    /// Under the TV look the whole tile grown by its FocusGrowth, so that it grows and shrinks
    /// back with the moving focus highlight; otherwise PictureArea.
    Rect DrawnPictureArea() const override;

private:
    /// The caption's strip: none without text or with CaptionPlacement::None.
    float CaptionHeight() const;
    /// Whether the caption is drawn now (its placement, and the focus for OnFocus).
    bool CaptionShown() const;
    /// Under the TV look with the caption below: the card's strip at the foot is the caption's.
    bool CaptionBelowCard() const;
    /// captionFont, in the theme's text colour where the caption lies on the backdrop below the card.
    FontSpec ShownCaptionFont() const;
    /// The tile's rectangle less the caption's strip below the card, in window coordinates.
    Rect CardBox(const Rect& tile) const;
    /// The fitted caption, or the scrolled one, moved down by `shift` pixels.
    void DrawCaption(IRenderer& renderer, float shift);
    static bool TvLook();
    bool Lit() const;
    bool DrawScrolledCaption(IRenderer& renderer, float shift);

    std::string caption;
    Marquee marquee;
    CaptionPlacement placement = CaptionPlacement::Over;
};

}  // namespace sdl
