// SPDX-License-Identifier: Zlib
// Lists and grids: movement, paging, ends, wrapping, feedback events, scrolling, drawing only
// what shows, data sources that make and release items, Select and Back.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "feedback/feedback_events.h"
#include "tests/support/loop_frame.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/container.h"
#include "widgets/focus.h"
#include "widgets/grid_widget.h"
#include "widgets/list_widget.h"
#include "widgets/screen_widget.h"

namespace {

using padui_test::ProbeWidget;
using padui_test::RecordingFeedback;
using padui_test::RecordingRenderer;
using sdl::Action;
using sdl::FeedbackEvent;

constexpr FeedbackEvent kV = sdl::kVerticalScrollEvent;
constexpr FeedbackEvent kH = sdl::kHorizontalScrollEvent;
constexpr FeedbackEvent kEnd = sdl::kEndOfListEvent;

enum class Kind { VerticalList, HorizontalList, Grid };

struct MoveCase {
    const char* name;
    Kind kind;
    int count;
    bool wrap;
    int start;
    std::vector<Action> actions;
    int expected;
    std::vector<FeedbackEvent> events;
};

// Items of 20 x 20 in a 100 x 100 view: five fit along a list, a grid has 4 columns of 25 x 20.
// The view scrolls by the least movement (ScrollContext::Edge) unless told otherwise.
std::unique_ptr<sdl::ItemView> MakeView(Kind kind, int count, sdl::ScrollContext context = sdl::ScrollContext::Edge)
{
    std::unique_ptr<sdl::ItemView> view;
    if (kind == Kind::Grid) {
        auto grid = std::make_unique<sdl::GridWidget>(4);
        grid->itemSize = sdl::Size{25, 20};
        view = std::move(grid);
    } else {
        view = std::make_unique<sdl::ListWidget>(kind == Kind::VerticalList ? sdl::Orientation::Vertical
                                                                            : sdl::Orientation::Horizontal);
    }
    view->scrollContext = context;
    view->SetSize(sdl::Size{100, 100});
    for (int i = 0; i < count; ++i) {
        auto& item = view->Add<ProbeWidget>(false, true);
        item.SetSize(sdl::Size{20, 20});
    }
    return view;
}

const MoveCase kMoveCases[] = {
    {"DownMovesOne", Kind::VerticalList, 10, false, 0, {Action::Down}, 1, {kV}},
    {"UpMovesBack", Kind::VerticalList, 10, false, 3, {Action::Up, Action::Up}, 1, {kV, kV}},
    {"UpAtTheFirstIsTheEnd", Kind::VerticalList, 10, false, 0, {Action::Up}, 0, {kEnd}},
    {"DownAtTheLastIsTheEnd", Kind::VerticalList, 10, false, 9, {Action::Down}, 9, {kEnd}},
    {"DownAtTheLastWrapsWhenAsked", Kind::VerticalList, 10, true, 9, {Action::Down}, 0, {kV}},
    {"UpAtTheFirstWrapsWhenAsked", Kind::VerticalList, 10, true, 0, {Action::Up}, 9, {kV}},
    {"AcrossTheListDoesNothing", Kind::VerticalList, 10, false, 2, {Action::Left, Action::Right}, 2, {}},
    {"PageDownMovesAPage", Kind::VerticalList, 10, false, 0, {Action::PageDown}, 5, {kV}},
    {"PageDownStopsAtTheLast", Kind::VerticalList, 10, false, 7, {Action::PageDown}, 9, {kV}},
    {"PageUpAtTheFirstIsTheEnd", Kind::VerticalList, 10, false, 0, {Action::PageUp}, 0, {kEnd}},
    {"HorizontalMovesWithRightAndLeft",
     Kind::HorizontalList,
     6,
     false,
     0,
     {Action::Right, Action::Right, Action::Left},
     1,
     {kH, kH, kH}},
    {"HorizontalIgnoresUpAndDown", Kind::HorizontalList, 6, false, 1, {Action::Up, Action::Down}, 1, {}},
    {"HorizontalPagesAreHorizontal", Kind::HorizontalList, 12, false, 0, {Action::PageDown}, 5, {kH}},
    {"GridMovesInTwoDimensions",
     Kind::Grid,
     10,
     false,
     0,
     {Action::Right, Action::Down, Action::Down},
     9,
     {kH, kV, kV}},
    {"GridDownOntoAShorterLastRow", Kind::Grid, 10, false, 6, {Action::Down}, 9, {kV}},
    {"GridDownFromTheLastRowIsTheEnd", Kind::Grid, 10, false, 9, {Action::Down}, 9, {kEnd}},
    {"GridRightAtTheRowEndIsTheEnd", Kind::Grid, 10, false, 3, {Action::Right}, 3, {kEnd}},
    {"GridRightAtTheRowEndWrapsToTheNextRow", Kind::Grid, 10, true, 3, {Action::Right}, 4, {kH}},
    {"GridUpWrapsToTheBottomOfTheColumn", Kind::Grid, 10, true, 1, {Action::Up}, 9, {kV}},
    {"GridPageDownMovesTheRowsThatFit", Kind::Grid, 40, false, 1, {Action::PageDown}, 21, {kV}},
};

class ItemViewMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ItemViewMoves, LandOnTheExpectedItemWithTheirFeedback)
{
    const MoveCase& c = GetParam();
    std::unique_ptr<sdl::ItemView> view = MakeView(c.kind, c.count);
    view->wrap = c.wrap;
    view->SetCurrentIndex(c.start);
    RecordingFeedback feedback;
    for (Action action : c.actions) {
        view->HandleAction(action);
    }
    EXPECT_EQ(view->CurrentIndex(), c.expected);
    EXPECT_EQ(feedback.events, c.events);
}

