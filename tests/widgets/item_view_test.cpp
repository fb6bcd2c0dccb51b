// Lists and grids: movement, paging, ends, wrapping, feedback events, scrolling, drawing only
// what shows, data sources that make and release items, Select and Back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "feedback/feedback_events.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/test_widgets.h"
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
std::unique_ptr<sdl::ItemView> MakeView(Kind kind, int count)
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

// A widget that counts how many of its kind exist.
class CountedItem : public sdl::Widget {
public:
    explicit CountedItem(int index) : number(index) { ++alive; }
    ~CountedItem() override { --alive; }
    bool IsFocusable() override { return true; }
    int number;
    static int alive;
};
int CountedItem::alive = 0;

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

}  // namespace
