#include "widgets/list_widget.h"

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {
constexpr float kDefaultItemLength = 40.0f;
}  // namespace

ListWidget::ListWidget(Orientation listOrientation) : orientation(listOrientation) {}

Rect ListWidget::Make(float start, float length) const
{
    const float across = Across(itemSize) > 0.0f ? Across(itemSize) : Across(size);
    return Vertical() ? Rect{0.0f, start, across, length} : Rect{start, 0.0f, length, across};
}

float ListWidget::Pitch() const
{
    const float length = Along(itemSize) > 0.0f ? Along(itemSize) : kDefaultItemLength;
    return length + spacing;
}

Rect ListWidget::ItemRect(std::int32_t index) const
{
    if (HasDataSource()) {
        return Make(static_cast<float>(index) * Pitch(), Pitch() - spacing);
    }
    const Widget& item = *children[static_cast<size_t>(index)];
    return Rect{item.position.x, item.position.y, item.size.w, item.size.h};
}

void ListWidget::PlaceChildren()
{
    float start = 0.0f;
    for (Widget* item : children) {
        float length = Along(item->size);
        if (length <= 0.0f) {
            length = Vertical() && item->GetPreferredHeight() > 0 ? static_cast<float>(item->GetPreferredHeight())
                     : Along(itemSize) > 0.0f                     ? Along(itemSize)
                                                                  : kDefaultItemLength;
        }
        const Rect rect = Make(start, length);
        if (item->position.x != rect.x || item->position.y != rect.y) {
            item->SetPosition(Point{rect.x, rect.y});
        }
        if (item->size.w != rect.w || item->size.h != rect.h) {
            item->SetSize(Size{rect.w, rect.h});
        }
        start += length + spacing;
    }
}

std::int32_t ListWidget::StepFrom(std::int32_t index, Action direction) const
{
    const bool backwards = direction == Action::Up || direction == Action::Left;
    const std::int32_t target = backwards ? index - 1 : index + 1;
    return target >= 0 && target < ItemCount() ? target : -1;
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
    const float pitch = HasDataSource() ? Pitch() : Length(ItemRect(CurrentIndex())) + spacing;
    if (pitch <= 0.0f) {
        return 1;
    }
    return std::max(1, static_cast<std::int32_t>(std::floor((Along(size) + spacing) / pitch)));
}

std::pair<std::int32_t, std::int32_t> ListWidget::VisibleRange() const
{
    const std::int32_t total = ItemCount();
    const float from = Vertical() ? scroll.y : scroll.x;
    const float to = from + Along(size);
    if (total == 0 || to <= from) {
        return {0, -1};
    }
    if (HasDataSource()) {
        const auto first = static_cast<std::int32_t>(std::floor(from / Pitch()));
        const auto last = static_cast<std::int32_t>(std::ceil(to / Pitch())) - 1;
        return {std::clamp(first, 0, total - 1), std::clamp(last, 0, total - 1)};
    }
    std::int32_t first = total;
    std::int32_t last = -1;
    for (std::int32_t index = 0; index < total; ++index) {
        const Rect rect = ItemRect(index);
        if (Start(rect) < to && Start(rect) + Length(rect) > from) {
            first = std::min(first, index);
            last = index;
        }
    }
    return {first, last};
}

}  // namespace sdl
