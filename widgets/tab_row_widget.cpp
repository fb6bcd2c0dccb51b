// SPDX-License-Identifier: Zlib
#include "widgets/tab_row_widget.h"

#include <algorithm>
#include <utility>

#include "app/settings.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {
// Sets the titles side by side and records the place of each, from which the bar and the focus
// look are then positioned. Textures are made lazily: a change of titles or of the current tab
// empties the cache, and drawing refills it when it is empty or when the focus has changed since.
constexpr float kBarShare = 0.08f;  ///< the current tab's bar, as a share of the row's height
}  // namespace

TabRowWidget::TabRowWidget() : font(Settings.theme.defaultFont) {}

void TabRowWidget::OnThemeChanged(const Theme& previous)
{
    RestyleThemeFont(font, previous);
    Widget::OnThemeChanged(previous);
}

std::int32_t TabRowWidget::GetPreferredHeight()
{
    // With a font height of 32 and a padding of 24 this is 48 + 12 = 60.
    return static_cast<std::int32_t>(static_cast<float>(font.height) * 1.5f + padding * 0.5f);
}

void TabRowWidget::SetTitles(std::vector<std::string> newTitles)
{
    titles = std::move(newTitles);
    // Clamps the old index to the new list: 4 becomes 2 when three titles remain. An index that
    // still fits clears nothing there, hence the clearing below.
    SetCurrent(current);
    cachedTextures.clear();
}

void TabRowWidget::SetCurrent(std::int32_t index)
{
    const auto last = static_cast<std::int32_t>(titles.size()) - 1;
    // Without titles last is -1; raising it to 0 keeps the upper bound from falling below the
    // lower one, which std::clamp doesn't allow.
    const std::int32_t clamped = std::clamp(index, 0, std::max(last, 0));
    if (clamped != current) {
        current = clamped;
        cachedTextures.clear();  // the current title's colour moves with it
    }
}

std::string TabRowWidget::GetAccessibleName() const
{
    const auto index = static_cast<std::size_t>(current);
    std::string title = index < titles.size() ? titles[index] : std::string();
    if (accessibleName.empty()) {
        return title;
    }
    // A name "Settings" and a current title "Audio" give "Settings, Audio"; without a title the
    // name stands alone.
    return title.empty() ? accessibleName : accessibleName + ", " + title;
}

AccessiblePosition TabRowWidget::GetAccessiblePosition() const
{
    if (titles.empty()) {
        return AccessiblePosition{};
    }
    // Positions count from 1, while the index counts from 0.
    return AccessiblePosition{current + 1, static_cast<std::int32_t>(titles.size())};
}

void TabRowWidget::CreateCachedTextures(IRenderer& renderer)
{
    // Remembers which focus state the title colours were made for, so that Draw can tell when they
    // are out of date.
    texturesFocused = focused;
    // Sized for every title at once, so titles that get no room below keep an empty place and the
    // indices still match.
    places.assign(titles.size(), Rect{});
    const float barRoom = size.h * kBarShare;
    float x = 0.0f;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        FontSpec asked = font;
        if (focused && static_cast<std::int32_t>(i) == current) {
            asked.color = Settings.theme.focusTextColor;
        }
        // In a row 400 wide with a padding of 24, a first title 100 wide takes 148, which leaves
        // 400 - 148 - 48 = 204 for the next title's text.
        const float room = size.w - x - 2.0f * padding;
        if (room <= 0.0f) {
            break;  // no room for the titles from here on
        }
        ITexture* text = CreateTextTexture(renderer, asked, titles[i], static_cast<std::int32_t>(room), true);
        // A title without a texture still takes its two paddings.
        const float width = text != nullptr ? text->GetRect().w : 0.0f;
        places[i] = Rect{x, 0.0f, width + 2.0f * padding, size.h - barRoom};
        if (text != nullptr) {
            AddCachedTexture(text, Point{x + padding, (size.h - barRoom - text->GetRect().h) * 0.5f});
        }
        x += places[i].w;
    }
}

Rect TabRowWidget::CurrentRect() const
{
    const auto index = static_cast<std::size_t>(current);
    // Covers an empty row as well as titles whose places haven't been made yet.
    if (index >= places.size()) {
        return Rect{};
    }
    const Point origin = GetAbsolutePosition();
    const Rect& place = places[index];
    return Rect{origin.x + place.x, origin.y + place.y, place.w, place.h};
}

void TabRowWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    if (texturesFocused != focused) {
        cachedTextures.clear();
    }
    if (cachedTextures.empty()) {
        CreateCachedTextures(renderer);
    }
    const bool ownFocusLook = focused && !FocusLookMoving(*this);
    // Read only after the textures are made, because making them fills the places.
    const Rect chosen = CurrentRect();
    if (ownFocusLook) {
        DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::UnderContent);
    }
    const Point origin = GetAbsolutePosition();
    for (const CachedTexture& entry : cachedTextures) {
        renderer.DrawTexture(*entry.texture, Point{origin.x + entry.offset.x, origin.y + entry.offset.y});
    }
    // The width is zero when there is no current title or it found no room. Otherwise the bar
    // takes 60% of the strip kept free under the titles, but at least 2 pixels: a row 60 high
    // keeps 4.8 and draws 2.88.
    if (chosen.w > 0.0f) {
        const float bar = std::max(2.0f, size.h * kBarShare * 0.6f);
        const Rect under{chosen.x + padding, origin.y + size.h - bar, chosen.w - 2.0f * padding, bar};
        const Theme& theme = Settings.theme;
        renderer.FillRoundedRect(under, theme.cornerRadius > 0.0f ? bar * 0.5f : 0.0f,
                                 theme.focusOutlineColor | 0xff000000);
    }
    if (ownFocusLook) {
        DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::OverContent);
    }
}

// `rect` is where the row's look goes (the row itself, or a moving highlight's place on its
// way here): the current title's share of it, so a highlight arriving at the row shrinks onto
// the title as it comes instead of jumping to it at the end.
void TabRowWidget::DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    const auto index = static_cast<std::size_t>(current);
    // The size check also protects the divisions below from zero.
    if (index >= places.size() || size.w <= 0.0f || size.h <= 0.0f) {
        return;
    }
    const Rect& place = places[index];
    const float across = rect.w / size.w;
    const float down = rect.h / size.h;
    // For a row 800 wide and a rect 400 wide, across is 0.5, so a title at 200 with a width of 150
    // is drawn 100 from the rect's left, 75 wide.
    const Rect title{rect.x + place.x * across, rect.y + place.y * down, place.w * across, place.h * down};
    if (layer == FocusLayer::UnderContent) {
        DrawFocusFill(renderer, title);
    } else {
        DrawFocusRing(renderer, title);
    }
}

}  // namespace sdl
