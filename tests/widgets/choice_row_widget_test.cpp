// SPDX-License-Identifier: Zlib
// Choice rows: Left and Right choose the value with the horizontal scroll sound and onChanged,
// the ends stop or wrap, Up and Down are left for the screen, and the chosen value is drawn on
// its own chip, focused or not.

#include "widgets/choice_row_widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "resources/file_search.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::RecordingRenderer;
using sdl::Action;

// Drives choice rows through HandleAction and Draw, and judges them by what they report and what
// they paint. The action tests compare the selected index, the recorded feedback events and the
// indexes passed to onChanged. The drawing tests read the recorded renderer calls, telling the
// chosen value's chip by its fill colour and texts by their textures. Calls pile up in the
// recorder, so they are cleared before each Draw that is examined. Fixtures that draw add the test
// fonts to the global FontSearchPaths and reset it afterwards.
constexpr sdl::FeedbackEvent kH = sdl::kHorizontalScrollEvent;
constexpr sdl::FeedbackEvent kEnd = sdl::kEndOfListEvent;

struct ChoiceCase {
    const char* name;
    bool wrap;
    std::int32_t start;
    std::vector<Action> actions;
    std::int32_t chosen;
    // One event per action, in order, including the end-of-list event for a press that changes
    // nothing.
    std::vector<sdl::FeedbackEvent> sounds;
    std::vector<std::int32_t> changes;  // what onChanged was told, in order
};

class ChoiceRowActions : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceRowActions, LeftAndRightChooseTheValue)
{
    const ChoiceCase& c = GetParam();
    sdl::ChoiceRowWidget row("Difficulty", {"Easy", "Normal", "Hard"});
    row.wrap = c.wrap;
    row.SetSelectedIndex(c.start);
    std::vector<std::int32_t> changes;
    // Attached only after the start index is set, so the list holds nothing but changes made by
    // the actions.
    row.onChanged = [&changes](std::int32_t index) { changes.push_back(index); };
    padui_test::RecordingFeedback feedback;
    for (const Action action : c.actions) {
        // A press against a stopping end still counts as handled, so the row consumes it instead
        // of passing it on.
        EXPECT_TRUE(row.HandleAction(action));
    }
    EXPECT_EQ(row.SelectedIndex(), c.chosen);
    EXPECT_EQ(feedback.events, c.sounds);
    EXPECT_EQ(changes, c.changes);
}

// RightRightLeft goes 0, 1, 2, 1 and reports each step. At a stopping end the index stays, the end
// event sounds and onChanged is not called. With wrap, Right from 2 lands on 0 and sounds like any
// other step.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceRowActions,
    ::testing::Values(
        ChoiceCase{
            "RightRightLeft", false, 0, {Action::Right, Action::Right, Action::Left}, 1, {kH, kH, kH}, {1, 2, 1}},
        ChoiceCase{"StopsAtTheLast", false, 2, {Action::Right}, 2, {kEnd}, {}},
        ChoiceCase{"StopsAtTheFirst", false, 0, {Action::Left}, 0, {kEnd}, {}},
        ChoiceCase{"WrapsPastTheLast", true, 2, {Action::Right}, 0, {kH}, {0}},
        ChoiceCase{"WrapsBeforeTheFirst", true, 0, {Action::Left}, 2, {kH}, {2}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& row) { return std::string(row.param.name); });

