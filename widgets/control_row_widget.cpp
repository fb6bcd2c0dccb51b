// SPDX-License-Identifier: Zlib
#include "widgets/control_row_widget.h"

#include <algorithm>

#include "app/settings.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {
// Draws a row with a caption at the left and a control that the derived widget supplies through
// ControlWidth and DrawControl. Draw paints the focus fill, the control's shapes, the cached texts
// and the ring, in that order. The texts have their colour baked in, so texturesFocused records
// the focus state they were made in, and Draw makes them again when it differs.
constexpr Color kOpaque = 0xff000000;
constexpr Color kPlainTrack = 0x5a5a5a;  ///< the plain look's grey, as a choice row's chip
}  // namespace

ControlRowWidget::ControlRowWidget(const std::string& captionText)
    : font(Settings.theme.defaultFont), caption(captionText)
{
}

void ControlRowWidget::OnThemeChanged(const Theme& previous)
{
    RestyleThemeFont(font, previous);
    Widget::OnThemeChanged(previous);
}

std::int32_t ControlRowWidget::GetPreferredHeight()
{
    // The fraction is cut off: a font height of 21 gives 31.
    return std::max(0, static_cast<std::int32_t>(static_cast<float>(font.height) * 1.5f));
}

void ControlRowWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    // While a focus highlight moves here, the container that moves it draws the focus look.
    const bool ownFocusLook = focused && !FocusLookMoving(*this);
    if (ownFocusLook) {
        DrawFocusBackground(renderer);
    }
    if (texturesFocused != focused) {
        cachedTextures.clear();
    }
    // When no text was added, the list stays empty and this runs again on the next draw.
    if (cachedTextures.empty()) {
        CreateCachedTextures(renderer);
    }
    // The control's shapes go under the texts: a stepper's chip lies behind its value.
    DrawControl(renderer, ControlArea());
    const Point origin = GetAbsolutePosition();
    for (const CachedTexture& entry : cachedTextures) {
        renderer.DrawTexture(*entry.texture, Point{origin.x + entry.offset.x, origin.y + entry.offset.y});
    }
    if (ownFocusLook) {
        DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::OverContent);
    }
}

Rect ControlRowWidget::ControlArea() const
{
    const Rect row = GetAbsoluteRect();
    const float left = ControlLeft();
    // Ends one padding before the row's right edge: a row 400 wide with padding 12 and a control
    // of 100 has left 288 and width 100.
    return Rect{row.x + left, row.y, row.w - padding - left, row.h};
}

void ControlRowWidget::DrawFocusBackground(IRenderer& renderer)
{
    DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::UnderContent);
}

void ControlRowWidget::DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    if (layer == FocusLayer::UnderContent) {
        DrawFocusFill(renderer, rect);
    } else {
        DrawFocusRing(renderer, rect);
    }
}

void ControlRowWidget::CreateCachedTextures(IRenderer& renderer)
{
    // Set before the early return, and nowhere else: an override that doesn't call this method has
    // its textures dropped on each draw while focused.
    texturesFocused = focused;
    // Three paddings: both ends and the gap before the control. The same 400 wide row leaves the
    // caption 264.
    const float room = size.w - 3.0f * padding - ControlWidth();
    if (room <= 0.0f || caption.empty()) {
        return;
    }
    ITexture* text = CreateTextTexture(renderer, FontWithColor(), caption, static_cast<std::int32_t>(room), true);
    if (text != nullptr) {
        AddCachedTexture(text, Point{padding, (size.h - text->GetRect().h) * 0.5f});
    }
}

Color ControlRowWidget::TextColor() const
{
    return focused ? Settings.theme.focusTextColor : font.color;
}

FontSpec ControlRowWidget::FontWithColor() const
{
    // A copy, so that font keeps the colour for the unfocused row.
    FontSpec coloured = font;
    coloured.color = TextColor();
    return coloured;
}

ITexture* ControlRowWidget::MakeText(IRenderer& renderer, const std::string& text) const
{
    // The limit is the whole row's width, not the control's, and the text isn't shortened with an
    // ellipsis.
    return CreateTextTexture(renderer, FontWithColor(), text, static_cast<std::int32_t>(size.w), false);
}

Color ControlRowWidget::AccentColor()
{
    return Settings.theme.focusOutlineColor | kOpaque;
}

Color ControlRowWidget::TrackColor()
{
    const Color chip = Settings.theme.chipColor;
    // A chip colour of 0 counts as unset and gives 0xff5a5a5a; opaque black, 0xff000000, is kept.
    return (chip != 0 ? chip : kPlainTrack) | kOpaque;
}

float ControlRowWidget::PillRadius(float height)
{
    // Only whether the theme rounds corners counts, not by how much: a height of 20 gives 10.
    return Settings.theme.cornerRadius > 0.0f ? height * 0.5f : 0.0f;
}

}  // namespace sdl
