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
    // A negative factor counts as 0, so the child keeps its own length.
    stretch[&child] = std::max(0.0f, factor);
    laidOut.clear();  // lay out again before the next frame
}

float BoxWidget::StretchOf(const Widget& child) const
{
    const auto entry = stretch.find(&child);
    return entry == stretch.end() ? 0.0f : entry->second;
}

// Only a column asks for a preferred height, and only when the child has no height yet; a row
// takes the width as it is, even 0. Place then stores the result as the child's size.
float BoxWidget::OwnLength(Widget& child) const
{
    const float length = Vertical() ? child.size.h : child.size.w;
    if (length > 0.0f || !Vertical()) {
        return length;
    }
    return static_cast<float>(child.GetPreferredHeight());
}

float BoxWidget::SpareLength(const std::vector<Widget*>& shown, float along) const
{
    // The test for an empty list matters because size() - 1 is unsigned and would wrap to a huge
    // number.
    float fixed = spacing * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
    for (Widget* child : shown) {
        fixed += StretchOf(*child) > 0.0f ? 0.0f : OwnLength(*child);
    }
    // With 300 along, spacing 10 and three children, one 80 long and two with factors 1 and 3,
    // this leaves 300 - 20 - 80 = 200, which Layout splits into 50 and 150.
    return std::max(0.0f, along - fixed);
}

// Gives one child its length along the box at `cursor`, and its place across.
void BoxWidget::Place(Widget& child, float cursor, float length, float crossStart, float across) const
{
    const float ownAcross = Vertical() ? child.size.w : child.size.h;
    const float crossLength = alignment == BoxAlignment::Stretch ? across : std::min(ownAcross, across);
    float crossOffset = crossStart;
    if (alignment == BoxAlignment::Center) {
        crossOffset += (across - crossLength) / 2.0f;
    } else if (alignment == BoxAlignment::End) {
        crossOffset += across - crossLength;
    }
    const Size newSize = Vertical() ? Size{crossLength, length} : Size{length, crossLength};
    const Point newPosition = Vertical() ? Point{crossOffset, cursor} : Point{cursor, crossOffset};
    // SetSize drops a widget's cached textures even when the size is the same, so calling it only
    // on a change spares rendering them again.
    if (child.size.w != newSize.w || child.size.h != newSize.h) {
        child.SetSize(newSize);
    }
    if (child.position.x != newPosition.x || child.position.y != newPosition.y) {
        child.SetPosition(newPosition);
    }
    child.Layout();
}

void BoxWidget::Layout()
{
    std::vector<Widget*> shown;
    std::copy_if(children.begin(), children.end(), std::back_inserter(shown), [](Widget* c) { return c->visible; });
    const auto insetStart = static_cast<float>(Vertical() ? insets.top : insets.left);
    const auto insetEnd = static_cast<float>(Vertical() ? insets.bottom : insets.right);
    const auto crossStart = static_cast<float>(Vertical() ? insets.left : insets.top);
    const auto crossEnd = static_cast<float>(Vertical() ? insets.right : insets.bottom);
    const float along = (Vertical() ? size.h : size.w) - insetStart - insetEnd;
    const float across = std::max(0.0f, (Vertical() ? size.w : size.h) - crossStart - crossEnd);
    const float spare = SpareLength(shown, along);
    float factors = 0.0f;
    for (Widget* child : shown) {
        factors += StretchOf(*child);
    }
    float cursor = insetStart;
    for (Widget* child : shown) {
        const float factor = StretchOf(*child);
        // A factor above 0 is itself part of the sum, so the division never meets a zero.
        const float length = factor > 0.0f ? spare * factor / factors : OwnLength(*child);
        Place(*child, cursor, length, crossStart, across);
        cursor += length + spacing;
    }
    // Recorded after Place, so that sizes set by this layout do not count as changes. Hidden
    // children are recorded too, which is how showing one is noticed later.
    laidOut.clear();
    for (Widget* child : children) {
        laidOut.push_back(LaidOutChild{child, child->size, child->visible});
    }
}

void BoxWidget::OnSizeChanged(const Size& /*newSize*/)
{
    cachedTextures.clear();
    Layout();
}

// Children are compared by index, so a changed order counts as a change just as a new size does.
// The count is compared first, which keeps the index within both lists.
bool BoxWidget::ChildrenChangedSinceLayout() const
{
    if (laidOut.size() != children.size()) {
        return true;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        const Widget* child = children[i];
        const LaidOutChild& was = laidOut[i];
        if (was.child != child || was.visible != child->visible || was.size.w != child->size.w ||
            was.size.h != child->size.h) {
            return true;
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
