// SPDX-License-Identifier: Zlib
// Focus between containers: the geometric rule of FindFocusInDirection and its way back on a
// table of layouts, and a list that gets the focus back on the item it remembers.

#include "widgets/focus.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "feedback/feedback_events.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/test_widgets.h"
#include "widgets/list_widget.h"
#include "widgets/screen_widget.h"

namespace {

using padui_test::ProbeWidget;
using sdl::Action;

using Layout = std::vector<std::pair<const char*, sdl::Rect>>;

//  A(0,0)      G(110,55)      B(200,0)
//  C(0,100)        D(150,120)
//                                          E(400,300)
const Layout kScattered = {
    {"A", {0, 0, 100, 50}},     {"B", {200, 0, 100, 50}},  {"C", {0, 100, 100, 50}},
    {"D", {150, 120, 100, 50}}, {"E", {400, 300, 50, 50}}, {"G", {110, 55, 20, 20}},
};

// Rows of 3, 2 and 3 choices of 120 x 40, 130 apart, a row every 60 pixels.
const Layout kChoiceRows = {
    {"a1", {0, 0, 120, 40}},    {"a2", {130, 0, 120, 40}}, {"a3", {260, 0, 120, 40}},   {"b1", {0, 60, 120, 40}},
    {"b2", {130, 60, 120, 40}}, {"c1", {0, 120, 120, 40}}, {"c2", {130, 120, 120, 40}}, {"c3", {260, 120, 120, 40}},
};

// L's right end lies 10 pixels under R's left end.
const Layout kOverlapping = {{"L", {0, 0, 100, 40}}, {"R", {90, 0, 100, 40}}};

// Two narrow buttons above a wide one, both as near to its centre.
const Layout kNarrowAboveWide = {{"X", {0, 0, 50, 30}}, {"Y", {60, 0, 50, 30}}, {"Z", {0, 50, 110, 30}}};

struct DirectionCase {
    const char* name;
    const Layout* layout;
    const char* from;
    std::vector<Action> moves;
    const char* expected;  // where the focus is after the moves
};

const DirectionCase kDirectionCases[] = {
    {"RightTheBeamWinsOverANearerWidgetOutsideIt", &kScattered, "A", {Action::Right}, "B"},
    {"DownANearerWidgetOutsideTheBeamWinsOverAFartherOneInIt", &kScattered, "A", {Action::Down}, "G"},
    {"RightIntoAPartlyOverlappingBeam", &kScattered, "C", {Action::Right}, "D"},
    {"DownFromAboveAnOffsetWidget", &kScattered, "B", {Action::Down}, "D"},
    {"NothingInTheBeamTakesTheNearestByScore", &kScattered, "E", {Action::Up}, "D"},
    {"RightToAWidgetThatOverlapsAcrossButEndsFurther", &kScattered, "D", {Action::Right}, "B"},
    {"NothingThatWay", &kScattered, "A", {Action::Left}, "A"},
    {"NothingAbove", &kScattered, "B", {Action::Up}, "B"},
    {"DownToTheShorterRowBelow", &kChoiceRows, "a3", {Action::Down}, "b2"},
    {"UpToTheShorterRowAbove", &kChoiceRows, "c3", {Action::Up}, "b2"},
    {"DownInTheBeamOfTheNextRow", &kChoiceRows, "b2", {Action::Down}, "c2"},
    {"RightToAnOverlappingNeighbour", &kOverlapping, "L", {Action::Right}, "R"},
    {"LeftToAnOverlappingNeighbour", &kOverlapping, "R", {Action::Left}, "L"},
    {"UpGoesBackWhereDownCameFrom", &kNarrowAboveWide, "Y", {Action::Down, Action::Up}, "Y"},
};

// The probes of a layout on a screen, by name.
std::map<std::string, sdl::Widget*> Place(sdl::ScreenWidget& screen, const Layout& layout)
{
    std::map<std::string, sdl::Widget*> widgets;
    for (const auto& [name, rect] : layout) {
        auto& widget = screen.Add<ProbeWidget>(false, true);
        widget.name = name;
        widget.SetPosition(sdl::Point{rect.x, rect.y});
        widget.SetSize(sdl::Size{rect.w, rect.h});
        widgets[name] = &widget;
    }
    return widgets;
}

std::string FocusedName(sdl::ScreenWidget& screen)
{
    sdl::Widget* focused = sdl::FocusedLeaf(screen);
    return focused != nullptr ? focused->name : std::string();
}

class FocusDirections : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(FocusDirections, LandWhereTheUserLooks)
{
    const DirectionCase& c = GetParam();
    sdl::ScreenWidget screen;
    const auto widgets = Place(screen, *c.layout);
    sdl::MoveFocus(screen, *widgets.at(c.from));
    for (Action move : c.moves) {
        screen.HandleAction(move);
    }
    EXPECT_EQ(FocusedName(screen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusDirections, ::testing::ValuesIn(kDirectionCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The way back holds only while nothing moved: Y higher up is farther from Z than X.
TEST(Focus, TheWayBackIsForgottenWhenTheLayoutChanges)
{
    sdl::ScreenWidget screen;
    const auto widgets = Place(screen, kNarrowAboveWide);
    sdl::MoveFocus(screen, *widgets.at("Y"));
    screen.HandleAction(Action::Down);
    widgets.at("Y")->SetPosition(sdl::Point{60, -5});
    screen.HandleAction(Action::Up);
    EXPECT_EQ(FocusedName(screen), "X");
}

// Any other move of the focus in between ends the way back too.
TEST(Focus, TheWayBackIsOnlyForTheNextMove)
{
    sdl::ScreenWidget screen;
    const auto widgets = Place(screen, kNarrowAboveWide);
    sdl::MoveFocus(screen, *widgets.at("Y"));
    screen.HandleAction(Action::Down);
    sdl::MoveFocus(screen, *widgets.at("X"));
    sdl::MoveFocus(screen, *widgets.at("Z"));
    screen.HandleAction(Action::Up);
    EXPECT_EQ(FocusedName(screen), "X");
}

// The widget the focus came from is gone: one made later in its place, at the same address
// and with the same rectangle (a grid's item after a refill), is not the way back.
TEST(Focus, TheWayBackIsForgottenWhenItsWidgetGoes)
{
    sdl::ScreenWidget screen;
    Place(screen, {{"X", {0, 0, 50, 30}}, {"Z", {0, 50, 110, 30}}});
    std::optional<ProbeWidget> y;
    const auto placeY = [&screen, &y] {
        y.emplace(false, true);
        y->name = "Y";
        y->SetPosition(sdl::Point{60, 0});
        y->SetSize(sdl::Size{50, 30});
        screen.AddChild(&*y, false);
    };
    placeY();
    const ProbeWidget* first = &*y;
    sdl::MoveFocus(screen, *y);
    screen.HandleAction(Action::Down);
    ASSERT_EQ(FocusedName(screen), "Z");
    y.reset();
    placeY();
    ASSERT_EQ(&*y, first) << "the new widget stands at the old one's address";
    screen.HandleAction(Action::Up);
    EXPECT_EQ(FocusedName(screen), "X") << "as far as Y, and earlier in tree order";
}

// A screen with a vertical list on the left and one button at the right of its first item.
class FocusMemoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        list = &screen.Add<sdl::ListWidget>();
        list->SetSize(sdl::Size{100, 90});
        for (int i = 0; i < 3; ++i) {
            list->Add<ProbeWidget>(false, true).SetSize(sdl::Size{100, 30});
        }
        button = &screen.Add<ProbeWidget>(false, true);
        button->SetPosition(sdl::Point{200, 0});
        button->SetSize(sdl::Size{100, 30});
        screen.FocusFirst();
    }

    sdl::ScreenWidget screen;
    sdl::ListWidget* list = nullptr;
    ProbeWidget* button = nullptr;
};

TEST_F(FocusMemoryTest, TheListGivesTheFocusBackToTheItemItRemembers)
{
    padui_test::RecordingFeedback feedback;
    screen.HandleAction(Action::Down);
    screen.HandleAction(Action::Down);   // item 2
    screen.HandleAction(Action::Right);  // nothing in the beam of item 2: the button, by distance
    EXPECT_TRUE(button->focused);
    EXPECT_FALSE(list->ItemAt(2)->focused);
    screen.HandleAction(Action::Left);  // item 0 is nearest, but the list remembers item 2
    EXPECT_TRUE(list->ItemAt(2)->focused);
    EXPECT_FALSE(button->focused);
    EXPECT_EQ(list->CurrentIndex(), 2);
    screen.HandleAction(Action::Left);  // nothing left of the list
    EXPECT_TRUE(list->ItemAt(2)->focused);
    EXPECT_EQ(feedback.events, (std::vector<sdl::FeedbackEvent>{sdl::kVerticalScrollEvent, sdl::kVerticalScrollEvent,
                                                                sdl::kHorizontalScrollEvent,
                                                                sdl::kHorizontalScrollEvent, sdl::kEndOfListEvent}));
}

TEST_F(FocusMemoryTest, TheListsEndHandsOverToTheScreen)
{
    screen.HandleAction(Action::Up);  // at the first item: the screen finds nothing above
    EXPECT_TRUE(list->ItemAt(0)->focused);
    screen.HandleAction(Action::Right);  // in the beam of item 0
    EXPECT_TRUE(button->focused);
    EXPECT_EQ(sdl::FocusedLeaf(screen), button);
}

}  // namespace
