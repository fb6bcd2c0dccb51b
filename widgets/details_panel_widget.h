// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The details of the focused item, above the grid or row of covers it follows: the item's
/// title in the theme's title font, a line of details ("2019 · Puzzle · 2 players") and a
/// description of a few lines ending in "..." when it is longer, over the item's picture as a
/// backdrop on the right, which cross-fades from the last item's.
///
/// Cost: the panel is told by the view when its current item changes (ItemView::ObserveCurrent)
/// and asks the program's function for that item's details then, never on a frame; a text
/// whose item changed is laid out and rendered again on the next frame, one that stayed the
/// same (an item with the same details line) keeps its texture. A frame with nothing changed
/// draws the textures it has. The backdrop comes through the image cache, loaded on the frame
/// that first shows it, and fades in over `crossFadeMs` on the animation clock: frames come
/// while it fades and stop when it is done; under reduced motion it shows at once.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "../motion/animated.h"
#include "container.h"
#include "item_view.h"
#include "label_widget.h"
#include "paragraph_widget.h"

namespace sdl {

/// What a details panel shows of one item.
struct ItemDetails {
    std::string title;        ///< the item's name
    std::string details;      ///< one line of facts, such as "2019 · Puzzle · 2 players"
    std::string description;  ///< a paragraph, cut to the panel's lines
    std::string backdrop;     ///< a picture file shown behind the panel's right side; empty: none
};

/// Shows the details of a view's current item (see the file's comment).
class DetailsPanelWidget : public Container {
public:
    /// The details of the item at an index of the followed view.
    using DetailsOf = std::function<ItemDetails(std::int32_t index)>;

    /// Takes its fonts from the theme as it is at this moment: the title font (the default font
    /// when it is blank) for the title, the caption font for the details line, the default font
    /// for the description.
    DetailsPanelWidget();
    /// Stops following its view.
    ~DetailsPanelWidget() override;
    DetailsPanelWidget(const DetailsPanelWidget&) = delete;
    DetailsPanelWidget& operator=(const DetailsPanelWidget&) = delete;

    /// Shows the details of `view`'s current item from now on, before the next frame at the
    /// latest, and again whenever the current item changes; `detailsOf` gives them. The view
    /// may go first: the panel then keeps what it shows.
    void Follow(ItemView& view, DetailsOf detailsOf);
    /// Stops following; what shows stays.
    void StopFollowing();
    /// Shows `details`: each text that differs from what shows is made again, a new backdrop
    /// cross-fades in. What Follow calls for each new current item.
    void Show(const ItemDetails& details);
    /// What shows now.
    const ItemDetails& Shown() const { return shown; }

    /// The title, details line and description stacked inside the insets, in the width the
    /// backdrop leaves them (textShare of the panel).
    void Layout() override;
    /// Places the texts again where the insets, share or spacing changed since the last frame.
    void PrepareForFrame() override;
    /// Lays the texts out again for the new size.
    void OnSizeChanged(const Size& newSize) override;
    /// The details line keeps the default font's colour at the caption font's size in the new theme.
    void OnThemeChanged(const Theme& previous) override;
    /// The backdrop (both pictures while they cross-fade), then the texts.
    void Draw(IRenderer& renderer) override;
    /// Lets go of the texts' textures and of both backdrop pictures.
    void ReleaseCachedTextures() override;
    /// True while the backdrop cross-fades.
    bool Fading() const { return fade.Running(); }

    /// At most this many lines of description (3 unless set; 0: no limit), fewer where the
    /// panel's height holds fewer (one at least); the last ends in "..." when text is left out.
    void SetDescriptionLines(std::int32_t lines);

    LabelWidget title;                           ///< the item's title (the three texts are children it owns as members)
    LabelWidget detailsLine;                     ///< the line of details
    ParagraphWidget description;                 ///< the description
    Insets insets;                               ///< kept free around the texts
    float textShare = 0.55f;                     ///< of the panel's width, for the texts
    float lineSpacing = 0.0f;                    ///< pixels between the three texts
    std::chrono::milliseconds crossFadeMs{200};  ///< the backdrop's cross-fade

private:
    void FollowCurrent(std::int32_t index);
    /// Gives the description as many of descriptionLines as its height holds.
    void FitDescription();
    /// The picture of `file` through the image cache; null without one.
    static TexturePtr Picture(IRenderer& renderer, const std::string& file);
    /// Draws `picture` at the panel's height against its right edge, at `alpha`.
    void DrawBackdrop(IRenderer& renderer, ITexture& picture, float alpha) const;
    /// The colour the backdrop fades into on its left, under the texts.
    static Color Shade();

    ItemDetails shown;
    WidgetRef<ItemView> followed;
    std::uint64_t observing = 0;  ///< the followed view's observer number; 0: none
    DetailsOf detailsOf;
    TexturePtr backdrop;         ///< shown.backdrop's picture, once drawn
    TexturePtr leaving;          ///< the last item's picture while the new one fades in
    Animated<float> fade{1.0f};  ///< 0 as the new backdrop starts to show, 1 when it has
    std::int32_t descriptionLines = 3;
    bool descriptionFitted = false;  ///< the description's lines fit since its text, size or limit changed
};

}  // namespace sdl