INSTANTIATE_TEST_SUITE_P(ItemView, ItemViewMoves, ::testing::ValuesIn(kMoveCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The current item is always wholly visible, and only the items inside the view are drawn,
// clipped to it.
TEST(ItemView, ScrollsToTheCurrentItemAndDrawsOnlyWhatShows)
{
    std::unique_ptr<sdl::ItemView> view = MakeView(Kind::VerticalList, 10);
    view->SetPosition(sdl::Point{50, 30});
    view->SetCurrentIndex(7);
    RecordingRenderer renderer;
    view->Draw(renderer);
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) {
        drawn.push_back(static_cast<ProbeWidget*>(view->ItemAt(i))->draws);
    }
    EXPECT_EQ(drawn, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 0, 0}));  // items 3..7 fit
    const sdl::Rect current = view->ItemAt(7)->GetAbsoluteRect();
    EXPECT_EQ(current.y + current.h, 130.0f);  // at the bottom edge of the view
    ASSERT_EQ(renderer.Count("SetClipRect"), 2);
    EXPECT_EQ(renderer.calls.front().op, "SetClipRect");
    EXPECT_EQ(renderer.calls.front().rect.y, 30.0f);
    EXPECT_EQ(renderer.calls.front().rect.h, 100.0f);

    view->SetCurrentIndex(1);  // back up: the view scrolls only as far as needed
    EXPECT_EQ(view->ItemAt(1)->GetAbsoluteRect().y, 30.0f);
}

// Inside an outer clip that it does not meet, a view draws none of its items (an empty clip
// rectangle would mean "no clipping" to the renderer).
TEST(ItemView, NothingShowsOutsideAnOuterClip)
{
    std::unique_ptr<sdl::ItemView> view = MakeView(Kind::VerticalList, 3);
    RecordingRenderer renderer;
    renderer.clip = sdl::Rect{500, 500, 50, 50};
    view->Draw(renderer);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<ProbeWidget*>(view->ItemAt(i))->draws, 0) << i;
    }
    EXPECT_EQ(renderer.clip.x, 500.0f);  // the outer clip is restored
}

TEST(ItemView, GridScrollsByWholeRows)
{
    std::unique_ptr<sdl::ItemView> view = MakeView(Kind::Grid, 40);
    view->SetSize(sdl::Size{100, 50});  // two and a half rows: two whole ones show
    view->SetCurrentIndex(9);           // row 2
    EXPECT_EQ(view->ItemAt(9)->GetAbsoluteRect().y, 20.0f);
    EXPECT_EQ(view->ItemAt(5)->GetAbsoluteRect().y, 0.0f);  // row 1 at the top
}

