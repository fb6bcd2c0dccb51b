// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Rows of cards, as a TV's home screen shows them: a vertical list of titled rows, each a
/// horizontal list of cards (tiles). Left and Right move along a row (and stop at its ends), Up
/// and Down between rows, over rows without cards (and leave the rows past the first and the
/// last, as lists do);
/// each row keeps its own place, so coming back to a row lands on the card it was left on. The
/// focused card grows by the theme's focus scale (the TV look of TileWidget), and each row
/// leaves room above and below its cards for that growth. Entering a row says its title
/// (widgets/card_row_widget.h), then the card.
///
/// Both directions are virtual, as lists with a data source are (widgets/item_view.h): only the
/// rows in sight and the one next in the direction of travel exist (Rows().itemsKeptAround and
/// Rows().loadAhead change that), and in each row only the cards near its visible part, so a
/// row may hold thousands of cards. A row made again (it came back into sight) starts on the
/// card it was left on. Pictures load as each card's factory asks (ImageWidget::loadsInBackground);
/// cardLoadAhead and rowTextureBudgetBytes give every row the load-ahead and texture budget of
/// ItemView.
///
/// Geometry (pixels): a row is its title strip (one and a half lines of titleFont), the room the
/// focused card grows into, the cards (cardSize), and that room again below; rowSpacing apart.
/// The geometry fields are read when a row is made; change them before giving the rows.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "card_row_widget.h"

namespace sdl {

/// One row as the program gives it: a title and `count` cards that `makeCard` makes on demand.
struct CardRow {
    std::string title;               ///< said when the focus enters the row
    std::int32_t count = 0;          ///< how many cards the row has
    ItemView::ItemFactory makeCard;  ///< makes the card at an index (a TileWidget, usually)
};

/// A vertical list of titled rows of cards, each row remembering its focused card.
class CardRowsWidget : public FocusContainer {
public:
    /// Gives the row at an index when it comes near the visible rows.
    using RowSource = std::function<CardRow(std::int32_t row)>;

    /// No rows; the title font is the theme's default font as it is at this moment.
    CardRowsWidget();

    /// Adds a row after the others (refused, logged, after SetDataSource).
    void AddRow(const std::string& title, std::int32_t count, ItemView::ItemFactory makeCard);
    /// Replaces the rows by `rowCount` rows that `describeRow` gives on demand, as
    /// ItemView::SetDataSource does for items; every row starts on its first card.
    void SetDataSource(std::int32_t rowCount, RowSource describeRow);

    /// How many rows there are, made or not.
    std::int32_t RowCount() const;
    /// The focused row's index (the current one while the focus is elsewhere); -1 with no rows.
    std::int32_t CurrentRow() const;
    /// The card a row is on (its remembered place), 0 for a row never moved along.
    std::int32_t CurrentIndexIn(std::int32_t row) const;
    /// Makes `row` current and puts it on `index` (both clamped); the focus follows when the
    /// rows hold it. No feedback event.
    void SetCurrent(std::int32_t row, std::int32_t index);
    /// The row at an index while it exists, else null.
    CardRowWidget* RowAt(std::int32_t row) const;
    /// How many rows exist right now.
    std::int32_t MadeRowCount() const;
    /// How many cards exist right now, in all the rows made.
    std::int32_t MadeCardCount() const;
    /// Bytes of textures the cards of the rows made hold now.
    std::size_t HeldCardTextureBytes() const;
    /// A row's height with the geometry fields as they are now.
    float RowHeight() const;
    /// The vertical list of the rows (for its scroll context, or how many rows are kept).
    ListWidget& Rows();

    /// The rows' list over the whole widget.
    void OnSizeChanged(const Size& newSize) override;
    /// The rows' titles, those made later included, take the new theme's font (RestyleThemeFont).
    void OnThemeChanged(const Theme& previous) override;
    /// The same as a size change: the rows' list takes the widget's size.
    void Layout() override;
    /// Select on the focused card calls onSelect (kSelectEvent) when it is set. Left and Right
    /// that a row's end stopped: the end-of-list feedback, and the focus stays in the row (the
    /// nearest card of another row is no neighbour).
    bool OnAction(Action action) override;
    /// Select, with selectWord, while onSelect is set.
    void DescribeActions(std::vector<ActionHint>& hints) const override;

    /// Select on a card: its row and its index in the row; unset, Select goes on up.
    std::function<void(std::int32_t row, std::int32_t index)> onSelect;
    /// Called once for each new focused card (its row and index), the first one included,
    /// before the frame that shows it at the latest: for a details area that follows the focus.
    std::function<void(std::int32_t row, std::int32_t index)> onCurrentChanged;

    Size cardSize{320.0f, 180.0f};          ///< every card's size
    float cardSpacing = 24.0f;              ///< between the cards of a row
    float rowSpacing = 24.0f;               ///< between one row's bottom and the next one's title
    FontSpec titleFont;                     ///< the rows' titles
    std::int32_t cardLoadAhead = 0;         ///< each row's ItemView::loadAhead
    std::size_t rowTextureBudgetBytes = 0;  ///< each row's ItemView::textureBudgetBytes
    std::string selectWord = "Select";      ///< the hint bar's word for Select on a card ("Play")

private:
    /// The rows' vertical list, which steps over rows without cards.
    class RowList;

    float TitleStrip() const;
    /// Whether a row has no card, made or not (a row not made is asked of its source).
    bool RowIsEmpty(std::int32_t row) const;
    /// Pixels the focused card grows by on each side, vertically.
    float GrowthRoom() const;
    std::unique_ptr<Widget> MakeRow(std::int32_t row);
    void RowCurrentChanged(std::int32_t row, std::int32_t index);
    void ReportCard(std::int32_t row);
    void UseRows(std::int32_t rowCount);

    RowList* rows = nullptr;  ///< the only child, owned
    RowSource source;
    std::vector<CardRow> addedRows;               ///< the rows given by AddRow
    bool fromSource = false;                      ///< the rows come from SetDataSource
    std::map<std::int32_t, std::int32_t> places;  ///< row -> its current card, for rows moved along
    std::int32_t reportedRow = -1;
    std::int32_t reportedIndex = -1;
};

}  // namespace sdl
