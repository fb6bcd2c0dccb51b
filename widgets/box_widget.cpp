// SPDX-License-Identifier: Zlib
#include "widgets/box_widget.h"

#include <algorithm>

namespace sdl {

// Arranges the visible children one after another along the box and keeps a record of what it
// arranged. Before a frame, PrepareForFrame compares that record with the children and runs Layout
// only if they differ; a new box size runs Layout at once. Layout first works out the length left
// for stretched children, then lets Place size and position each child in turn. Hidden children
// take neither length nor spacing.
BoxWidget::BoxWidget(Orientation boxOrientation) : orientation(boxOrientation) {}

void BoxWidget::SetStretch(const Widget& child, float factor)
{
    stretch[&child] = std::max(0.0f, factor);
    layoutDue = true;  // lay out again before the next frame
}

float BoxWidget::StretchOf(const Widget& child) const
{
    const auto entry = stretch.find(&child);
    return entry == stretch.end() ? 0.0f : entry->second;
}

// A child still at the size the last layout gave it keeps the own size it had then; any other
// size was set by the program since, and is the child's own from now on.
Size BoxWidget::OwnSize(const Widget& child) const
{
    for (const LaidOutChild& was : laidOut) {
        if (was.child == &child) {
            const bool untouched = was.size.w == child.size.w && was.size.h == child.size.h;
            return untouched ? was.own : child.size;
        }
    }
    return child.size;
}

Size BoxWidget::Wished(Widget& child, Size own)
{
    if (own.w > 0.0f && own.h > 0.0f) {
        return own;
    }
    const std::int32_t preferred = own.h > 0.0f ? 0 : child.GetPreferredHeight();
    const Size natural = child.GetNaturalSize();
    if (own.w <= 0.0f) {
        own.w = std::max(0.0f, natural.w);
    }
    if (own.h <= 0.0f) {
        own.h = preferred > 0 ? static_cast<float>(preferred) : std::max(0.0f, natural.h);
    }
    return own;
}

float BoxWidget::OwnLength(const Size& wished) const
{
    return Vertical() ? wished.h : wished.w;
}

float BoxWidget::SpareLength(const std::vector<Widget*>& shown, const std::vector<Size>& wished, float along) const
{
    float fixed = spacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    for (size_t i = 0; i < shown.size(); ++i) {
        fixed += StretchOf(*shown[i]) > 0.0f ? 0.0f : OwnLength(wished[i]);
    }
    return std::max(0.0f, along - fixed);
}

// Gives one child its length along the box at `cursor`, and its place across.
void BoxWidget::Place(Widget& child, const Size& wished, float cursor, float length, float crossStart,
                      float across) const
{
    const float ownAcross = Vertical() ? wished.w : wished.h;
    const float crossLength = alignment == BoxAlignment::Stretch ? across : ownAcross;
    float crossOffset = crossStart;
    if (alignment == BoxAlignment::Center) {
        crossOffset += (across - crossLength) / 2.0f;
    } else if (alignment == BoxAlignment::End) {
        crossOffset += across - crossLength;
    }
    const Size newSize = Vertical() ? Size{crossLength, length} : Size{length, crossLength};
    const Point newPosition = Vertical() ? Point{crossOffset, cursor} : Point{cursor, crossOffset};
    if (child.size.w != newSize.w || child.size.h != newSize.h) {
        child.SetSize(newSize);
    }
    if (child.position.x != newPosition.x || child.position.y != newPosition.y) {
        child.SetPosition(newPosition);
    }
    child.Layout();
}

bool BoxWidget::LayOutOnce()
{
    std::vector<Widget*> shown;
    std::copy_if(children.begin(), children.end(), std::back_inserter(shown), [](Widget* c) { return c->visible; });
    std::vector<Size> own;
    own.reserve(children.size());
    for (const Widget* child : children) {
        own.push_back(OwnSize(*child));
    }
    std::vector<Size> wished;
    wished.reserve(shown.size());
    for (Widget* child : shown) {
        const auto index = static_cast<size_t>(std::find(children.begin(), children.end(), child) - children.begin());
        wished.push_back(Wished(*child, own[index]));
    }
    const auto insetStart = static_cast<float>(Vertical() ? insets.top : insets.left);
    const auto insetEnd = static_cast<float>(Vertical() ? insets.bottom : insets.right);
    const auto crossStart = static_cast<float>(Vertical() ? insets.left : insets.top);
    const auto crossEnd = static_cast<float>(Vertical() ? insets.right : insets.bottom);
    const float along = (Vertical() ? size.h : size.w) - insetStart - insetEnd;
    const float across = std::max(0.0f, (Vertical() ? size.w : size.h) - crossStart - crossEnd);
    const float spare = SpareLength(shown, wished, along);
    float factors = 0.0f;
    for (Widget* child : shown) {
        factors += StretchOf(*child);
    }
    float cursor = insetStart;
    for (size_t i = 0; i < shown.size(); ++i) {
        Widget& child = *shown[i];
        const float factor = StretchOf(child);
        const float length = factor > 0.0f ? spare * factor / factors : OwnLength(wished[i]);
        Place(child, wished[i], cursor, length, crossStart, across);
        cursor += length + spacing;
    }
    std::vector<LaidOutChild> now;
    bool asksAgain = false;
    for (size_t i = 0; i < children.size(); ++i) {
        Widget* child = children[i];
        const bool asks = own[i].w <= 0.0f || own[i].h <= 0.0f;
        const Size natural = asks ? child->GetNaturalSize() : Size{};
        const auto at = std::find(shown.begin(), shown.end(), child);
        if (asks && at != shown.end()) {
            const Size& used = wished[static_cast<size_t>(at - shown.begin())];
            asksAgain = asksAgain || (own[i].h <= 0.0f && Wished(*child, own[i]).h != used.h);
        }
        now.push_back(LaidOutChild{child, child->size, child->visible, own[i], natural});
    }
    laidOut.swap(now);
    layoutDue = false;
    return asksAgain;
}

// Text that wraps asks for a height that depends on the width it is given: once it has the
// width, the box asks again and places the children once more.
void BoxWidget::Layout()
{
    if (LayOutOnce()) {
        LayOutOnce();
    }
}

void BoxWidget::OnSizeChanged(const Size& /*newSize*/)
{
    cachedTextures.clear();
    Layout();
}

bool BoxWidget::ChildrenChangedSinceLayout()
{
    if (layoutDue || laidOut.size() != children.size()) {
        return true;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        Widget* child = children[i];
        const LaidOutChild& was = laidOut[i];
        if (was.child != child || was.visible != child->visible || was.size.w != child->size.w ||
            was.size.h != child->size.h) {
            return true;
        }
        if (was.own.w <= 0.0f || was.own.h <= 0.0f) {
            const Size natural = child->GetNaturalSize();  // a label whose text changed
            if (natural.w != was.natural.w || natural.h != was.natural.h) {
                return true;
            }
        }
    }
    return false;
}

// Visibility is a plain field that anyone may set, so the box compares what it laid out with
// what its children are now, before each frame.
void BoxWidget::PrepareForFrame()
{
    if (ChildrenChangedSinceLayout()) {
        Layout();
    }
}

}  // namespace sdl