struct ContextCase {
    const char* name;
    Kind kind;
    sdl::ScrollContext context;
    float viewHeight;
    std::vector<int> currents;  // set one after the other
    float expectedY;            // of the last current item, in the view
};

// 20-pixel items (rows, in a grid of 4 columns), 40 of them, in a view 100 wide.
const ContextCase kContextCases[] = {
    {"OneItemShowsTheNextBelow", Kind::VerticalList, sdl::ScrollContext::OneItem, 100, {1, 2, 3, 4}, 60},
    {"OneItemShowsThePreviousAbove", Kind::VerticalList, sdl::ScrollContext::OneItem, 100, {9, 8, 7, 6, 5}, 20},
    {"OneItemAtTheLastHasNoneBeyond", Kind::VerticalList, sdl::ScrollContext::OneItem, 100, {39}, 80},
    {"OneItemAtTheFirstHasNoneBefore", Kind::VerticalList, sdl::ScrollContext::OneItem, 100, {9, 0}, 0},
    {"OneItemInAViewTooShortForThreeIsTheEdge", Kind::VerticalList, sdl::ScrollContext::OneItem, 50, {5}, 30},
    {"EdgeMovesTheLeast", Kind::VerticalList, sdl::ScrollContext::Edge, 100, {1, 2, 3, 4}, 80},
    {"CenteredHoldsTheMiddleLine", Kind::VerticalList, sdl::ScrollContext::Centered, 100, {5, 6, 20}, 40},
    {"CenteredStopsAtTheStart", Kind::VerticalList, sdl::ScrollContext::Centered, 100, {9, 1}, 20},
    {"CenteredStopsAtTheEnd", Kind::VerticalList, sdl::ScrollContext::Centered, 100, {38}, 60},
    {"GridOneItemShowsTheNextRow", Kind::Grid, sdl::ScrollContext::OneItem, 60, {4, 8, 13}, 20},
    {"GridCenteredHoldsTheMiddleRow", Kind::Grid, sdl::ScrollContext::Centered, 60, {21}, 20},
    {"GridCenteredStopsAtTheLastRow", Kind::Grid, sdl::ScrollContext::Centered, 60, {39}, 40},
};

class ScrollContexts : public ::testing::TestWithParam<ContextCase> {};

TEST_P(ScrollContexts, KeepWhatTheyPromiseAroundTheCurrentItem)
{
    const ContextCase& c = GetParam();
    std::unique_ptr<sdl::ItemView> view = MakeView(c.kind, 40, c.context);
    view->SetSize(sdl::Size{100, c.viewHeight});
    for (int current : c.currents) {
        view->SetCurrentIndex(current);
    }
    const sdl::Rect shown = view->ItemAt(c.currents.back())->GetAbsoluteRect();
    EXPECT_EQ(shown.y, c.expectedY);
    EXPECT_GE(shown.y, 0.0f);  // wholly in view, whatever the context
    EXPECT_LE(shown.y + shown.h, c.viewHeight);
}

