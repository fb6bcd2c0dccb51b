// SPDX-License-Identifier: Zlib
#include "widgets/card_rows_widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/log.h"
#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "widgets/theme_change.h"

namespace sdl {

// Shows a vertical list of titled rows, each with its own horizontal list of cards, and builds
// rows on demand. Row descriptions come from the stored vector or from a source callback; UseRows
// resets the shared state and gives the rows' list MakeRow as its factory. The places map outlives
// the row widgets, so a rebuilt row finds its card again. Moves between rows and along the current
// row both end in ReportCard, which drops repeats before calling onCurrentChanged.
class CardRowsWidget::RowList : public ListWidget {
public:
    explicit RowList(const CardRowsWidget& rowsWidget) : ListWidget(Orientation::Vertical), owner(rowsWidget) {}

protected:
    // A row without cards takes no focus: Up and Down go on to the next row that has some.
    std::int32_t StepFrom(std::int32_t index, Action direction) const override
    {
        std::int32_t step = ListWidget::StepFrom(index, direction);
        // A negative step ends the loop. With rows 1 and 2 empty and the base stepping by one,
        // Down from row 0 tries 1, then 2, and stops on 3.
        while (step >= 0 && owner.RowIsEmpty(step)) {
            step = ListWidget::StepFrom(step, direction);
        }
        return step;
    }

private:
    const CardRowsWidget& owner;
};

CardRowsWidget::CardRowsWidget() : titleFont(Settings.theme.defaultFont), rows(&Add<RowList>(*this))
{
    // The rows in sight and the next one the way the player goes: a row's cards are many
    // widgets and pictures, so rows out of sight are not kept.
    rows->itemsKeptAround = 0;
    rows->loadAhead = 1;
    rows->onCurrentChanged = [this](std::int32_t row) { ReportCard(row); };
}

void CardRowsWidget::OnThemeChanged(const Theme& previous)
{
    RestyleThemeFont(titleFont, previous);
    FocusContainer::OnThemeChanged(previous);
}

float CardRowsWidget::TitleStrip() const
{
    // A font height of 25 gives 37.5, rounded up to 38; a negative height counts as 0.
    return std::ceil(static_cast<float>(std::max(titleFont.height, 0)) * 1.5f);
}

float CardRowsWidget::GrowthRoom() const
{
    // Half of the growth goes to each edge: a card 180 high at scale 1.25 grows by 45, so 22.5 a
    // side, rounded up to 23. A scale below 1 reserves nothing.
    return std::ceil(cardSize.h * std::max(Settings.theme.focusScale - 1.0f, 0.0f) * 0.5f);
}

float CardRowsWidget::RowHeight() const
{
    return TitleStrip() + 2.0f * GrowthRoom() + cardSize.h;
}

void CardRowsWidget::AddRow(const std::string& title, std::int32_t count, ItemView::ItemFactory makeCard)
{
    if (fromSource) {
        Log("CardRowsWidget::AddRow: refused, the rows come from a data source, row=%s\n", title.c_str());
        return;
    }
    addedRows.push_back(CardRow{title, std::max(0, count), std::move(makeCard)});
    const auto added = static_cast<std::int32_t>(addedRows.size());
    // Only the first row goes through UseRows, which installs the size and the factory. Later rows
    // are announced as an insertion at the end, so the places already remembered are not cleared.
    if (added == 1) {
        UseRows(added);
    } else {
        rows->ItemsInserted(added - 1, 1);
    }
}

void CardRowsWidget::SetDataSource(std::int32_t rowCount, RowSource describeRow)
{
    addedRows.clear();
    // The source and the flag are set before UseRows, because MakeRow and RowIsEmpty read both as
    // soon as the list asks for rows.
    source = std::move(describeRow);
    fromSource = true;
    UseRows(std::max(0, rowCount));
}

void CardRowsWidget::UseRows(std::int32_t rowCount)
{
    places.clear();
    // No row has index -1, so the next report gets through even when it is again row 0, card 0.
    reportedRow = -1;
    reportedIndex = -1;
    rows->spacing = rowSpacing;
    rows->itemSize = Size{rows->size.w, RowHeight()};
    rows->SetDataSource(rowCount, [this](std::int32_t row) { return MakeRow(row); });
}

std::unique_ptr<Widget> CardRowsWidget::MakeRow(std::int32_t row)
{
    // An added row is copied here, so moving makeCard out below leaves the stored one intact for
    // when the row is made again. An empty source gives a row without title or cards.
    CardRow described = fromSource ? (source ? source(row) : CardRow{}) : addedRows[static_cast<std::size_t>(row)];
    auto made = std::make_unique<CardRowWidget>(described.title, titleFont, TitleStrip(), TitleStrip() + GrowthRoom());
    ListWidget& cards = made->Cards();
    cards.itemSize = cardSize;
    cards.spacing = cardSpacing;
    cards.loadAhead = cardLoadAhead;
    cards.textureBudgetBytes = rowTextureBudgetBytes;
    cards.SetDataSource(std::max(0, described.count), std::move(described.makeCard));
    // This has to follow SetDataSource: the index is clamped to the card count, which the list
    // does not know before.
    cards.SetCurrentIndex(CurrentIndexIn(row));
    if (cards.ItemCount() > 0) {
        places[row] = cards.CurrentIndex();  // clamped to the cards the row has now
    }
    // Bound last: setting up the row is no move of the player's.
    cards.onCurrentChanged = [this, row](std::int32_t index) { RowCurrentChanged(row, index); };
    return made;
}

std::int32_t CardRowsWidget::CurrentIndexIn(std::int32_t row) const
{
    const auto place = places.find(row);
    return place == places.end() ? 0 : place->second;
}

void CardRowsWidget::RowCurrentChanged(std::int32_t row, std::int32_t index)
{
    places[row] = index;
    // A row that is not current may still change its card; its place is stored, but nothing is
    // reported until the row becomes current.
    if (row == CurrentRow()) {
        ReportCard(row);
    }
}

void CardRowsWidget::ReportCard(std::int32_t row)
{
    const std::int32_t index = CurrentIndexIn(row);
    if (!onCurrentChanged || (row == reportedRow && index == reportedIndex)) {
        return;
    }
    // Recorded before the call, so a callback that sets the same card again ends at the check
    // above instead of recursing.
    reportedRow = row;
    reportedIndex = index;
    onCurrentChanged(row, index);
}

void CardRowsWidget::SetCurrent(std::int32_t row, std::int32_t index)
{
    // Without rows the upper bound below would be -1, and std::clamp needs its bounds in order.
    if (RowCount() == 0) {
        return;
    }
    const std::int32_t clampedRow = std::clamp(row, 0, RowCount() - 1);
    // Stored before the rows' list moves, since a row that does not exist yet reads its place from
    // here in MakeRow.
    places[clampedRow] = std::max(0, index);
    if (CardRowWidget* made = RowAt(clampedRow)) {
        made->Cards().SetCurrentIndex(index);
    }
    rows->SetCurrentIndex(clampedRow);
    // Needed when the row was already current; if the list's own callback has reported this card,
    // the repeat is dropped.
    ReportCard(clampedRow);
}

std::int32_t CardRowsWidget::RowCount() const
{
    return rows->ItemCount();
}

std::int32_t CardRowsWidget::CurrentRow() const
{
    return rows->CurrentIndex();
}

std::int32_t CardRowsWidget::MadeRowCount() const
{
    return rows->MadeItemCount();
}

std::size_t CardRowsWidget::HeldCardTextureBytes() const
{
    return rows->HeldItemTextureBytes();
}

ListWidget& CardRowsWidget::Rows()
{
    return *rows;
}

bool CardRowsWidget::RowIsEmpty(std::int32_t row) const
{
    if (const CardRowWidget* made = RowAt(row)) {
        return made->Cards().ItemCount() == 0;
    }
    if (!fromSource) {
        return addedRows[static_cast<std::size_t>(row)].count <= 0;
    }
    // The source is called just for the count, and again in MakeRow, so it can run more than once
    // for a row.
    return !source || source(row).count <= 0;
}

CardRowWidget* CardRowsWidget::RowAt(std::int32_t row) const
{
    return dynamic_cast<CardRowWidget*>(rows->ItemAt(row));
}

std::int32_t CardRowsWidget::MadeCardCount() const
{
    std::int32_t cards = 0;
    for (Widget* child : rows->children) {
        if (const auto* row = dynamic_cast<const CardRowWidget*>(child)) {
            cards += row->Cards().MadeItemCount();
        }
    }
    return cards;
}

void CardRowsWidget::OnSizeChanged(const Size& newSize)
{
    // The rows as wide as the list, so that its clip leaves room on both sides for the
    // focused card's growth at a row's ends too.
    rows->itemSize = Size{newSize.w, RowHeight()};
    rows->SetPosition(Point{});
    rows->SetSize(newSize);
}

// The rows' and the cards' lists have no onSelect of their own, so Select comes up to here.
bool CardRowsWidget::OnAction(Action action)
{
    if (RowCount() == 0) {
        return false;
    }
    if (action == Action::Select) {
        if (!onSelect) {
            return false;
        }
        const std::int32_t row = CurrentRow();
        onSelect(row, CurrentIndexIn(row));
        UserFeedbackManager::Signal(kSelectEvent);
        return true;
    }
    if (action != Action::Left && action != Action::Right) {
        return false;
    }
    UserFeedbackManager::Signal(kEndOfListEvent);
    return true;
}

void CardRowsWidget::DescribeActions(std::vector<ActionHint>& hints) const
{
    if (onSelect) {
        hints.push_back(ActionHint{Action::Select, selectWord});
    }
}

void CardRowsWidget::Layout()
{
    // Running this with an unchanged size still recomputes RowHeight, so a new title font or focus
    // scale reaches the rows' item size.
    OnSizeChanged(size);
}

}  // namespace sdl