TEST(ChoiceRow, OtherActionsAreLeftForTheScreenAndSettingUpIsSilent)
{
    sdl::ChoiceRowWidget row("Sound", {"Off", "On"});
    int changes = 0;
    row.onChanged = [&changes](std::int32_t) { ++changes; };
    padui_test::RecordingFeedback feedback;
    for (const Action action : {Action::Up, Action::Down, Action::Select, Action::Back}) {
        EXPECT_FALSE(row.HandleAction(action)) << static_cast<int>(action);
    }
    // An index out of range is clamped to the nearest value: with two values, 7 becomes 1 and -3
    // becomes 0. Setting the index from the program neither calls onChanged nor gives feedback.
    row.SetSelectedIndex(7);
    EXPECT_EQ(row.SelectedIndex(), 1);
    row.SetSelectedIndex(-3);
    EXPECT_EQ(row.SelectedIndex(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(feedback.events.empty());
    // With no values there is nothing to choose, so even Right is left unhandled.
    EXPECT_FALSE(sdl::ChoiceRowWidget("Empty").HandleAction(Action::Right));
}

class ChoiceRowDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        row.SetPosition(sdl::Point{20, 10});
        // Together with the position this makes the row span x 20 to 420 and y 10 to 54, the
        // limits the test below uses as plain numbers.
        row.SetSize(sdl::Size{400, 44});
    }
    void TearDown() override { ResetSearchPaths(FontSearchPaths); }
    // The chosen chip's rectangle, drawn in the row's chosenColor.
    sdl::Rect Chip() const
    {
        // Takes the first fill in chosenColor, so it finds the chip only while nothing painted
        // earlier shares that colour. If there is none, the failure is recorded and an empty
        // rectangle lets the test run on.
        for (const padui_test::Call& call : renderer.calls) {
            if (call.op == "FillRect" && call.color == row.chosenColor) {
                return call.rect;
            }
        }
        ADD_FAILURE() << "no chip drawn";
        return sdl::Rect{};
    }
    // Where the value's text was drawn.
    sdl::Point TextAt(const std::string& text) const
    {
        for (const padui_test::Call& call : renderer.calls) {
            // The texture's name holds the string that was rendered, which is how a text is found
            // again among the calls. The cast relies on these textures having been made by the
            // recording renderer.
            if (call.op == "DrawTexture" && static_cast<const padui_test::FakeTexture*>(call.texture)->name == text) {
                return sdl::Point{call.rect.x, call.rect.y};
            }
        }
        ADD_FAILURE() << "text not drawn: " << text;
        return sdl::Point{};
    }

    // Declared first, so it is constructed before the renderer and the row and destroyed after
    // them.
    padui_test::SdlSession session;
    RecordingRenderer renderer;
    sdl::ChoiceRowWidget row{"Sound", {"Off", "Quiet", "Loud"}};
};

TEST_F(ChoiceRowDrawing, TheChosenValueSitsOnItsChipFocusedOrNot)
{
    row.SetSelectedIndex(1);
    // The same row is drawn unfocused and then focused, and the chip and text checks must hold in
    // both states.
    for (const bool focused : {false, true}) {
        row.SetFocused(focused);
        renderer.calls.clear();
        row.Draw(renderer);
        const sdl::Rect chip = Chip();
        const sdl::Point text = TextAt("Quiet");
        EXPECT_GT(text.x, chip.x) << focused;
        EXPECT_LT(text.x + 50.0f, chip.x + chip.w) << focused;  // "Quiet" is 50 wide here
        EXPECT_GE(chip.y, 10.0f) << focused;
        EXPECT_LE(chip.y + chip.h, 54.0f) << focused;
        // Focus is the theme's fill under the chip and its ring over everything.
        const auto first = *std::find_if(renderer.calls.begin(), renderer.calls.end(),
                                         [](const padui_test::Call& call) { return call.op == "FillRect"; });
        if (focused) {
            EXPECT_EQ(first.color, Settings.theme.focusFillColor);
            // Chip() tells the chip by colour alone. If the two colours were equal, it would
            // return the focus fill in its place.
            EXPECT_NE(row.chosenColor, Settings.theme.focusFillColor);
            EXPECT_EQ(renderer.calls.back().op, "DrawRect");
            EXPECT_EQ(renderer.calls.back().color, Settings.theme.focusOutlineColor);
        } else {
            EXPECT_EQ(first.color, row.chosenColor);
            EXPECT_EQ(renderer.Count("DrawRect"), 0);
        }
    }
    // The chip follows the choice; the label stays at the left.
    const float before = Chip().x;
    // The earlier chip position was read from the loop's last, focused frame, before its calls are
    // cleared. Right moves the choice from "Quiet" to "Loud", which lies further to the right.
    row.HandleAction(Action::Right);
    renderer.calls.clear();
    row.Draw(renderer);
    EXPECT_GT(Chip().x, before);
    EXPECT_GT(TextAt("Loud").x, Chip().x);
    EXPECT_FLOAT_EQ(TextAt("Sound").x, 20.0f + row.padding);
}

// The width of a recorded texture.
float WidthOf(const padui_test::Call& call)
{
    // Measures the texture itself rather than the rectangle it was drawn into.
    return static_cast<const padui_test::FakeTexture*>(call.texture)->w;
}

struct NarrowCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    float width;
    const char* label;
    std::vector<std::string> values;
    // When false, the test expects no chip for any of the values, and the checks on the chip's
    // text are passed over.
    bool chosenShows;  // false: no room for even a shortened value
};

// The widths run from ample to hopeless, and the long label and the long value each squeeze the
// row from their own side.
const NarrowCase kNarrowCases[] = {
    {"WideEnoughForAll", 800, "Sound", {"Off", "On"}, true},
    {"VolumeIn448",
     448,
     "Volume",
     {"Off", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "100%"},
     true},
    {"LanguageIn420", 420, "Language", {"English", "Français", "Deutsch", "Español"}, true},
    {"LongLabel", 320, "Difficulty of the enemies", {"Normal", "Hard"}, true},
    {"LongValue", 300, "Name", {"Short", "A value far too long for the row"}, true},
    {"TinyRow", 90, "Volume", {"Off", "On"}, false},
};

