// SPDX-License-Identifier: Zlib
// Typing into a text field on both back ends through padui::testing: from a keyboard (keys,
// typed text, an input method's composition) the field edits in place and the key map's
// navigation stays out; from a pad the on-screen keyboard opens on the screen stack, its
// highlight wraps, its face buttons edit, and it closes back to the field.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "events/event_manager.h"
#include "events/joystick_settings.h"
#include "feedback/feedback_events.h"
#include "narration/narrator.h"
#include "narration/recording_speech.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/keyboard_screen.h"
#include "widgets/list_widget.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"

namespace {

using sdl::Action;
using sdl::testing::HeadlessApp;

class TextEntry : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{GetParam(), "text entry"});
        stack = &app->Root().Add<sdl::ScreenStack>();
        screen = &stack->Push<sdl::ScreenWidget>();
        field = &screen->Add<sdl::TextFieldWidget>("Search");
        field->SetPosition(sdl::Point{40.0f, 40.0f});
        field->SetSize(sdl::Size{400.0f, 40.0f});
        field->onChanged = [this](const std::string& text) { changes.push_back(text); };
        field->onSubmit = [this](const std::string& text) { submitted.push_back(text); };
        button = &screen->Add<sdl::ButtonWidget>("Play");
        button->SetPosition(sdl::Point{40.0f, 520.0f});
        button->SetSize(sdl::Size{200.0f, 40.0f});
        screen->FocusFirst();
        app->RunUntilIdle();
    }
    void TearDown() override { app.reset(); }

    void Actions(const std::vector<Action>& actions)
    {
        for (const Action action : actions) {
            app->SendAction(action);
        }
        app->RunUntilIdle();
    }
    sdl::OnScreenKeyboardWidget* Keyboard() const { return field->Keyboard(); }
    // Types each character with the keyboard's keys, as a pad does.
    void TypeWithKeys(const std::string& text)
    {
        for (const char c : text) {
            ASSERT_TRUE(app->PressOnScreenKey(*Keyboard(), std::string(1, c))) << c;
        }
    }

    padui_test::CapturedStdout quiet;
    std::unique_ptr<HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
    sdl::ScreenWidget* screen = nullptr;
    sdl::TextFieldWidget* field = nullptr;
    sdl::ButtonWidget* button = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> submitted;
};

TEST_P(TextEntry, AKeyboardEditsInPlaceAndTheKeyMapStaysOut)
{
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    ASSERT_TRUE(field->Editing());
    EXPECT_EQ(Keyboard(), nullptr) << "typing on a keyboard never opens the on-screen keyboard";
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    app->SendText("hello w\xC3\xB6rld");
    app->SendKey(SDLK_BACKSPACE);
    app->SendKey(SDLK_HOME);
    app->SendKey(SDLK_DELETE);
    app->SendKey(SDLK_RIGHT);
    app->SendKey(SDLK_LEFT);
    app->SendText("H");
    app->SendKey(SDLK_END);
    app->SendText("!");
    app->RunUntilIdle();
    EXPECT_EQ(field->Text(), "Hello w\xC3\xB6rl!");
    EXPECT_TRUE(field->focused) << "Left and Right were the field's, not the screen's";
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(submitted, std::vector<std::string>{"Hello w\xC3\xB6rl!"});
    EXPECT_FALSE(field->Editing()) << "the released Return did not start editing again";
    EXPECT_EQ(changes.back(), "Hello w\xC3\xB6rl!");
}

TEST_P(TextEntry, EscapePutsTheTextBackAndDownMovesOnWithTheTextKept)
{
    field->SetText("old");
    app->SendKey(SDLK_RETURN);
    app->SendText(" new");
    app->SendKey(SDLK_ESCAPE);
    app->RunUntilIdle();
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(field->Text(), "old");
    EXPECT_EQ(stack->Depth(), 1) << "Escape ended the editing, not the screen";

    app->SendKey(SDLK_RETURN);
    app->SendText("er");
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(field->Text(), "older");
    EXPECT_TRUE(button->focused);
}

TEST_P(TextEntry, ACompositionShowsUntilCommittedOrCancelled)
{
    app->SendKey(SDLK_RETURN);
    app->SendComposition("ni");
    app->RunUntilIdle();
    EXPECT_EQ(field->Composition(), "ni");
    EXPECT_EQ(field->Text(), "") << "a composition is not text yet";
    app->SendKey(SDLK_BACKSPACE);  // the input method's to handle while it composes
    app->SendComposition("\xE3\x81\xAB");
    app->SendText("\xE6\x97\xA5");  // committed: 日
    app->RunUntilIdle();
    EXPECT_EQ(field->Composition(), "");
    EXPECT_EQ(field->Text(), "\xE6\x97\xA5");
    app->SendComposition("ho");
    app->SendComposition("");  // cancelled
    app->RunUntilIdle();
    EXPECT_EQ(field->Composition(), "");
    EXPECT_EQ(field->Text(), "\xE6\x97\xA5");
}

