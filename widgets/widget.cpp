// SPDX-License-Identifier: Zlib
#include "widgets/widget.h"

#include "app/log.h"
#include "app/settings.h"
#include "render/irenderer.h"
#include "widgets/container.h"
#include "widgets/focus.h"

namespace sdl {

// Gives widgets their shared behaviour: a place relative to the parent, a cache of textures, focus
// and outline drawing, and default answers to actions. Draw fills the cache through
// CreateCachedTextures when it is empty, so changes of size, alignment or theme only have to clear
// it. Absolute positions are worked out from the parent chain on each request, which lets a
// subtree move without touching its textures. On destruction the lifetime token goes before the
// parent is told, so weak references have expired by the time Detach runs.
Widget::~Widget()
{
    lifetime.reset();  // every WidgetRef to it reads null from here on
    if (auto* container = dynamic_cast<Container*>(parent)) {
        container->Detach(*this);
    }
}

bool Widget::HandleAction(Action /*action*/)
{
    return false;
}

void Widget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    const Theme& theme = Settings.theme;
    // The still background is left out while the focus look is moving.
    if (focused && !FocusLookMoving(*this)) {
        DrawFocusBackground(renderer);
    }
    // An empty cache is the only sign that textures are needed, so a widget that adds none has
    // CreateCachedTextures called on every draw.
    if (cachedTextures.empty()) {
        CreateCachedTextures(renderer);
    }
    const Point origin = GetAbsolutePosition();
    for (const CachedTexture& entry : cachedTextures) {
        renderer.DrawTexture(*entry.texture, Point{origin.x + entry.offset.x, origin.y + entry.offset.y});
    }
    // A widget must allow its outline through drawOutline; after that either the theme or
    // forceOutline turns it on.
    if (drawOutline && (theme.showOutlines || forceOutline)) {
        renderer.DrawRect(GetAbsoluteRect(), theme.outlineColor);
    }
}

void Widget::DrawFocusBackground(IRenderer& renderer)
{
    renderer.FillRect(GetAbsoluteRect(), Settings.theme.focusColor);
}

void Widget::DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    // Painted only beneath the content; in another layer the fill would cover what the widget has
    // drawn.
    if (layer == FocusLayer::UnderContent) {
        renderer.FillRect(rect, Settings.theme.focusColor);
    }
}

std::size_t TextureBytes(ITexture& texture)
{
    const Rect rect = texture.GetRect();
    // Counts four bytes a pixel after dropping fractions: 100 by 50 gives 20000. An empty or
    // negative size gives 0 and never reaches the unsigned casts.
    return rect.w > 0.0f && rect.h > 0.0f ? static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h) * 4u
                                          : 0u;
}

std::size_t Widget::HeldTextureBytes() const
{
    std::size_t bytes = 0;
    for (const CachedTexture& cached : cachedTextures) {
        if (cached.texture) {
            bytes += TextureBytes(*cached.texture);
        }
    }
    return bytes;
}

void Widget::ReleaseCachedTextures()
{
    cachedTextures.clear();
}

void Widget::CreateCachedTextures(IRenderer& /*renderer*/) {}

void Widget::OnThemeChanged(const Theme& /*previous*/)
{
    // Goes through the virtual method, so a subclass that holds more than the cache can let go of
    // it here too.
    ReleaseCachedTextures();
}

void Widget::OnSizeChanged(const Size& /*newSize*/)
{
    cachedTextures.clear();
}

void Widget::OnPositionChanged(const Point& /*previousPosition*/) {}

void Widget::SetSize(const Size& newSize)
{
    // Stored before the hook runs, so an override already sees the new size in the member.
    size = newSize;
    OnSizeChanged(newSize);
}

void Widget::SetPosition(const Point& newPosition)
{
    // Kept because the hook is told where the widget was, while the member already holds the new
    // place.
    const Point previous = position;
    position = newPosition;
    OnPositionChanged(previous);
}

void Widget::SetVerticalAlignment(VerticalAlignment alignment)
{
    verticalAlignment = alignment;
    // Cached offsets may have been computed from the old alignment, so the next Draw lays the
    // content out again.
    cachedTextures.clear();
}

void Widget::SetHorizontalAlignment(HorizontalAlignment alignment)
{
    horizontalAlignment = alignment;
    cachedTextures.clear();
}

