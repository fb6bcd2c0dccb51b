// SPDX-License-Identifier: Zlib
// Fast travel through lists sorted by title: the folded initial of a title, jumps by initial
// over a small fixture (accents, digits, mixed case, one item, none), the cost of a jump in
// title lookups, the jump-to-letter strip's actions, the position indicator's text and its
// rest on the test clock, and the stop a held direction makes at each initial.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/joystick_settings.h"
#include "feedback/feedback_events.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/test_widgets.h"
#include "widgets/announcements.h"
#include "widgets/grid_widget.h"
#include "widgets/list_widget.h"
#include "widgets/title_index.h"
#include "widgets/title_initial.h"

namespace {

using padui_test::ProbeWidget;
using sdl::Action;

struct InitialCase {
    const char* name;
    std::string title;
    std::string initial;
};

TEST(TitleInitial, FoldsCaseAndAccentsAndFilesTheRestUnderHash)
{
    const InitialCase cases[] = {
        {"PlainLower", "eclair", "e"},
        {"UpperFolds", "Eclair", "e"},
        {"PrecomposedAccent",
         "\xC3\x89"
         "clair",
         "e"},  // É
        {"CombiningAccent",
         "E\xCC\x81"
         "clair",
         "e"},  // E + U+0301
        {"SharpSFoldsToS",
         "\xC3\x9F"
         "e",
         "s"},                                       // ß
        {"DottedCapitalI", "\xC4\xB0stanbul", "i"},  // İ
        {"Greek",
         "\xCE\x86"
         "lpha",
         "\xCE\xB1"},  // Ά -> α
        {"Cyrillic",
         "\xD0\xAF"
         "blo",
         "\xD1\x8F"},  // Я -> я
        {"Digit", "1984", sdl::kOtherInitial},
        {"Symbol", "!Hey", sdl::kOtherInitial},
        {"LeadingSpace", " Space", sdl::kOtherInitial},
        {"Empty", "", sdl::kOtherInitial},
        {"NotUtf8",
         "\xFF"
         "abc",
         sdl::kOtherInitial},
        {"LoneCombiningMark", "\xCC\x81", sdl::kOtherInitial},
    };
    for (const InitialCase& c : cases) {
        EXPECT_EQ(sdl::TitleInitial(c.title), c.initial) << c.name;
    }
}

// Sorted by folded title: digits first, then a, e (three spellings), f, z.
const std::vector<std::string> kTitles = {"007 Returns",
                                          "1984",
                                          "apple",
                                          "Avocado",
                                          "\xC3\x89"
                                          "clair",
                                          "eel",
                                          "Egg",
                                          "fig",
                                          "Zebra"};

std::unique_ptr<sdl::ListWidget> SortedList(const std::vector<std::string>& titles)
{
    auto list = std::make_unique<sdl::ListWidget>();
    list->SetSize(sdl::Size{100, 100});
    for (std::size_t i = 0; i < titles.size(); ++i) {
        list->Add<ProbeWidget>(false, true).SetSize(sdl::Size{20, 20});
    }
    list->SetSortedByTitle([titles](std::size_t index) { return titles.at(index); });
    return list;
}

struct JumpCase {
    const char* name;
    std::vector<std::string> titles;
    int start;
    Action action;
    int expected;
    bool endOfList;
};

TEST(FastTravel, JumpsToTheFirstItemOfAnInitial)
{
    const std::vector<std::string> one = {"Solo"};
    const JumpCase cases[] = {
        {"NextFromDigitsToA", kTitles, 0, Action::NextLetter, 2, false},
        {"NextFromInsideDigits", kTitles, 1, Action::NextLetter, 2, false},
        {"NextSkipsMixedCase", kTitles, 2, Action::NextLetter, 4, false},
        {"NextFromAccentedEToF", kTitles, 4, Action::NextLetter, 7, false},
        {"NextFromInsideE", kTitles, 5, Action::NextLetter, 7, false},
        {"NextToTheLastInitial", kTitles, 7, Action::NextLetter, 8, false},
        {"NextInTheLastInitialIsTheEnd", kTitles, 8, Action::NextLetter, 8, true},
        {"PreviousFromInsideEToItsStart", kTitles, 6, Action::PreviousLetter, 4, false},
        {"PreviousFromEStartToA", kTitles, 4, Action::PreviousLetter, 2, false},
        {"PreviousFromAToDigits", kTitles, 2, Action::PreviousLetter, 0, false},
        {"PreviousFromLoneZToF", kTitles, 8, Action::PreviousLetter, 7, false},
        {"PreviousInsideDigits", kTitles, 1, Action::PreviousLetter, 0, false},
        {"PreviousAtTheFirstIsTheEnd", kTitles, 0, Action::PreviousLetter, 0, true},
        {"OneItemNext", one, 0, Action::NextLetter, 0, true},
        {"OneItemPrevious", one, 0, Action::PreviousLetter, 0, true},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = SortedList(c.titles);
        list->SetCurrentIndex(c.start);
        padui_test::RecordingFeedback feedback;
        EXPECT_TRUE(list->HandleAction(c.action));
        EXPECT_EQ(list->CurrentIndex(), c.expected);
        ASSERT_EQ(feedback.events.size(), 1u);
        EXPECT_EQ(feedback.events[0], c.endOfList ? sdl::kEndOfListEvent : sdl::kVerticalScrollEvent);
    }
}

TEST(FastTravel, WithoutTitlesOrItemsTheLetterActionsAreNotTaken)
{
    auto empty = SortedList({});
    EXPECT_FALSE(empty->HandleAction(Action::NextLetter));
    EXPECT_FALSE(empty->OpenLetterStrip());
    auto unsorted = SortedList(kTitles);
    unsorted->SetSortedByTitle(nullptr);
    EXPECT_FALSE(unsorted->HandleAction(Action::NextLetter));
    EXPECT_FALSE(unsorted->HandleAction(Action::LetterStrip));
    EXPECT_EQ(unsorted->CurrentIndex(), 0);
}

// 26 initials of n / 26 titles each: a jump reads O(log n) titles, the same bound at a
// hundred times the items give or take the few more halvings.
TEST(FastTravel, AJumpReadsLogarithmicallyManyTitles)
{
    for (const std::int32_t count : {1000, 100000}) {
        const std::int32_t per = count / 26 + 1;
        sdl::TitleIndex index([per](std::size_t i) { return std::string(1, static_cast<char>('a' + i / per)); });
        const std::int32_t from = per * 3 + 1;  // inside d
        const std::int32_t next = index.NextGroupStart(from, count);
        EXPECT_EQ(next, per * 4);
        const std::uint64_t nextLookups = index.Lookups();
        EXPECT_EQ(index.PreviousGroupStart(from), per * 3);
        const std::uint64_t previousLookups = index.Lookups() - nextLookups;
        const auto bound = static_cast<std::uint64_t>(std::ceil(std::log2(count))) + 2;
        EXPECT_LE(nextLookups, bound) << count;
        EXPECT_LE(previousLookups, bound) << count;
        EXPECT_EQ(index.Groups(count).size(), 26u);
    }
}

TEST(FastTravel, TheStripChoosesAnInitialAndJumpsOrCloses)
{
    auto list = SortedList(kTitles);
    list->SetCurrentIndex(5);  // "eel"
    ASSERT_TRUE(list->HandleAction(Action::LetterStrip));
    sdl::LetterStripWidget* strip = list->OpenedLetterStrip();
    ASSERT_NE(strip, nullptr);
    std::vector<std::string> shown;
    for (const auto& group : strip->Groups()) {
        shown.push_back(sdl::ShownInitial(group.initial));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"#", "A", "E", "F", "Z"}));
    EXPECT_EQ(strip->GetAccessibleValue(), "E");
    EXPECT_EQ(sdl::Announcements::Take(), "E");

    // Up, Down and pages leave the list alone while the strip is open.
    for (const Action action : {Action::Down, Action::Up, Action::PageDown, Action::Right, Action::Right}) {
        EXPECT_TRUE(list->HandleAction(action));
    }
    EXPECT_EQ(list->CurrentIndex(), 5);
    EXPECT_EQ(strip->GetAccessibleValue(), "Z");
    EXPECT_TRUE(list->HandleAction(Action::Right));  // the end: stays on Z
    EXPECT_EQ(strip->GetAccessibleValue(), "Z");
    EXPECT_TRUE(list->HandleAction(Action::Left));
    EXPECT_TRUE(list->HandleAction(Action::Select));
    EXPECT_EQ(list->OpenedLetterStrip(), nullptr);
    EXPECT_EQ(list->CurrentIndex(), 7);  // fig

    ASSERT_TRUE(list->OpenLetterStrip());
    EXPECT_EQ(list->OpenedLetterStrip()->GetAccessibleValue(), "F");
    EXPECT_TRUE(list->HandleAction(Action::Left));
    EXPECT_TRUE(list->HandleAction(Action::Back));
    EXPECT_EQ(list->OpenedLetterStrip(), nullptr);
    EXPECT_EQ(list->CurrentIndex(), 7);
    EXPECT_TRUE(list->HandleAction(Action::Down));  // the list moves again
    EXPECT_EQ(list->CurrentIndex(), 8);
    static_cast<void>(sdl::Announcements::Take());
}