TEST_P(TextEntry, BadTextInputIsCleanedAndTheMaximumHolds)
{
    field->SetMaximumLength(40);
    app->SendKey(SDLK_RETURN);
    app->SendText(
        "a\xFF\xFE"
        "b\x01");
    app->RunUntilIdle();
    EXPECT_EQ(field->Text(),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
    app->SendText(std::string(500, 'x'));  // a long paste, in many events
    app->RunUntilIdle();
    EXPECT_EQ(sdl::TextEditBuffer::CountCodePoints(field->Text()), 40);
    app->SendText("y");
    app->RunUntilIdle();
    EXPECT_EQ(field->Text().back(), 'x') << "at the maximum nothing more goes in";
}

TEST_P(TextEntry, APadOpensTheKeyboardWhichTypesWrapsAndCloses)
{
    padui_test::RecordingFeedback sounds;
    Actions({Action::Select});
    ASSERT_NE(Keyboard(), nullptr);
    EXPECT_EQ(stack->Depth(), 2);
    EXPECT_NE(dynamic_cast<sdl::KeyboardScreen*>(stack->Top()), nullptr);
    const sdl::Rect keys = Keyboard()->GetAbsoluteRect();
    const sdl::Rect box = field->GetAbsoluteRect();
    EXPECT_GE(keys.y, box.y + box.h) << "below the field, which stays in sight";

    // Shift once: one capital; then lower case again.
    sdl::OnScreenKeyboardWidget& kb = *Keyboard();
    Actions({Action::Down, Action::Down});   // row 3 starts with shift
    Actions({Action::Left, Action::Right});  // wraps round the row and back
    ASSERT_EQ(kb.Page()[3][0].kind, sdl::KeyKind::Shift);
    EXPECT_EQ(kb.Column(), 0);
    Actions({Action::Select});
    EXPECT_EQ(kb.Shift(), sdl::OnScreenKeyboardWidget::ShiftState::Once);
    TypeWithKeys("hi");
    EXPECT_EQ(field->Text(), "Hi");
    EXPECT_EQ(kb.Shift(), sdl::OnScreenKeyboardWidget::ShiftState::Off);

    // Face buttons: Y a space, X deletes, shoulders move the caret.
    Actions({Action::Alternate, Action::Alternate, Action::Delete, Action::PageUp, Action::PageUp});
    EXPECT_EQ(field->Text(), "Hi ");
    EXPECT_EQ(field->Buffer().Caret(), 1u);
    Actions({Action::PageDown, Action::PageDown, Action::PageDown});
    EXPECT_EQ(field->Buffer().Caret(), 3u);

    // Left from the first key of a row comes out at its last; Down from the bottom row at the top.
    while (kb.Row() != 0) {
        Actions({Action::Up});
    }
    Actions({Action::Down, Action::Down, Action::Down, Action::Down, Action::Down});
    EXPECT_EQ(kb.Row(), 0);
    const std::int32_t lastInRow = static_cast<std::int32_t>(kb.Page()[0].size()) - 1;
    while (kb.Column() != 0) {
        Actions({Action::Left});
    }
    Actions({Action::Left});
    EXPECT_EQ(kb.Column(), lastInRow);

    // Up from the top row reaches the field (no word list: no suggestions), where Left moves the caret.
    Actions({Action::Up});
    EXPECT_EQ(kb.CurrentZone(), sdl::OnScreenKeyboardWidget::Zone::Field);
    Actions({Action::Left});
    EXPECT_EQ(field->Buffer().Caret(), 2u);
    Actions({Action::Down});
    EXPECT_EQ(kb.CurrentZone(), sdl::OnScreenKeyboardWidget::Zone::Keys);

    // Start is Done: submitted, the keyboard gone, the focus back on the field.
    sounds.events.clear();
    Actions({Action::Submit});
    EXPECT_EQ(submitted, std::vector<std::string>{"Hi "});
    EXPECT_EQ(Keyboard(), nullptr);
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_TRUE(field->focused);
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(sounds.events, std::vector<sdl::FeedbackEvent>{sdl::kSelectEvent});
}

TEST_P(TextEntry, BackFromTheKeyboardPutsTheTextBack)
{
    field->SetText("kept");
    Actions({Action::Select, Action::Alternate, Action::Alternate});
    EXPECT_EQ(field->Text(), "kept  ");
    Actions({Action::Back});
    EXPECT_EQ(field->Text(), "kept");
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_TRUE(field->focused);
    EXPECT_TRUE(submitted.empty());
}

TEST_P(TextEntry, SuggestionsCompleteTheWordAtTheCaret)
{
    field->SetSuggestionWords({"Mario Kart", "Metroid", "Super Mario World"});
    Actions({Action::Select});
    ASSERT_NE(Keyboard(), nullptr);
    TypeWithKeys("mar");
    sdl::OnScreenKeyboardWidget& kb = *Keyboard();
    ASSERT_EQ(kb.Suggestions().size(), 2u);
    EXPECT_EQ(kb.Suggestions()[0].text, "Mario Kart");
    EXPECT_EQ(kb.Suggestions()[1].text, "Super Mario World");
    while (kb.Row() != 0) {
        Actions({Action::Up});
    }
    Actions({Action::Up});
    ASSERT_EQ(kb.CurrentZone(), sdl::OnScreenKeyboardWidget::Zone::Suggestions);
    Actions({Action::Right, Action::Select});
    EXPECT_EQ(field->Text(), "Super Mario World ");
    Actions({Action::Up, Action::Up});  // suggestions (if any), then the field
    EXPECT_EQ(kb.CurrentZone(), sdl::OnScreenKeyboardWidget::Zone::Field);
    // A list given while the keyboard is open is the one it completes from.
    field->SetSuggestionWords({"Super Mario World 2"});
    ASSERT_EQ(kb.Suggestions().size(), 1u);
    EXPECT_EQ(kb.Suggestions()[0].text, "Super Mario World 2");
}

// A search field tells its query form, and only when that changes: the space a chosen
// suggestion ends in, spaces typed around the words and a second space between them tell
// nothing; Back's putting the text back does.
TEST_P(TextEntry, ASearchFieldTellsTheQueryOnlyWhenItChanges)
{
    std::vector<std::string> queries;
    field->onQueryChanged = [&queries](const std::string& query) { queries.push_back(query); };
    field->SetSuggestionWords({"Super Mario World"});
    Actions({Action::Select});
    ASSERT_NE(Keyboard(), nullptr);
    for (const char* typed : {"  ", "m", "ar"}) {  // physical keys type while the keyboard is open
        app->SendText(typed);
    }
    app->RunUntilIdle();
    EXPECT_EQ(queries, (std::vector<std::string>{"m", "mar"})) << "the leading spaces told nothing";
    sdl::OnScreenKeyboardWidget& kb = *Keyboard();
    while (kb.CurrentZone() != sdl::OnScreenKeyboardWidget::Zone::Suggestions) {
        Actions({Action::Up});
    }
    Actions({Action::Select});
    EXPECT_EQ(field->Text().back(), ' ') << "a chosen suggestion ends in a space";
    EXPECT_EQ(field->Query(), "Super Mario World");
    app->SendText("  ");
    app->RunUntilIdle();
    EXPECT_EQ(queries.back(), "Super Mario World");
    EXPECT_EQ(queries.size(), 3u) << "the spaces after the words told nothing";
    app->SendText("2");
    app->RunUntilIdle();
    EXPECT_EQ(queries.back(), "Super Mario World 2");
    EXPECT_NE(changes.back().find("World   2"), std::string::npos) << "onChanged still tells the text as typed";
    Actions({Action::Back});
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(queries.back(), "");
    EXPECT_EQ(queries.size(), 5u);
    field->SetText(" old ");  // the program's own text: no callback, and the query follows it
    EXPECT_EQ(field->Query(), "old");
    EXPECT_EQ(queries.size(), 5u);
}

TEST_P(TextEntry, HeldXRepeatsLikeADirectionAndStartSelectsWhereNothingEdits)
{
    ASSERT_GE(app->ControllerId(), 0);
    field->SetText(std::string(30, 'x'));
    Actions({Action::Select});
    ASSERT_NE(Keyboard(), nullptr);
    // Held for the first repeat delay and a little more: the press and at least one repeat.
    app->HoldButton(SDL_CONTROLLER_BUTTON_X, true);
    app->RunUntilIdle();
    SDL_Delay(static_cast<Uint32>(sdl::JoystickSettings.repeatDelay * 2 + 50));
    app->HoldButton(SDL_CONTROLLER_BUTTON_X, false);
    app->RunUntilIdle();
    const std::size_t deleted = 30 - field->Text().size();
    EXPECT_GE(deleted, 2u) << "held X repeats";
    EXPECT_LT(deleted, 30u) << "released X stops";
    // Start on a screen where nothing edits acts as Select: the button runs.
    bool played = false;
    button->onSelect = [&played] { played = true; };
    Actions({Action::Back, Action::Down});
    ASSERT_TRUE(button->focused);
    app->PressButton(SDL_CONTROLLER_BUTTON_START);
    app->RunUntilIdle();
    EXPECT_TRUE(played);
}

TEST_P(TextEntry, PasswordModeNeverDrawsTheText)
{
    field->password = true;
    field->SetText("secret");
    app->RunUntilIdle();
    const sdl::SurfaceHandle first = app->Capture();
    field->SetText("zzzzzz");  // as many characters, other letters
    app->RunUntilIdle();
    const sdl::SurfaceHandle second = app->Capture();
    ASSERT_TRUE(first && second);
    const auto bytes = static_cast<std::size_t>(first->pitch) * static_cast<std::size_t>(first->h);
    EXPECT_EQ(std::memcmp(first->pixels, second->pixels, bytes), 0) << "the picture shows only how many";
    field->SetText("zzzzz");
    app->RunUntilIdle();
    const sdl::SurfaceHandle shorter = app->Capture();
    EXPECT_NE(std::memcmp(first->pixels, shorter->pixels, bytes), 0) << "one dot fewer";
    EXPECT_EQ(field->GetAccessibleValue(), "5 characters");
}

// The caret's column in the last frame: the one column of the field drawn in caretColor.
int CaretColumn(const SDL_Surface& frame, const sdl::Rect& box, sdl::Color caret)
{
    const int y = static_cast<int>(box.y + box.h / 2.0f);
    const auto* row = static_cast<const std::uint8_t*>(frame.pixels) + static_cast<std::ptrdiff_t>(y) * frame.pitch;
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
        if ((pixel & 0xFFFFFFu) == caret) {
            return x;
        }
    }
    return -1;
}