INSTANTIATE_TEST_SUITE_P(ItemView, ScrollContexts, ::testing::ValuesIn(kContextCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Lists and grids keep one item beyond the current one in view unless a program asks otherwise.
TEST(ItemView, ShowsOneItemBeyondTheCurrentByDefault)
{
    EXPECT_EQ(sdl::ListWidget().scrollContext, sdl::ScrollContext::OneItem);
    EXPECT_EQ(sdl::GridWidget().scrollContext, sdl::ScrollContext::OneItem);
}

TEST(ItemView, SelectAndBackRunTheirCallbacksWithOkAndCancel)
{
    std::unique_ptr<sdl::ItemView> view = MakeView(Kind::VerticalList, 3);
    std::vector<int> selected;
    int backs = 0;
    EXPECT_FALSE(view->HandleAction(Action::Select));  // no callbacks: the actions go on up
    EXPECT_FALSE(view->HandleAction(Action::Back));
    view->onSelect = [&](std::int32_t index) { selected.push_back(index); };
    view->onBack = [&] { ++backs; };
    view->SetCurrentIndex(2);
    RecordingFeedback feedback;
    EXPECT_TRUE(view->HandleAction(Action::Select));
    EXPECT_TRUE(view->HandleAction(Action::Back));
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(feedback.events, (std::vector<FeedbackEvent>{sdl::kSelectEvent, sdl::kBackEvent}));
}

// A widget that counts how many of its kind exist, each with a serial number of its own.
class CountedItem : public sdl::Widget {
public:
    explicit CountedItem(int index) : number(index) { ++alive; }
    ~CountedItem() override { --alive; }
    bool IsFocusable() override { return true; }
    int number;
    int serial = ++made;
    static int alive;
    static int made;
};
int CountedItem::alive = 0;
int CountedItem::made = 0;

// 100,000 items, 12 showing: only the items near the visible window exist, wherever the view
// is, and the ones far behind are released.
TEST(ItemView, DataSourceMakesOnlyTheItemsNearTheWindow)
{
    sdl::ListWidget list;
    list.SetSize(sdl::Size{200, 240});
    list.itemSize = sdl::Size{0, 20};
    int made = 0;
    list.SetDataSource(100000, [&](std::int32_t index) {
        ++made;
        return std::make_unique<CountedItem>(index);
    });
    const int bound = 12 + 4 * list.itemsKeptAround + 1;
    EXPECT_LE(CountedItem::alive, bound);
    EXPECT_EQ(list.ItemCount(), 100000);
    RecordingFeedback feedback;
    for (int i = 0; i < 200; ++i) {
        list.HandleAction(Action::PageDown);
        ASSERT_LE(CountedItem::alive, bound) << i;
    }
    EXPECT_EQ(list.CurrentIndex(), 200 * 12);
    list.SetCurrentIndex(99999);
    auto* last = dynamic_cast<CountedItem*>(list.ItemAt(99999));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->number, 99999);
    EXPECT_EQ(last->GetAbsoluteRect().y + 20.0f, 240.0f);
    EXPECT_LE(CountedItem::alive, bound);
    EXPECT_LT(made, 200 * 12 + 3 * bound);  // each item made about once on the way
    list.SetDataSource(0, nullptr);
    EXPECT_EQ(CountedItem::alive, 0);
}

// Inside a screen, the focus follows the current item, and the item keeps the actions first.
TEST(ItemView, TheFocusFollowsTheCurrentItem)
{
    sdl::ScreenWidget screen;
    auto& list = screen.Add<sdl::ListWidget>();
    list.SetSize(sdl::Size{100, 100});
    for (int i = 0; i < 3; ++i) {
        list.Add<ProbeWidget>(false, true).SetSize(sdl::Size{20, 20});
    }
    screen.FocusFirst();
    EXPECT_TRUE(list.ItemAt(0)->focused);
    screen.HandleAction(Action::Down);
    EXPECT_FALSE(list.ItemAt(0)->focused);
    EXPECT_TRUE(list.ItemAt(1)->focused);
    screen.HandleAction(Action::Select);
    EXPECT_EQ(static_cast<ProbeWidget*>(list.ItemAt(0))->offered, std::vector<Action>{Action::Down});
    EXPECT_EQ(static_cast<ProbeWidget*>(list.ItemAt(1))->offered, std::vector<Action>{Action::Select});
    EXPECT_TRUE(static_cast<ProbeWidget*>(list.ItemAt(2))->offered.empty());  // only the focused item is asked
}

// A screen with a data-source list of 20 items of 20 pixels, five showing, whose items show
// the numbers in `data`; item 10 is current and focused, at the bottom of the view (the list
// scrolls by the least movement).
class ChangingListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = &screen.Add<sdl::ListWidget>();
        list->scrollContext = sdl::ScrollContext::Edge;
        list->SetSize(sdl::Size{100, 100});
        list->itemSize = sdl::Size{0, 20};
        for (int i = 0; i < 20; ++i) {
            data.push_back(i);
        }
        list->SetDataSource(20, [this](std::int32_t index) { return std::make_unique<CountedItem>(data[index]); });
        list->SetCurrentIndex(10);
        screen.FocusFirst();
    }

    sdl::ScreenWidget screen;
    sdl::ListWidget* list = nullptr;
    std::vector<int> data;
};

enum class Change { Insert, Remove, Replace };

struct ChangeCase {
    const char* name;
    Change change;
    int first;
    int second;  // Insert, Remove: how many; Replace: the last index
    bool refused;
    int current;
    bool sameItem;  // the current item is still the widget it was
};