Point Widget::GetAbsolutePosition() const
{
    if (parent == nullptr) {
        return position;
    }
    const Point parentPosition = parent->GetAbsolutePosition();
    // The parent can shift all its children together through this offset without changing their
    // own positions.
    const Point childOffset = parent->GetChildOffset();
    return Point{parentPosition.x + position.x + childOffset.x, parentPosition.y + position.y + childOffset.y};
}

Rect Widget::GetAbsoluteRect() const
{
    const Point absolute = GetAbsolutePosition();
    return Rect{absolute.x, absolute.y, size.w, size.h};
}

void Widget::ParseHorizontalAlignment(const std::string& word)
{
    // Words are matched exactly, and an unknown one leaves the alignment as it was.
    if (word == "left") {
        horizontalAlignment = HorizontalAlignment::Left;
    } else if (word == "right") {
        horizontalAlignment = HorizontalAlignment::Right;
    } else if (word == "center") {
        horizontalAlignment = HorizontalAlignment::Center;
    }
}

void Widget::ParseVerticalAlignment(const std::string& word)
{
    if (word == "top") {
        verticalAlignment = VerticalAlignment::Top;
    } else if (word == "bottom") {
        verticalAlignment = VerticalAlignment::Bottom;
    } else if (word == "center") {
        verticalAlignment = VerticalAlignment::Center;
    }
}

Rect Widget::AlignContent(const Rect& content, const Insets& insets) const
{
    // The result is relative to the widget's corner. With width 200, insets 10 left and 30 right,
    // and content 100 wide, 160 is available: left gives 10, centre 40, right 70. Content wider
    // than the space is not clamped and can start at a negative offset.
    const float availableWidth = size.w - static_cast<float>(insets.left + insets.right);
    const float availableHeight = size.h - static_cast<float>(insets.top + insets.bottom);
    Rect placed = content;
    switch (horizontalAlignment) {
    case HorizontalAlignment::Right:
        placed.x = (availableWidth - content.w) + static_cast<float>(insets.left);
        break;
    case HorizontalAlignment::Center:
        placed.x = (availableWidth - content.w) * 0.5f + static_cast<float>(insets.left);
        break;
    default:
        placed.x = static_cast<float>(insets.left);
        break;
    }
    switch (verticalAlignment) {
    case VerticalAlignment::Bottom:
        placed.y = (availableHeight - content.h) + static_cast<float>(insets.top);
        break;
    case VerticalAlignment::Center:
        placed.y = (availableHeight - content.h) * 0.5f + static_cast<float>(insets.top);
        break;
    default:
        placed.y = static_cast<float>(insets.top);
        break;
    }
    return placed;
}

void Widget::AddCachedTexture(ITexture* texture, const Point& offset)
{
    if (texture == nullptr) {
        Log("Widget::AddCachedTexture: refused a null texture, widget=%s\n", name.c_str());
        return;
    }
    // The entry's TexturePtr takes over the raw pointer.
    cachedTextures.push_back(CachedTexture{offset, TexturePtr(texture)});
}

std::weak_ptr<const void> Widget::Lifetime() const
{
    // The token is made on first request. The widget keeps the shared pointer and hands out weak
    // ones; the char's value means nothing.
    if (!lifetime) {
        lifetime = std::make_shared<char>(0);
    }
    return lifetime;
}

bool IsInside(const Widget& widget, const Widget& ancestor)
{
    // The walk starts at the widget itself, so a widget counts as inside itself.
    for (const Widget* at = &widget; at != nullptr; at = at->parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

AccessiblePosition Widget::GetAccessiblePosition() const
{
    for (const Widget* at = this; at->parent != nullptr; at = at->parent) {
        // Each parent is asked about its direct child on the path, not the widget the call began
        // with; the nearest one with a count answers.
        const AccessiblePosition place = at->parent->GetChildPosition(*at);
        if (place.count > 0) {
            return place;
        }
    }
    return AccessiblePosition{};
}

bool DeliverAction(Widget& root, Action action)
{
    if (root.HandleAction(action)) {
        return true;
    }
    // A Submit that nobody took is offered again as Select, so widgets that know only Select still
    // respond to it.
    return action == Action::Submit && root.HandleAction(Action::Select);
}

}  // namespace sdl
