// SPDX-License-Identifier: Zlib
#include "widgets/list_widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sdl {

namespace {
// Lays items one after another along one axis and answers index questions from that geometry: the
// neighbour of an item, the items in view, the size of a page. With a data source, an item's
// rectangle is computed from its index and a common pitch. Without one, PlaceChildren sets each
// child's place and ItemRect reads it back, so the children must be placed before their visible
// range means anything.
constexpr float kDefaultItemLength = 40.0f;
}  // namespace

ListWidget::ListWidget(Orientation listOrientation) : orientation(listOrientation) {}

ContentRect ListWidget::Make(double start, double length) const
{
    const double across = Across(itemSize) > 0.0f ? Across(itemSize) : Across(size);
    return Vertical() ? ContentRect{0.0, start, across, length} : ContentRect{start, 0.0, length, across};
}

double ListWidget::Pitch() const
{
    const float length = Along(itemSize) > 0.0f ? Along(itemSize) : kDefaultItemLength;
    // The floor of one keeps the divisions in PageStep and VisibleRangeAt valid even when a
    // negative spacing cancels the length.
    return std::max(1.0, static_cast<double>(length) + spacing);
}

ContentRect ListWidget::ItemRect(std::int32_t index) const
{
    if (HasDataSource()) {
        // With length 40 and spacing 8 the pitch is 48, so item 3 starts at 144 and is 40 long.
        return Make(static_cast<double>(index) * Pitch(), Pitch() - spacing);
    }
    // The index is not checked here; it must lie within the children.
    const Widget& item = *children[static_cast<size_t>(index)];
    return ContentRect{item.position.x, item.position.y, item.size.w, item.size.h};
}

void ListWidget::PlaceChildren()
{
    float start = 0.0f;
    for (Widget* item : children) {
        float length = Along(item->size);
        if (length <= 0.0f) {
            // Preferred height counts only in a vertical list; a horizontal one goes straight to
            // itemSize, then the default.
            length = Vertical() && item->GetPreferredHeight() > 0 ? static_cast<float>(item->GetPreferredHeight())
                     : Along(itemSize) > 0.0f                     ? Along(itemSize)
                                                                  : kDefaultItemLength;
        }
        Place(*item, Make(start, length));
        start += length + spacing;
    }
}

std::int32_t ListWidget::StepFrom(std::int32_t index, Action direction) const
{
    const bool backwards = direction == Action::Up || direction == Action::Left;
    // Widened first, so stepping past the largest int32 cannot overflow; -1 tells the caller there
    // is no item that way.
    const std::int64_t target = std::int64_t{index} + (backwards ? -1 : 1);
    return target >= 0 && target < ItemCount() ? static_cast<std::int32_t>(target) : -1;
}

std::int32_t ListWidget::WrapFrom(std::int32_t /*index*/, Action direction) const
{
    const bool backwards = direction == Action::Up || direction == Action::Left;
    return backwards ? ItemCount() - 1 : 0;
}

bool ListWidget::MovesAlong(Action direction) const
{
    return Vertical() ? (direction == Action::Up || direction == Action::Down)
                      : (direction == Action::Left || direction == Action::Right);
}

std::int32_t ListWidget::PageStep() const
{
    // Children may differ in length, so the current one serves as the measure for the page.
    const double pitch = HasDataSource() ? Pitch() : Length(ItemRect(CurrentIndex())) + spacing;
    if (pitch <= 0.0) {
        return 1;
    }
    // The last item needs no spacing after it, hence the added one: 184 pixels with pitch 48 and
    // spacing 8 fit 192 / 48 = 4 items, not 3.
    const double fits = std::floor((Along(size) + spacing) / pitch);
    return static_cast<std::int32_t>(
        std::clamp(fits, 1.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::pair<std::int32_t, std::int32_t> ListWidget::VisibleRange() const
{
    return VisibleRangeAt(scroll);
}

std::pair<std::int32_t, std::int32_t> ListWidget::VisibleRangeAt(const ContentPoint& at) const
{
    const std::int32_t total = ItemCount();
    const double from = Vertical() ? at.y : at.x;
    const double to = from + Along(size);
    if (total == 0 || to <= from) {
        // A last index below the first stands for an empty range.
        return {0, -1};
    }
    if (HasDataSource()) {
        // The far edge is exclusive: a view from 0 to 96 with pitch 48 gives items 0 and 1, not
        // item 2, which starts at 96.
        return {ClampIndex(std::floor(from / Pitch())), ClampIndex(std::ceil(to / Pitch()) - 1)};
    }
    std::int32_t first = total;
    std::int32_t last = -1;
    for (std::int32_t index = 0; index < total; ++index) {
        const ContentRect rect = ItemRect(index);
        // Strict comparisons leave out an item that merely touches an edge of the view.
        if (Start(rect) < to && Start(rect) + Length(rect) > from) {
            first = std::min(first, index);
            last = index;
        }
    }
    return {first, last};
}

}  // namespace sdl
