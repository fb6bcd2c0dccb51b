// Focus between containers: the geometric rule of FindFocusInDirection on a table of layouts,
// and a list that gets the focus back on the item it remembers.

#include "widgets/focus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "feedback/feedback_events.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/test_widgets.h"
#include "widgets/list_widget.h"
#include "widgets/screen_widget.h"

namespace {

using padui_test::ProbeWidget;
using sdl::Action;

//  A(0,0)      G(110,55)      B(200,0)
//  C(0,100)        D(150,120)
//                                          E(400,300)
const std::map<std::string, sdl::Rect> kLayout = {
    {"A", {0, 0, 100, 50}},     {"B", {200, 0, 100, 50}},  {"C", {0, 100, 100, 50}},
    {"D", {150, 120, 100, 50}}, {"E", {400, 300, 50, 50}}, {"G", {110, 55, 20, 20}},
};

struct DirectionCase {
    const char* name;
    const char* from;
    Action direction;
    const char* expected;  // "" for none
};

const DirectionCase kDirectionCases[] = {
    {"RightToTheWidgetInTheBeam", "A", Action::Right, "B"},
    {"BeamBeatsACloserWidgetOutsideIt", "A", Action::Right, "B"},
    {"DownToTheWidgetBelow", "A", Action::Down, "C"},
    {"RightIntoAPartlyOverlappingBeam", "C", Action::Right, "D"},
    {"DownFromAboveAnOffsetWidget", "B", Action::Down, "D"},
    {"NothingInTheBeamTakesTheNearestByScore", "E", Action::Up, "D"},
    {"OnlyCandidateOutsideTheBeam", "D", Action::Right, "E"},
    {"NothingThatWay", "A", Action::Left, ""},
    {"NothingAbove", "B", Action::Up, ""},
};

class FocusDirections : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(FocusDirections, FollowTheBeamThenTheDistance)
{
    const DirectionCase& c = GetParam();
    sdl::ScreenWidget screen;
    std::map<std::string, sdl::Widget*> widgets;
    for (const auto& [name, rect] : kLayout) {
        auto& widget = screen.Add<ProbeWidget>(false, true);
        widget.name = name;
        widget.SetPosition(sdl::Point{rect.x, rect.y});
        widget.SetSize(sdl::Size{rect.w, rect.h});
        widgets[name] = &widget;
    }
    sdl::Widget* found = sdl::FindFocusInDirection(screen, *widgets.at(c.from), c.direction);
    EXPECT_EQ(found != nullptr ? found->name : std::string(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusDirections, ::testing::ValuesIn(kDirectionCases),
                         [](const auto& row) { return std::string(row.param.name); });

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
