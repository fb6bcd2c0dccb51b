// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Rows of `columns` equal cells (covers, tiles), filled row by row. The four directions move in
/// two dimensions; Down from a row above a shorter last row lands on the last item. It scrolls a
/// whole row at a time, so rows are never cut at the top. A page is the rows that fit.
///
/// Cells of a set `itemSize` narrower than the grid leave room across it: `placement` puts the
/// columns at the left (as they always were), centres them, or spreads them over the whole
/// width by widening the gaps (cells keep their size, so pictures keep theirs). Columns keep
/// their places whatever the number of items, and positions are whole pixels.

#include "item_view.h"

namespace sdl {

/// Where a grid's columns stand across a width wider than they need.
enum class GridPlacement : std::int32_t {
    Start = 0,   ///< at the left edge, the room left over at the right
    Center = 1,  ///< the room left over shared equally on both sides
    Fill = 2,    ///< the gaps widened so that the columns span the width
};

/// Rows of equal cells filled row by row, moved through in two dimensions.
class GridWidget : public ItemView {
public:
    /// A grid of `columnCount` columns.
    explicit GridWidget(std::int32_t columnCount = 4);

    std::int32_t columns;  ///< cells in a row; less than 1 counts as 1
    /// Where the columns stand when the cells leave room across the grid; Fill with one
    /// column centres it.
    GridPlacement placement = GridPlacement::Start;

protected:
    ContentRect ItemRect(std::int32_t index) const override;
    std::int32_t StepFrom(std::int32_t index, Action direction) const override;
    std::int32_t WrapFrom(std::int32_t index, Action direction) const override;
    /// All four directions.
    bool MovesAlong(Action direction) const override;
    std::int32_t PageStep() const override;
    std::pair<std::int32_t, std::int32_t> VisibleRange() const override;
    std::pair<std::int32_t, std::int32_t> VisibleRangeAt(const ContentPoint& at) const override;
    /// Whole rows: the rows the rectangle covers come into view with the least movement, or,
    /// centred, its middle row on the middle row of the view, as far as the rows reach.
    void ScrollToShow(const ContentRect& item) override;
    ContentPoint ContentEnd() const override;
    void PlaceChildren() override;

private:
    std::int32_t Columns() const { return columns > 0 ? columns : 1; }
    std::int32_t LastRow() const { return ItemCount() == 0 ? 0 : (ItemCount() - 1) / Columns(); }
    Size Cell() const;
    /// Where column `column` starts, from the grid's left edge.
    double ColumnX(std::int32_t column) const;
    /// A cell's height plus the spacing, at least a pixel.
    double RowPitch() const;
    /// The index of the row's first cell, in 64 bits: rows past the last give indices past it.
    std::int64_t RowStart(std::int64_t row) const { return row * Columns(); }
};

}  // namespace sdl
