// SPDX-License-Identifier: Zlib
#include "widgets/tile_widget.h"

#include <algorithm>

#include "app/settings.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "render/offset_renderer.h"
#include "render/rect_math.h"
#include "resources/text_texture.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {
const FontSpec& CaptionFontOf(const Theme& theme)
{
    return theme.captionFont.height > 0 ? theme.captionFont : theme.defaultFont;
}
}  // namespace

TileWidget::TileWidget(const std::string& image, const std::string& captionText)
    : captionFont(CaptionFontOf(Settings.theme)), caption(captionText)
{
    imageName = image;
    SetMode("scaled");
}

bool TileWidget::HandleAction(Action action)
{
    if (action == Action::Menu && onMenu) {
        onMenu();
        return true;
    }
    return ImageWidget::HandleAction(action);
}

void TileWidget::SetCaptionPlacement(CaptionPlacement newPlacement)
{
    if (newPlacement == placement) {
        return;
    }
    placement = newPlacement;
    ReleaseCachedTextures();  // the picture's area changes with the caption's strip
}

void TileWidget::SetCaption(const std::string& text)
{
    caption = text;
    cachedTextures.clear();
}

// One and a half lines of the caption's font, as a label's preferred height; none without text.
float TileWidget::CaptionHeight() const
{
    if (caption.empty() || placement == CaptionPlacement::None) {
        return 0.0f;
    }
    return std::clamp(static_cast<float>(captionFont.height) * 1.5f, 0.0f, std::max(size.h, 0.0f));
}

bool TileWidget::CaptionShown() const
{
    return placement == CaptionPlacement::Over || placement == CaptionPlacement::Below ||
           (placement == CaptionPlacement::OnFocus && focused);
}

bool TileWidget::CaptionBelowCard() const
{
    return placement == CaptionPlacement::Below && TvLook();
}

Rect TileWidget::CardBox(const Rect& tile) const
{
    Rect box = tile;
    if (CaptionBelowCard()) {
        box.h -= CaptionHeight();
    }
    return box;
}

FontSpec TileWidget::ShownCaptionFont() const
{
    FontSpec font = captionFont;
    if (CaptionBelowCard()) {
        font.color = Settings.theme.defaultFont.color;
    }
    return font;
}

bool TileWidget::TvLook()
{
    return AlphaOf(Settings.theme.cardColor) != 0;
}

// Focused with its own focus look, not one that is still moving here.
bool TileWidget::Lit() const
{
    return focused && !FocusLookMoving(*this);
}

Rect TileWidget::PictureArea() const
{
    if (TvLook()) {
        const Rect area = CardBox(ImageWidget::PictureArea());
        return Lit() ? FocusScaled(area) : area;
    }
    Rect area = ImageWidget::PictureArea();
    area.h -= CaptionHeight();
    return area;
}

Rect TileWidget::DrawnPictureArea() const
{
    return TvLook() ? FocusScaled(CardBox(ImageWidget::PictureArea()), FocusGrowth(*this)) : PictureArea();
}

void TileWidget::CreateCachedTextures(IRenderer& renderer)
{
    if (caption.empty() || placement == CaptionPlacement::None) {
        return;
    }
    ITexture* text = CreateTextTexture(renderer, ShownCaptionFont(), caption, static_cast<std::int32_t>(size.w), true);
    if (text == nullptr) {
        return;
    }
    const Rect textRect = text->GetRect();
    const float strip = CaptionHeight();
    AddCachedTexture(text, Point{(size.w - textRect.w) * 0.5f, size.h - strip + (strip - textRect.h) * 0.5f});
}

void TileWidget::OnThemeChanged(const Theme& previous)
{
    RestyleFont(captionFont, CaptionFontOf(previous), CaptionFontOf(Settings.theme));
    ImageWidget::OnThemeChanged(previous);
}

void TileWidget::ReleaseCachedTextures()
{
    ImageWidget::ReleaseCachedTextures();
    marquee.Release();
}

// The caption as the marquee scrolls it over the tile's width, true while it does: the fitted
// caption is then left out.
bool TileWidget::DrawScrolledCaption(IRenderer& renderer, float shift)
{
    if (cachedTextures.empty()) {
        CreateCachedTextures(renderer);
    }
    if (cachedTextures.empty()) {
        return false;
    }
    const Point origin = GetAbsolutePosition();
    const CachedTexture& fitted = cachedTextures.front();
    const Rect box{origin.x, origin.y + fitted.offset.y + shift, size.w, fitted.texture->GetRect().h};
    return marquee.Draw(renderer, focused, ShownCaptionFont(), caption, box);
}

void TileWidget::DrawCaption(IRenderer& renderer, float shift)
{
    if (!CaptionShown() || DrawScrolledCaption(renderer, shift)) {
        return;
    }
    // NOLINTBEGIN(bugprone-parent-virtual-call): the caption; the picture is drawn above
    if (shift == 0.0f) {
        Widget::Draw(renderer);
        return;
    }
    OffsetRenderer moved(renderer, Point{0.0f, shift});
    Widget::Draw(moved);
    // NOLINTEND(bugprone-parent-virtual-call)
}

void TileWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    if (!TvLook()) {
        // As an image widget draws, with the caption scrolled while it scrolls.
        DrawPicture(renderer);
        DrawCaption(renderer, 0.0f);
        if (Lit()) {
            DrawFocusRing(renderer, GetAbsoluteRect());
        }
        return;
    }
    const Theme& theme = Settings.theme;
    const Rect box = GetAbsoluteRect();
    const Rect cardBox = CardBox(box);
    const Rect card = FocusScaled(cardBox, FocusGrowth(*this));
    renderer.FillRoundedRect(card, theme.cornerRadius, theme.cardColor);
    DrawPicture(renderer, card, theme.cornerRadius);
    const float strip = CaptionHeight();
    if (strip > 0.0f && CaptionShown() && !CaptionBelowCard()) {
        // From the caption strip's top to the bottom of the (possibly grown) tile, keeping to
        // the card's bottom corners: the card's shape, clipped to the strip.
        const float top = box.y + box.h - strip;
        Rect clip{card.x, top, card.w, card.y + card.h - top};
        const Rect previous = renderer.SetClipRect(clip);
        if (previous.w > 0 && previous.h > 0) {
            clip = Intersection(clip, previous);  // inside a grid that clips too
            renderer.SetClipRect(clip);
        }
        if (clip.w > 0 && clip.h > 0) {  // an empty clip would switch clipping off
            renderer.FillRoundedRect(card, theme.cornerRadius, theme.scrimColor);
        }
        renderer.SetClipRect(previous);
    }
    // Below the card, the caption keeps its distance from the card's foot as the card grows.
    DrawCaption(renderer, CaptionBelowCard() ? card.y + card.h - (cardBox.y + cardBox.h) : 0.0f);
    if (Lit()) {
        DrawFocusRing(renderer, card);
    }
}

void TileWidget::DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    ImageWidget::DrawFocusLook(renderer, TvLook() ? FocusScaled(CardBox(rect)) : rect, layer);
}

}  // namespace sdl
