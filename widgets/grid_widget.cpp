// SPDX-License-Identifier: Zlib
#include "widgets/grid_widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sdl {

// Turns item indices into cell rectangles and back into rows, steps and scroll positions for a
// grid filled row by row. Cell size, ColumnX and RowPitch are recomputed on each call from the
// current size, spacing and columns, so layout, paging and scrolling all rest on the same
// measures. Steps that lead nowhere give -1, while WrapFrom supplies the index on the far side.
GridWidget::GridWidget(std::int32_t columnCount) : columns(columnCount) {}

Size GridWidget::Cell() const
{
    // Both sides must be positive; with either one unset the width is shared: 430 wide, spacing 10
    // and 4 columns give cells of 100.
    if (itemSize.w > 0.0f && itemSize.h > 0.0f) {
        return itemSize;
    }
    // Square cells that share the width.
    const float width =
        std::max(1.0f, (size.w - spacing * static_cast<float>(Columns() - 1)) / static_cast<float>(Columns()));
    return Size{width, width};
}

// The room the columns leave is measured with every column, not with the items there are, so a
// short last row (or a filter that leaves three covers) keeps the columns where they were.
double GridWidget::ColumnX(std::int32_t column) const
{
    const Size cell = Cell();
    const double pitch = static_cast<double>(cell.w) + spacing;
    // The last column has no gap after it, hence the spacing taken off. Three cells of 100 with
    // spacing 10 in a width of 500 leave 180: Center starts them at 90, 200 and 310, Fill at 0,
    // 200 and 400.
    const double room = static_cast<double>(size.w) - (Columns() * pitch - spacing);
    if (placement == GridPlacement::Start || room <= 0.0) {
        return column * pitch;
    }
    if (placement == GridPlacement::Fill && Columns() > 1) {
        // Rounding the finished product rather than the step keeps the error from adding up across
        // the columns.
        return std::round(column * (pitch + room / (Columns() - 1)));
    }
    return std::floor(room / 2.0) + column * pitch;
}

double GridWidget::RowPitch() const
{
    // Row numbers are found by dividing by this, so it must stay above zero even with a negative
    // spacing.
    return std::max(1.0, static_cast<double>(Cell().h) + spacing);
}

ContentRect GridWidget::ItemRect(std::int32_t index) const
{
    const Size cell = Cell();
    const std::int32_t column = index % Columns();
    const std::int32_t row = index / Columns();
    return ContentRect{ColumnX(column), row * RowPitch(), cell.w, cell.h};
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
    // Widened before adding, since a large column count could overflow 32 bits.
    const std::int64_t below = std::int64_t{index} + Columns();
    switch (direction) {
    case Action::Left:
        return column > 0 ? index - 1 : -1;
    case Action::Right:
        return column + 1 < Columns() && index + 1 < ItemCount() ? index + 1 : -1;
    case Action::Up:
        return row > 0 ? index - Columns() : -1;
    case Action::Down:
        if (below < ItemCount()) {
            return static_cast<std::int32_t>(below);
        }
        // Nothing lies directly below, yet a shorter row follows: with 10 items in 4 columns, Down
        // from 7 goes to 9, and from 9 gives -1.
        return row < LastRow() ? ItemCount() - 1 : -1;
    default:
        return -1;
    }
}

std::int32_t GridWidget::WrapFrom(std::int32_t index, Action direction) const
{
    const std::int32_t column = index % Columns();
    switch (direction) {
    // Left and Right wrap in reading order, so they cross from one row to its neighbour and join
    // the last item to the first.
    case Action::Left:
        return index > 0 ? index - 1 : ItemCount() - 1;
    case Action::Right:
        return index + 1 < ItemCount() ? index + 1 : 0;
    case Action::Up: {
        const std::int64_t bottom = RowStart(LastRow()) + column;
        // A column missing from the last row falls back one row: 10 items in 4 columns, column 3
        // gives 11, then 7. With a single row the column of a valid index is always filled, so
        // this can't go negative.
        return static_cast<std::int32_t>(bottom < ItemCount() ? bottom : bottom - Columns());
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
    const double rows = std::max(1.0, std::floor((size.h + spacing) / RowPitch()));
    const double step = rows * Columns();
    // Capped while still a double, because converting a larger value to 32 bits would be
    // undefined.
    return static_cast<std::int32_t>(std::min(step, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::pair<std::int32_t, std::int32_t> GridWidget::VisibleRange() const
{
    return VisibleRangeAt(scroll);
}

std::pair<std::int32_t, std::int32_t> GridWidget::VisibleRangeAt(const ContentPoint& at) const
{
    if (ItemCount() == 0 || size.h <= 0.0f) {
        // A last index below the first stands for an empty range.
        return {0, -1};
    }
    const double lastRow = LastRow();
    const double firstShown = std::clamp(std::floor(at.y / RowPitch()), 0.0, lastRow);
    // A row that starts exactly at the lower edge is not counted: pitch 110 and height 220 show
    // rows 0 to 1 at offset 0, but 0 to 2 at offset 50.
    const double lastShown = std::clamp(std::ceil((at.y + size.h) / RowPitch()) - 1, 0.0, lastRow);
    const std::int64_t first = RowStart(static_cast<std::int64_t>(firstShown));
    const std::int64_t last =
        std::min<std::int64_t>(ItemCount(), RowStart(static_cast<std::int64_t>(lastShown) + 1)) - 1;
    return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
}

ContentPoint GridWidget::ContentEnd() const
{
    const Size cell = Cell();
    const std::int32_t shown = std::min(ItemCount(), Columns());
    const double right = shown > 0 ? ColumnX(shown - 1) + cell.w : -static_cast<double>(spacing);
    return ContentPoint{right, (static_cast<double>(LastRow()) + 1) * RowPitch() - spacing};
}

// Whole rows: the top of the view is always the top of a row.
void GridWidget::ScrollToShow(const ContentRect& item)
{
    const double pitch = RowPitch();
    // Offsets are multiples of the pitch held as doubles, so rounding to nearest avoids losing a
    // row to a quotient just under a whole number.
    const auto firstRow = std::llround(item.y / pitch);
    const auto lastRow = std::max(firstRow, std::llround((item.y + item.h + spacing) / pitch) - 1);
    const auto topRow = std::llround(scroll.y / pitch);
    const auto rowsShown = std::max(1LL, static_cast<long long>(std::floor((size.h + spacing) / pitch)));
    long long newTop = topRow;
    if (scrollContext == ScrollContext::Centered) {
        const long long highestTop = std::max(0LL, static_cast<long long>(LastRow()) - rowsShown + 1);
        // With 10 rows and 4 shown, row 5 puts the top at 4, while row 9 asks for 8 and is held to
        // 6. Row 0 gives -1, which the final clamp raises to 0.
        newTop = std::min((firstRow + lastRow) / 2 - (rowsShown - 1) / 2, highestTop);
    } else if (firstRow < topRow) {
        newTop = firstRow;
    } else if (lastRow >= topRow + rowsShown) {
        newTop = lastRow - rowsShown + 1;
    }
    scroll = ContentPoint{0.0, static_cast<double>(std::max(0LL, newTop)) * pitch};
}

}  // namespace sdl