TEST(PositionIndicator, SaysThePlaceWithACommaBetweenThousands)
{
    EXPECT_EQ(sdl::PositionIndicatorWidget::PositionText(127, 2000), "128 of 2,000");
    EXPECT_EQ(sdl::PositionIndicatorWidget::PositionText(0, 1), "1 of 1");
    const std::pair<std::int64_t, const char*> numbers[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {65536, "65,536"}, {1234567, "1,234,567"}, {-1000, "-1,000"}};
    for (const auto& [value, text] : numbers) {
        EXPECT_EQ(sdl::PositionIndicatorWidget::WithThousands(value), text);
    }
}

// The animation clock as a test steps it; the motion and joystick settings come back after.
class TestClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        sdl::AnimationClock::Instance().SetTimeSource([this] { return start + std::chrono::milliseconds(ms); });
        sdl::MotionSettings.reducedMotion = true;
    }
    void TearDown() override
    {
        sdl::AnimationClock::Instance().SetTimeSource({});
        sdl::ResetMotionSettings();
        static_cast<void>(sdl::Announcements::Take());
    }
    sdl::LoopClock::time_point start = sdl::LoopClock::now();
    std::int64_t ms = 100000;
};

TEST_F(TestClock, TheIndicatorShowsWhileMovingFastAndHidesAfterARest)
{
    auto list = SortedList(kTitles);
    list->HandleAction(Action::Down);  // a lone move is not fast
    EXPECT_EQ(list->ShownPositionIndicator(), nullptr);
    ms += 100;
    list->HandleAction(Action::Down);  // a repeat
    sdl::PositionIndicatorWidget* indicator = list->ShownPositionIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->text, "3 of 9");
    EXPECT_EQ(sdl::Announcements::Take(), "3 of 9");
    ms += 1000;
    list->HandleAction(Action::NextLetter);  // "Éclair"
    EXPECT_EQ(indicator->text, "5 of 9");
    EXPECT_EQ(sdl::Announcements::Take(), "E, 5 of 9");

    const auto now = sdl::LoopClock::now();
    ms += indicator->restMs - 1;
    EXPECT_GT(indicator->NextServiceTime(now), now);  // resting: the loop waits
    indicator->Service(now);
    EXPECT_NE(list->ShownPositionIndicator(), nullptr);
    ms += 1;
    EXPECT_EQ(indicator->NextServiceTime(now), now);
    indicator->Service(now);  // reduced motion: gone at once, and nothing more asked of the loop
    EXPECT_EQ(list->ShownPositionIndicator(), nullptr);
    EXPECT_EQ(indicator->NextServiceTime(now), sdl::LoopClock::time_point::max());
}