const ChangeCase kChangeCases[] = {
    {"InsertAboveKeepsTheItem", Change::Insert, 2, 3, false, 13, true},
    {"InsertBelowChangesNothing", Change::Insert, 15, 2, false, 10, true},
    {"InsertAtTheCurrentKeepsTheItem", Change::Insert, 10, 1, false, 11, true},
    {"InsertAtTheEnd", Change::Insert, 20, 4, false, 10, true},
    {"RemoveAbove", Change::Remove, 0, 4, false, 6, true},
    {"RemoveTheCurrentTakesTheNext", Change::Remove, 10, 1, false, 10, false},
    {"RemoveARunEndingAtTheCurrentTakesTheNext", Change::Remove, 7, 4, false, 7, false},
    {"RemoveARunStartingAtTheCurrentTakesThePrevious", Change::Remove, 10, 5, false, 9, false},
    {"RemoveTheTailTakesTheLastLeft", Change::Remove, 8, 12, false, 7, false},
    {"ReplaceAroundTheCurrentRemakesIt", Change::Replace, 9, 11, false, 10, false},
    {"ReplaceElsewhereKeepsTheItem", Change::Replace, 0, 2, false, 10, true},
    {"InsertBeyondTheEndIsRefused", Change::Insert, 21, 1, true, 10, true},
    {"RemovePastTheEndIsRefused", Change::Remove, 18, 5, true, 10, true},
    {"ReplaceABackwardRangeIsRefused", Change::Replace, 5, 4, true, 10, true},
};

class ItemChanges : public ChangingListTest, public ::testing::WithParamInterface<ChangeCase> {};

