#include "widgets/grid_widget.h"

#include <algorithm>
#include <cmath>

namespace sdl {

GridWidget::GridWidget(std::int32_t columnCount) : columns(columnCount) {}

Size GridWidget::Cell() const
{
    if (itemSize.w > 0.0f && itemSize.h > 0.0f) {
        return itemSize;
    }
    // Square cells that share the width.
    const float width =
        std::max(1.0f, (size.w - spacing * static_cast<float>(Columns() - 1)) / static_cast<float>(Columns()));
    return Size{width, width};
}

Rect GridWidget::ItemRect(std::int32_t index) const
{
    const Size cell = Cell();
    const std::int32_t column = index % Columns();
    const std::int32_t row = index / Columns();
    return Rect{static_cast<float>(column) * (cell.w + spacing), static_cast<float>(row) * RowPitch(), cell.w, cell.h};
}

void GridWidget::PlaceChildren()
{
    for (std::int32_t index = 0; index < StaticCount(); ++index) {
        PlaceItem(index, *children[static_cast<size_t>(index)]);
    }
}

std::int32_t GridWidget::StepFrom(std::int32_t index, Action direction) const
{
    const std::int32_t column = index % Columns();
    const std::int32_t row = index / Columns();
    switch (direction) {
    case Action::Left:
        return column > 0 ? index - 1 : -1;
    case Action::Right:
        return column + 1 < Columns() && index + 1 < ItemCount() ? index + 1 : -1;
    case Action::Up:
        return row > 0 ? index - Columns() : -1;
    case Action::Down:
        if (index + Columns() < ItemCount()) {
            return index + Columns();
        }
        return row < LastRow() ? ItemCount() - 1 : -1;
    default:
        return -1;
    }
}

std::int32_t GridWidget::WrapFrom(std::int32_t index, Action direction) const
{
    const std::int32_t column = index % Columns();
    switch (direction) {
    case Action::Left:
        return index > 0 ? index - 1 : ItemCount() - 1;
    case Action::Right:
        return index + 1 < ItemCount() ? index + 1 : 0;
    case Action::Up: {
        const std::int32_t bottom = LastRow() * Columns() + column;
        return bottom < ItemCount() ? bottom : bottom - Columns();
    }
    default:
        return column;
    }
}

bool GridWidget::MovesAlong(Action direction) const
{
    return direction == Action::Left || direction == Action::Right || direction == Action::Up ||
           direction == Action::Down;
}

std::int32_t GridWidget::PageStep() const
{
    const auto rows = static_cast<std::int32_t>(std::floor((size.h + spacing) / RowPitch()));
    return std::max(1, rows) * Columns();
}

std::pair<std::int32_t, std::int32_t> GridWidget::VisibleRange() const
{
    if (ItemCount() == 0 || size.h <= 0.0f) {
        return {0, -1};
    }
    const auto firstRow = static_cast<std::int32_t>(std::floor(scroll.y / RowPitch()));
    const auto lastRow = static_cast<std::int32_t>(std::ceil((scroll.y + size.h) / RowPitch())) - 1;
    const std::int32_t first = std::clamp(firstRow, 0, LastRow()) * Columns();
    const std::int32_t last = std::min(ItemCount() - 1, (std::clamp(lastRow, 0, LastRow()) + 1) * Columns() - 1);
    return {first, last};
}

Size GridWidget::ContentSize() const
{
    const Size cell = Cell();
    const auto shown = static_cast<float>(std::min(ItemCount(), Columns()));
    return Size{shown * (cell.w + spacing) - spacing, static_cast<float>(LastRow() + 1) * RowPitch() - spacing};
}

// Whole rows: the top of the view is always the top of a row.
void GridWidget::ScrollToShow(const Rect& item)
{
    const float pitch = RowPitch();
    const auto row = static_cast<std::int32_t>(std::lround(item.y / pitch));
    const auto topRow = static_cast<std::int32_t>(std::lround(scroll.y / pitch));
    const auto rowsShown = std::max(1, static_cast<std::int32_t>(std::floor((size.h + spacing) / pitch)));
    std::int32_t newTop = topRow;
    if (row < topRow) {
        newTop = row;
    } else if (row >= topRow + rowsShown) {
        newTop = row - rowsShown + 1;
    }
    scroll = Point{0.0f, static_cast<float>(std::max(0, newTop)) * pitch};
}

}  // namespace sdl