// Down held and accelerated (a repeat every 50 ms, faster than the base 150 ms): the run
// rests one base repeat on the first item of each initial it reaches.
TEST_F(TestClock, AHeldDirectionStopsAtEachInitial)
{
    auto list = SortedList(kTitles);
    std::vector<int> reached;
    for (int tick = 0; tick < 16; ++tick) {
        list->HandleAction(Action::Down);
        reached.push_back(list->CurrentIndex());
        ms += 50;
    }
    // 0 -> 1 (#), 2 (a) rests through the next two ticks, 3, 4 (e) rests, 5, 6, 7 (f) rests, 8 (z).
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 2, 2, 3, 4, 4, 4, 5, 6, 7, 7, 7, 8, 8, 8}));

    auto free = SortedList(kTitles);
    free->stopAtLetters = false;
    for (int tick = 0; tick < 4; ++tick) {
        free->HandleAction(Action::Down);
        ms += 50;
    }
    EXPECT_EQ(free->CurrentIndex(), 4);

    // At the base rate nothing is dropped: each repeat moves.
    auto slow = SortedList(kTitles);
    for (int tick = 0; tick < 4; ++tick) {
        slow->HandleAction(Action::Down);
        ms += sdl::JoystickSettings.repeatDelay;
    }
    EXPECT_EQ(slow->CurrentIndex(), 4);
}

TEST(FastTravel, AGridJumpsByInitialToo)
{
    sdl::GridWidget grid(3);
    grid.itemSize = sdl::Size{20, 20};
    grid.SetSize(sdl::Size{100, 100});
    grid.SetDataSource(static_cast<std::int32_t>(kTitles.size()),
                       [](std::int32_t) { return std::make_unique<ProbeWidget>(false, true); });
    grid.SetSortedByTitle([](std::size_t index) { return kTitles.at(index); });
    EXPECT_TRUE(grid.HandleAction(Action::NextLetter));
    EXPECT_TRUE(grid.HandleAction(Action::NextLetter));
    EXPECT_EQ(grid.CurrentIndex(), 4);
    EXPECT_TRUE(grid.HandleAction(Action::PreviousLetter));
    EXPECT_EQ(grid.CurrentIndex(), 2);
    static_cast<void>(sdl::Announcements::Take());
}

}  // namespace