// The user's place stays: the same item stays current (or the nearest one when it went), at
// the same place on the screen, with the focus; every made item shows the data at its index.
TEST_P(ItemChanges, KeepTheUsersPlace)
{
    const ChangeCase& c = GetParam();
    const int before = static_cast<CountedItem*>(list->ItemAt(10))->serial;
    const float shownAt = list->ItemAt(10)->GetAbsoluteRect().y;
    padui_test::CapturedStdout log;
    switch (c.change) {
    case Change::Insert:
        if (!c.refused) {
            data.insert(data.begin() + c.first, static_cast<size_t>(c.second), -1);
        }
        list->ItemsInserted(c.first, c.second);
        break;
    case Change::Remove:
        if (!c.refused) {
            data.erase(data.begin() + c.first, data.begin() + c.first + c.second);
        }
        list->ItemsRemoved(c.first, c.second);
        break;
    case Change::Replace:
        for (int i = c.first; !c.refused && i <= c.second; ++i) {
            data[static_cast<size_t>(i)] += 100;
        }
        list->ItemsChanged(c.first, c.second);
        break;
    }
    EXPECT_EQ(log.Text().find("ItemView::") != std::string::npos, c.refused);
    EXPECT_EQ(list->ItemCount(), static_cast<std::int32_t>(data.size()));
    ASSERT_EQ(list->CurrentIndex(), c.current);
    sdl::Widget* current = list->ItemAt(c.current);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(static_cast<CountedItem*>(current)->serial == before, c.sameItem);
    EXPECT_EQ(sdl::FocusedLeaf(screen), current);
    EXPECT_EQ(current->GetAbsoluteRect().y, shownAt);
    for (sdl::Widget* item : list->children) {
        const std::int32_t index = list->IndexOf(*item);
        ASSERT_GE(index, 0);
        EXPECT_EQ(static_cast<CountedItem*>(item)->number, data[static_cast<size_t>(index)]) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(ItemView, ItemChanges, ::testing::ValuesIn(kChangeCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The open-a-folder pattern: Select fills the list with the folder's entries, and the focus
// goes on with the new first entry.
TEST_F(ChangingListTest, RepopulatingFromSelectKeepsTheFocus)
{
    list->onSelect = [this](std::int32_t /*index*/) {
        list->SetDataSource(5, [](std::int32_t index) { return std::make_unique<CountedItem>(1000 + index); });
    };
    RecordingFeedback feedback;
    screen.HandleAction(Action::Select);
    ASSERT_NE(list->ItemAt(0), nullptr);
    EXPECT_EQ(sdl::FocusedLeaf(screen), list->ItemAt(0));
    screen.HandleAction(Action::Down);
    EXPECT_EQ(sdl::FocusedLeaf(screen), list->ItemAt(1));
    EXPECT_EQ(static_cast<CountedItem*>(list->ItemAt(1))->number, 1001);
}

enum class Emptying { RemoveEveryItem, EmptyDataSource };

struct RefillCase {
    const char* name;
    Kind kind;
    Emptying emptying;
    bool focusMovesAwayMeanwhile;
};

const RefillCase kRefillCases[] = {
    {"ListRemovedThenInserted", Kind::VerticalList, Emptying::RemoveEveryItem, false},
    {"ListEmptyThenFullSource", Kind::VerticalList, Emptying::EmptyDataSource, false},
    {"GridRemovedThenInserted", Kind::Grid, Emptying::RemoveEveryItem, false},
    {"GridEmptyThenFullSource", Kind::Grid, Emptying::EmptyDataSource, false},
    {"FocusTakenElsewhereStaysThere", Kind::VerticalList, Emptying::RemoveEveryItem, true},
    {"FocusTakenElsewhereStaysThereAfterANewSource", Kind::Grid, Emptying::EmptyDataSource, true},
};

class EmptiedAndRefilled : public ::testing::TestWithParam<RefillCase> {};

// A view that had the focus when its items went takes it back on its current item when items
// come again, so that a pad move shows where it goes; unless something else took it meanwhile.
TEST_P(EmptiedAndRefilled, TakesTheFocusBack)
{
    const RefillCase& c = GetParam();
    sdl::ScreenWidget screen;
    auto& other = screen.Add<ProbeWidget>(false, true);
    other.SetSize(sdl::Size{20, 20});
    other.SetPosition(sdl::Point{0, 0});
    std::unique_ptr<sdl::ItemView> made = MakeView(c.kind, 0);
    sdl::ItemView& view = *made;
    screen.AddChild(made.release(), true);
    view.SetPosition(sdl::Point{0, 40});
    view.itemSize = c.kind == Kind::Grid ? sdl::Size{25, 20} : sdl::Size{0, 20};
    const auto source = [](std::int32_t index) { return std::make_unique<CountedItem>(index); };
    view.SetDataSource(8, source);
    sdl::MoveFocus(screen, *view.ItemAt(0));
    if (c.emptying == Emptying::RemoveEveryItem) {
        view.ItemsRemoved(0, 8);
    } else {
        view.SetDataSource(0, source);
    }
    ASSERT_EQ(view.ItemCount(), 0);
    if (c.focusMovesAwayMeanwhile) {
        sdl::MoveFocus(screen, other);
    }
    if (c.emptying == Emptying::RemoveEveryItem) {
        view.ItemsInserted(0, 5);
    } else {
        view.SetDataSource(5, source);
    }
    if (c.focusMovesAwayMeanwhile) {
        EXPECT_EQ(sdl::FocusedLeaf(screen), &other);
        EXPECT_FALSE(view.ItemAt(0)->focused);
        return;
    }
    ASSERT_NE(view.ItemAt(0), nullptr);
    EXPECT_EQ(sdl::FocusedLeaf(screen), view.ItemAt(0));
    EXPECT_TRUE(view.ItemAt(0)->focused);
    RecordingFeedback feedback;
    screen.HandleAction(c.kind == Kind::Grid ? Action::Right : Action::Down);
    EXPECT_EQ(view.CurrentIndex(), 1);
    EXPECT_EQ(sdl::FocusedLeaf(screen), view.ItemAt(1));
}

INSTANTIATE_TEST_SUITE_P(ItemView, EmptiedAndRefilled, ::testing::ValuesIn(kRefillCases),
                         [](const auto& row) { return std::string(row.param.name); });

enum class Shape { List, Grid };

struct HugeCase {
    const char* name;
    Shape shape;
    std::int32_t start;
    Action action;
    std::int32_t expected;
};

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// Views of 100 x 100 with every item a data source can give: 20-pixel rows, four columns.
const HugeCase kHugeCases[] = {
    {"ListDownToTheLast", Shape::List, kMost - 2, Action::Down, kMost - 1},
    {"ListPageDownNearTheEnd", Shape::List, kMost - 3, Action::PageDown, kMost - 1},
    {"ListPageUpFromTheEnd", Shape::List, kMost - 1, Action::PageUp, kMost - 6},
    {"GridDownIntoTheLastRow", Shape::Grid, kMost - 6, Action::Down, kMost - 2},
    {"GridPageDownNearTheEnd", Shape::Grid, kMost - 9, Action::PageDown, kMost - 1},
    {"GridUpFromTheLastRow", Shape::Grid, kMost - 1, Action::Up, kMost - 5},
};

class HugeViews : public ::testing::TestWithParam<HugeCase> {};

// The current item exists, shows wholly, and sits exactly one row from its neighbour.
TEST_P(HugeViews, MoveAndPlaceExactly)
{
    const HugeCase& c = GetParam();
    std::unique_ptr<sdl::ItemView> view;
    if (c.shape == Shape::Grid) {
        view = std::make_unique<sdl::GridWidget>(4);
        view->itemSize = sdl::Size{25, 20};
    } else {
        view = std::make_unique<sdl::ListWidget>();
        view->itemSize = sdl::Size{0, 20};
    }
    view->SetSize(sdl::Size{100, 100});
    view->SetDataSource(kMost, [](std::int32_t index) { return std::make_unique<CountedItem>(index); });
    view->SetCurrentIndex(c.start);
    RecordingFeedback feedback;
    view->HandleAction(c.action);
    ASSERT_EQ(view->CurrentIndex(), c.expected);
    sdl::Widget* current = view->ItemAt(c.expected);
    ASSERT_NE(current, nullptr);
    const sdl::Rect rect = current->GetAbsoluteRect();
    EXPECT_GE(rect.y, 0.0f);
    EXPECT_LE(rect.y + rect.h, 100.0f);
    const std::int32_t above = c.expected - (c.shape == Shape::Grid ? 4 : 1);
    ASSERT_NE(view->ItemAt(above), nullptr);
    EXPECT_EQ(rect.y - view->ItemAt(above)->GetAbsoluteRect().y, 20.0f);
}

INSTANTIATE_TEST_SUITE_P(ItemView, HugeViews, ::testing::ValuesIn(kHugeCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A status line drawn before the list shows the current item from the first frame on, once.
class StatusLine : public sdl::Widget {
public:
    void Draw(sdl::IRenderer& /*renderer*/) override { shown.push_back(text); }
    std::string text;
    std::vector<std::string> shown;
};

enum class Binding { BeforeTheDataSource, AfterTheDataSource, StaticItems };

class FirstCurrentItem : public ::testing::TestWithParam<Binding> {};

TEST_P(FirstCurrentItem, ShowsInTheFirstFrame)
{
    sdl::ScreenWidget screen;
    auto& status = screen.Add<StatusLine>();
    auto& list = screen.Add<sdl::ListWidget>();
    list.SetSize(sdl::Size{100, 100});
    std::vector<std::int32_t> calls;
    auto bind = [&] {
        list.onCurrentChanged = [&](std::int32_t index) {
            calls.push_back(index);
            status.text = "item " + std::to_string(index);
        };
    };
    auto makeItem = [](std::int32_t index) { return std::make_unique<CountedItem>(index); };
    if (GetParam() == Binding::BeforeTheDataSource) {
        bind();
        list.SetDataSource(3, makeItem);
    } else if (GetParam() == Binding::AfterTheDataSource) {
        list.SetDataSource(3, makeItem);
        bind();
    } else {
        for (int i = 0; i < 3; ++i) {
            list.Add<ProbeWidget>(false, true).SetSize(sdl::Size{20, 20});
        }
        bind();
    }
    RecordingRenderer renderer;
    padui_test::DrawLoopFrame(screen, renderer);
    padui_test::DrawLoopFrame(screen, renderer);
    EXPECT_EQ(status.shown, (std::vector<std::string>{"item 0", "item 0"}));
    EXPECT_EQ(calls, std::vector<std::int32_t>{0});
}

INSTANTIATE_TEST_SUITE_P(ItemView, FirstCurrentItem,
                         ::testing::Values(Binding::BeforeTheDataSource, Binding::AfterTheDataSource,
                                           Binding::StaticItems));

// A leaf that makes one texture when it is drawn.
class TexturedLeaf : public sdl::Widget {
public:
    void CreateCachedTextures(sdl::IRenderer& /*renderer*/) override
    {
        AddCachedTexture(new padui_test::FakeTexture(10, 10), sdl::Point{});
    }
};

// Items made of a container with two textured leaves: those scrolled out of sight but kept
// around hold no textures, and those in sight hold theirs.
TEST(ItemView, CompositeItemsOutOfSightHoldNoTextures)
{
    sdl::ListWidget list;
    list.scrollContext = sdl::ScrollContext::Edge;
    list.SetSize(sdl::Size{100, 100});
    list.itemSize = sdl::Size{0, 20};
    list.SetDataSource(100, [](std::int32_t /*index*/) {
        auto item = std::make_unique<sdl::Container>();
        item->Add<TexturedLeaf>();
        item->Add<TexturedLeaf>();
        return item;
    });
    RecordingRenderer renderer;
    list.Draw(renderer);
    list.SetCurrentIndex(7);  // items 3 to 7 show, 0 to 2 are kept around
    list.Draw(renderer);
    for (std::int32_t index = 0; index <= 7; ++index) {
        const sdl::Widget* item = list.ItemAt(index);
        ASSERT_NE(item, nullptr) << index;
        const auto* container = static_cast<const sdl::Container*>(item);
        for (const sdl::Widget* leaf : container->children) {
            EXPECT_EQ(leaf->cachedTextures.size(), index < 3 ? 0u : 1u) << index;
        }
    }
}

struct PlacementCase {
    const char* name;
    sdl::GridPlacement placement;
    std::vector<float> columnX;  // where each column's texture is drawn, in window coordinates
};

// Seven columns of 100 with gaps of 10 take 760 of a grid 1003 wide placed at x = 20: 243 left
// over. Centred, 121 on the left (whole pixels, rounded down); filled, every gap grows by 40.5
// and each column starts at the whole pixel nearest its place.
const PlacementCase kPlacementCases[] = {
    {"StartLeavesTheRoomAtTheRight", sdl::GridPlacement::Start, {20, 130, 240, 350, 460, 570, 680}},
    {"CenterSharesTheRoomOnBothSides", sdl::GridPlacement::Center, {141, 251, 361, 471, 581, 691, 801}},
    {"FillWidensTheGapsToTheFullWidth", sdl::GridPlacement::Fill, {20, 171, 321, 472, 622, 773, 923}},
};

class GridPlacements : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(GridPlacements, PlaceTheColumnsAndKeepTheMoves)
{
    sdl::GridWidget grid(7);
    grid.placement = GetParam().placement;
    grid.itemSize = sdl::Size{100, 50};
    grid.spacing = 10;
    grid.SetPosition(sdl::Point{20, 0});
    for (int i = 0; i < 10; ++i) {  // a full row and a short one
        grid.Add<TexturedLeaf>();
    }
    grid.SetSize(sdl::Size{1003, 200});  // lays the items out
    RecordingRenderer renderer;
    grid.Draw(renderer);
    std::vector<float> drawnX;
    std::vector<float> secondRowX;
    for (const padui_test::Call& call : renderer.calls) {
        if (call.op == "DrawTexture") {
            (call.rect.y == 0.0f ? drawnX : secondRowX).push_back(call.rect.x);
        }
    }
    EXPECT_EQ(drawnX, GetParam().columnX);
    const std::vector<float> underTheFirstThree(GetParam().columnX.begin(), GetParam().columnX.begin() + 3);
    EXPECT_EQ(secondRowX, underTheFirstThree) << "a short row keeps the columns' places";
    const sdl::Rect last = grid.ItemAt(6)->GetAbsoluteRect();
    EXPECT_LE(last.x + last.w, 20.0f + 1003.0f);

    // Moves go by index as they always did: Right twice, Down onto the short row, Left.
    RecordingFeedback feedback;
    for (const Action action : {Action::Right, Action::Right, Action::Down, Action::Left, Action::Down}) {
        grid.HandleAction(action);
    }
    EXPECT_EQ(grid.CurrentIndex(), 8);
    EXPECT_EQ(feedback.events, (std::vector<FeedbackEvent>{kH, kH, kV, kH, kEnd}));
}

INSTANTIATE_TEST_SUITE_P(ItemView, GridPlacements, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