class NarrowChoiceRows : public ::testing::TestWithParam<NarrowCase> {
protected:
    void SetUp() override { FontSearchPaths.push_back(padui_test::FontDir()); }
    void TearDown() override { ResetSearchPaths(FontSearchPaths); }
    padui_test::SdlSession session;
};

// For every choice, from the texts' drawn rectangles (sized as the font draws them): the label
// and every value's chip lie apart with at least the row's padding between them, inside the
// row; the chosen value shows on its chip, whole or shortened, unless the row has no room at all.
TEST_P(NarrowChoiceRows, LabelAndValuesNeverMeet)
{
    const NarrowCase& c = GetParam();
    sdl::ChoiceRowWidget row(c.label, c.values);
    row.SetPosition(sdl::Point{20, 10});
    row.SetSize(sdl::Size{c.width, 60});
    RecordingRenderer renderer;
    // Without sizes from the font, whether texts fit into these widths would say nothing about
    // real text.
    renderer.textSizesFromFont = true;
    padui_test::RecordingFeedback feedback;
    for (size_t chosen = 0; chosen < c.values.size(); ++chosen) {
        SCOPED_TRACE(chosen);
        // One row serves all the passes. It starts at index 0 and each later pass presses Right
        // once, so the selected index equals chosen.
        if (chosen > 0) {
            row.HandleAction(Action::Right);
        }
        renderer.calls.clear();
        row.Draw(renderer);
        std::vector<padui_test::Call> texts;
        std::vector<sdl::Rect> chips;
        for (const padui_test::Call& call : renderer.calls) {
            if (call.op == "DrawTexture") {
                texts.push_back(call);
            } else if (call.op == "FillRect" && call.color == row.chosenColor) {
                chips.push_back(call.rect);
            }
        }
        // Stops here if nothing was drawn, since front() and begin() + 1 below need at least one
        // text.
        ASSERT_FALSE(texts.empty());
        const padui_test::Call& label = texts.front();  // drawn first, at the left
        const float labelRight = label.rect.x + WidthOf(label);
        EXPECT_GE(label.rect.x, 20.0f + row.padding);
        // Starts at 1 because the label is the first text. Each value is held to both limits, not
        // just the chosen one.
        for (size_t i = 1; i < texts.size(); ++i) {
            const sdl::Rect value{texts[i].rect.x, texts[i].rect.y, WidthOf(texts[i]), 0};
            // A chip reaches one padding beyond its text on each side, so the text must start at
            // least two paddings after the label ends.
            EXPECT_GE(value.x - row.padding, labelRight + row.padding) << texts[i].text;  // its chip's left edge
            // The chip's right edge must stay one padding inside the row's right edge, which for a
            // width of 448 is x = 468. The half pixel allows for rounding.
            EXPECT_LE(value.x + value.w + row.padding, 20.0f + c.width - row.padding + 0.5f) << texts[i].text;
        }
        if (!c.chosenShows) {
            EXPECT_TRUE(chips.empty());
            continue;
        }
        // Exactly one value may be marked as chosen, and the indexing of chips[0] below depends on
        // it.
        ASSERT_EQ(chips.size(), 1u);
        EXPECT_GE(chips[0].x, labelRight + row.padding);
        EXPECT_LE(chips[0].x + chips[0].w, 20.0f + c.width - row.padding + 0.5f);
        // Finds the chosen value's text by place: the first one after the label that lies wholly
        // within the chip from left to right.
        const auto onChip = std::find_if(texts.begin() + 1, texts.end(), [&](const padui_test::Call& t) {
            return t.rect.x >= chips[0].x && t.rect.x + WidthOf(t) <= chips[0].x + chips[0].w;
        });
        ASSERT_NE(onChip, texts.end());
        const std::string& value = c.values[chosen];
        const std::string shown = static_cast<const padui_test::FakeTexture*>(onChip->texture)->name;
        // The length check comes first because size() - 3 is unsigned and would wrap round to a
        // huge number for a shorter string.
        const bool shortened = shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0;
        // Accepts the whole value or its beginning followed by three dots. If "A val..." were
        // shown, its 8 characters less 3 leave "A val", which must match the first 5 of the full
        // value.
        EXPECT_TRUE(shown == value ||
                    (shortened && value.compare(0, shown.size() - 3, shown, 0, shown.size() - 3) == 0))
            << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(ChoiceRow, NarrowChoiceRows, ::testing::ValuesIn(kNarrowCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