TEST_P(TextEntry, TheCaretStandsAtTheLogicalEndInEitherDirection)
{
    field->caretColor = 0x00FF00;
    const sdl::Rect box = field->GetAbsoluteRect();
    struct Case {
        const char* text;
        bool endIsLeft;
    } cases[] = {{"hello", false}, {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true}};  // Hebrew "shalom"
    for (const Case& c : cases) {
        field->SetText(c.text);
        app->SendKey(SDLK_RETURN);
        app->RunUntilIdle();
        ASSERT_TRUE(field->Editing());
        const sdl::SurfaceHandle frame = app->Capture();
        ASSERT_TRUE(frame);
        const int column = CaretColumn(*frame, box, 0x00FF00);
        ASSERT_GE(column, 0) << c.text;
        const float fromLeft = static_cast<float>(column) - (box.x + field->padding);
        if (c.endIsLeft) {
            EXPECT_LT(fromLeft, 3.0f) << "after the last letter of right-to-left text: its left edge";
        } else {
            EXPECT_GT(fromLeft, 20.0f) << "after the last letter of left-to-right text: its right edge";
        }
        app->SendKey(SDLK_ESCAPE);
        app->RunUntilIdle();
    }
}

TEST_P(TextEntry, AFieldInAListOpensItsKeyboardAndGetsTheFocusBack)
{
    auto& other = stack->Push<sdl::ScreenWidget>();
    auto& list = other.Add<sdl::ListWidget>();
    list.SetPosition(sdl::Point{20.0f, 20.0f});
    list.SetSize(sdl::Size{400.0f, 200.0f});
    list.Add<sdl::ButtonWidget>("First");
    auto& inList = list.Add<sdl::TextFieldWidget>("Name");
    inList.SetSize(sdl::Size{400.0f, 40.0f});
    other.FocusFirst();
    app->RunUntilIdle();
    Actions({Action::Down, Action::Select});
    ASSERT_NE(inList.Keyboard(), nullptr);
    EXPECT_EQ(stack->Depth(), 3);
    Actions({Action::Alternate, Action::Submit});
    EXPECT_EQ(inList.Text(), " ");
    EXPECT_EQ(stack->Depth(), 2);
    EXPECT_TRUE(inList.focused);
}

TEST_P(TextEntry, NarrationSaysTheFieldTheKeysAndWhatWasTyped)
{
    sdl::Narrator* narrator = app->GetApplication().GetNarrator();
    ASSERT_NE(narrator, nullptr);
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    sdl::RecordingSpeech& speech = *recording;
    narrator->SetSpeech(std::move(recording));
    field->password = true;
    field->SetText("pw");
    narrator->SetEnabled(true, false);
    app->RunUntilIdle();
    Actions({Action::Select});  // the keyboard's screen: its highlight on "q" (QWERTY's second row)
    Actions({Action::Right});
    Actions({Action::Select});
    std::vector<std::string> said;
    for (const auto& utterance : speech.utterances) {
        said.push_back(utterance.text);
    }
    // The keyboard's screen has no title: its highlighted key comes first.
    const std::vector<std::string> expected{"q, 2 characters", "w, 2 characters", "3 characters"};
    EXPECT_EQ(said, expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, TextEntry, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
