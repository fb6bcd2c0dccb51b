// SPDX-License-Identifier: Zlib
#include "widgets/text_view_widget.h"

#include <algorithm>
#include <cmath>

#include "app/settings.h"
#include "render/irenderer.h"
#include "render/rect_math.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"

namespace sdl {

namespace {
// Room kept around the text for the focus ring, and at the right for the position bar, which
// stands this far from the right edge, inside the ring.
constexpr Insets kRoom{8, 6, 18, 6};
constexpr float kPositionFromEdge = 6.0f;
}  // namespace

TextViewWidget::TextViewWidget()
{
    textStyle.insets = kRoom;
}

std::int32_t TextViewWidget::LinesPerPage()
{
    const std::int32_t skip = Paragraph().LineSkip();
    const double inner = static_cast<double>(size.h) - textStyle.insets.top - textStyle.insets.bottom;
    if (skip <= 0 || !(inner > 0.0)) {
        return 1;
    }
    return static_cast<std::int32_t>(std::clamp(std::floor(inner / skip), 1.0, 1e9));
}

std::int32_t TextViewWidget::LastFirstLine()
{
    return std::max(0, LineCount() - LinesPerPage());
}

void TextViewWidget::Scroll(std::int32_t line)
{
    firstLine = line;
    cachedTextures.clear();
    const std::vector<ParagraphLine>& lines = Paragraph().LayoutFor(MaximumTextWidth()).Lines();
    shownFrom = static_cast<std::size_t>(line) < lines.size() ? lines[static_cast<std::size_t>(line)].begin : 0;
}

void TextViewWidget::ScrollToLine(std::int32_t line)
{
    Scroll(std::clamp(line, 0, LastFirstLine()));
}

bool TextViewWidget::HandleAction(Action action)
{
    std::int64_t step = 0;
    switch (action) {
    case Action::Up:
        step = -1;
        break;
    case Action::Down:
        step = 1;
        break;
    case Action::PageUp:
        step = -LinesPerPage();
        break;
    case Action::PageDown:
        step = LinesPerPage();
        break;
    default:
        return false;
    }
    const std::int32_t last = LastFirstLine();
    const std::int32_t now = std::clamp(firstLine, 0, last);
    const auto target = static_cast<std::int32_t>(std::clamp<std::int64_t>(now + step, 0, last));
    if (target == now) {
        return false;  // at the end already: the focus may move on
    }
    Scroll(target);
    return true;
}

void TextViewWidget::CreateCachedTextures(IRenderer& renderer)
{
    if (text.empty() || MaximumTextWidth() < 1) {
        return;
    }
    // Kept inside the text as it is now (the text or the size may have changed since).
    Scroll(std::clamp(firstLine, 0, LastFirstLine()));
    const auto count = static_cast<std::size_t>(LineCount());
    const auto page = static_cast<std::size_t>(LinesPerPage());
    const auto first = static_cast<std::size_t>(firstLine);
    // Text that fits is placed by the vertical alignment; text that scrolls starts at the top.
    const float top = count <= page
                          ? AlignedTop(count)
                          : static_cast<float>(textStyle.insets.top - std::int64_t{firstLine} * Paragraph().LineSkip());
    // The line below the last whole one shows in part.
    const std::size_t last = std::min(count, first + page + 1);
    AddLineTextures(renderer, first, last, top);
    // A page either way stays made, so that scrolling back and on draws at once.
    Paragraph().ReleaseTexturesOutside(first > page ? first - page : 0, last + page);
}

std::string TextViewWidget::GetAccessibleValue() const
{
    return shownFrom < text.size() ? text.substr(shownFrom) : text;
}

// The box between the top and bottom insets, across the whole width (a letter may reach a
// little past the width its line was measured in).
Rect TextViewWidget::TextClip() const
{
    const Rect box = GetAbsoluteRect();
    const auto top = static_cast<float>(textStyle.insets.top);
    const auto bottom = static_cast<float>(textStyle.insets.bottom);
    return Rect{box.x, box.y + top, box.w, std::max(0.0f, box.h - top - bottom)};
}

void TextViewWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    if (focused && !FocusLookMoving(*this)) {
        DrawFocusBackground(renderer);
    }
    if (cachedTextures.empty()) {
        CreateCachedTextures(renderer);
    }
    Rect clip = TextClip();
    const Rect previous = renderer.SetClipRect(clip);
    if (previous.w > 0.0f && previous.h > 0.0f) {
        clip = Intersection(clip, previous);  // inside a list that clips already
        renderer.SetClipRect(clip);
    }
    // An empty clip rectangle would switch clipping off: then no line shows.
    if (clip.w > 0.0f && clip.h > 0.0f) {
        const Point origin = GetAbsolutePosition();
        for (const CachedTexture& entry : cachedTextures) {
            renderer.DrawTexture(*entry.texture, Point{origin.x + entry.offset.x, origin.y + entry.offset.y});
        }
    }
    renderer.SetClipRect(previous);
    DrawPosition(renderer);
    if (focused && !FocusLookMoving(*this)) {
        DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::OverContent);
    }
    const Theme& theme = Settings.theme;
    if (drawOutline && (theme.showOutlines || forceOutline)) {
        renderer.DrawRect(GetAbsoluteRect(), theme.outlineColor);
    }
}

namespace {
// A theme without a focus ring shows the focus with its fill, as for any widget.
bool HasFocusRing()
{
    return Settings.theme.focusOutlineWidth > 0;
}
}  // namespace

void TextViewWidget::DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    if (!HasFocusRing()) {
        Widget::DrawFocusLook(renderer, rect, layer);
    } else if (layer == FocusLayer::OverContent) {
        DrawFocusRing(renderer, rect);
    }
}

void TextViewWidget::DrawFocusBackground(IRenderer& renderer)
{
    if (!HasFocusRing()) {
        Widget::DrawFocusBackground(renderer);
    }
}

void TextViewWidget::DrawPosition(IRenderer& renderer)
{
    if (!showPosition || text.empty()) {
        return;
    }
    const std::int32_t count = LineCount();
    const std::int32_t page = LinesPerPage();
    const std::int32_t last = LastFirstLine();
    if (count <= page || last <= 0) {
        return;
    }
    // Along the text's height, at the right edge inside the focus ring.
    const Rect track = TextClip();
    const float bar =
        std::min(track.h, std::max(kMinimumBar, track.h * static_cast<float>(page) / static_cast<float>(count)));
    const float y =
        track.y + (track.h - bar) * static_cast<float>(std::clamp(firstLine, 0, last)) / static_cast<float>(last);
    const float x = track.x + track.w - kPositionFromEdge - positionWidth;
    renderer.FillRectBlended(Rect{x, std::round(y), positionWidth, std::round(bar)}, positionColor);
}

}  // namespace sdl
