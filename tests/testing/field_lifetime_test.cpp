// SPDX-License-Identifier: Zlib
// A text field, its on-screen keyboard and the screens around them going away while the other
// still runs, and where keyboard input goes meanwhile: the program removing the keyboard's
// screen, the field destroyed under its open keyboard, a dialog closed from the field's own
// callbacks by physical keys, and a notice pushed over a field that edits. The use-after-free
// faults among these are proven under the asan preset; the state each leaves is checked here.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/dialog_widget.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"

namespace {

using sdl::Action;
using sdl::testing::HeadlessApp;

// A dialog that notes when it is destroyed.
class WatchedDialog : public sdl::DialogWidget {
public:
    explicit WatchedDialog(bool& goneFlag) : gone(goneFlag) {}
    ~WatchedDialog() override { gone = true; }
    WatchedDialog(const WatchedDialog&) = delete;
    WatchedDialog& operator=(const WatchedDialog&) = delete;

private:
    bool& gone;
};

// A field on a screen of a stack. The screen is the test's, lent to the stack, so that the
// field can outlive a stack that lets go of every screen.
class FieldLifetime : public ::testing::Test {
public:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{"SDL2", "field lifetime"});
        stack = &app->Root().Add<sdl::ScreenStack>();
        screen = std::make_unique<sdl::ScreenWidget>();
        field = &screen->Add<sdl::TextFieldWidget>("Name");
        field->SetPosition(sdl::Point{40.0f, 40.0f});
        field->SetSize(sdl::Size{400.0f, 40.0f});
        field->onSubmit = [this](const std::string& text) { submitted.push_back(text); };
        stack->AddChild(screen.get(), false);
        SDL_StopTextInput();  // as a game that reads its keys without it
        app->RunUntilIdle();
    }
    void TearDown() override
    {
        app.reset();     // the field's destructor runs after its keyboard's screen went
        screen.reset();  // (or with it, below)
        ResetSearchPaths(FontSearchPaths);
    }

    void Actions(const std::vector<Action>& actions)
    {
        for (const Action action : actions) {
            app->SendAction(action);
        }
        app->RunUntilIdle();
    }
    void Keys(const std::vector<std::int32_t>& keys)
    {
        for (const std::int32_t key : keys) {
            app->SendKey(key);
        }
        app->RunUntilIdle();
    }
    void Type(const std::string& text)
    {
        app->SendText(text);
        app->RunUntilIdle();
    }

    padui_test::CapturedStdout quiet;
    std::unique_ptr<HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
    std::unique_ptr<sdl::ScreenWidget> screen;
    sdl::TextFieldWidget* field = nullptr;
    std::vector<std::string> submitted;
};

struct RemovalCase {
    const char* name;
    std::function<void(FieldLifetime&, sdl::ScreenStack&, sdl::TextFieldWidget&)> remove;
    bool stillEditing;  ///< the field's screen is still in front afterwards
};
void PrintTo(const RemovalCase& c, std::ostream* os)
{
    *os << c.name;
}

struct FieldLifetimeRemoval : FieldLifetime, ::testing::WithParamInterface<RemovalCase> {};

// Whoever removes the keyboard's screen, the field knows it is gone; typing goes on while the
// field's screen is in front, and Back and the field's destructor reach nothing that is gone.
TEST_P(FieldLifetimeRemoval, TheFieldKnowsItsKeyboardIsGone)
{
    Actions({Action::Select});
    ASSERT_NE(field->Keyboard(), nullptr);
    ASSERT_EQ(stack->Depth(), 2);
    Type("a");  // physical keys type while the keyboard is open
    ASSERT_EQ(field->Text(), "a");

    GetParam().remove(*this, *stack, *field);
    app->RunUntilIdle();
    ASSERT_EQ(field->Keyboard(), nullptr) << "the keyboard's screen is gone";
    EXPECT_EQ(field->Editing(), GetParam().stillEditing);
    const std::string kept = field->Text();
    Type("b");
    EXPECT_EQ(field->Text(), GetParam().stillEditing ? kept + "b" : kept);
    Actions({Action::Back});
    EXPECT_FALSE(field->Editing());
}

const RemovalCase kRemovals[] = {
    {"ProgramPopsIt", [](FieldLifetime&, sdl::ScreenStack& stack, sdl::TextFieldWidget&) { stack.Pop(); }, true},
    {"PoppedFromACallbackOfAKeyPress",
     [](FieldLifetime& test, sdl::ScreenStack& stack, sdl::TextFieldWidget& field) {
         field.onChanged = [&stack](const std::string&) { stack.Pop(); };
         test.Actions({Action::Alternate});  // the keyboard types a space
         field.onChanged = nullptr;
     },
     true},
    {"ProgramClearsTheStack", [](FieldLifetime&, sdl::ScreenStack& stack, sdl::TextFieldWidget&) { stack.Clear(); },
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, FieldLifetimeRemoval, ::testing::ValuesIn(kRemovals),
                         [](const auto& row) { return std::string(row.param.name); });

// A resize after the field went lays nothing out by it; the next action closes the keyboard.
TEST_F(FieldLifetime, AKeyboardWhoseFieldWentIsLaidOutWithoutItAndClosesOnTheNextAction)
{
    Actions({Action::Select});
    sdl::OnScreenKeyboardWidget* keyboard = field->Keyboard();
    ASSERT_NE(keyboard, nullptr);
    const sdl::Rect before = keyboard->GetAbsoluteRect();
    screen->RemoveChild(*field).reset();
    field = nullptr;

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = static_cast<Sint32>(stack->size.w) + 200;
    resize.window.data2 = static_cast<Sint32>(stack->size.h) + 100;
    ASSERT_EQ(SDL_PushEvent(&resize), 1);
    app->RunUntilIdle();
    ASSERT_EQ(stack->size.w, static_cast<float>(resize.window.data1)) << "the stack was laid out again";
    const sdl::Rect after = keyboard->GetAbsoluteRect();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    ASSERT_EQ(stack->Depth(), 2);

    Actions({Action::Down});
    EXPECT_EQ(stack->Depth(), 1);
}

struct CallbackCase {
    const char* name;
    /// Makes `close` the field's callback that closes its dialog.
    std::function<void(sdl::TextFieldWidget&, const std::function<void(const std::string&)>& close)> wire;
    std::vector<std::string> typed;  ///< each an SDL_TEXTINPUT event
    bool returnAfter;                ///< Return pressed after the typing
    std::string expected;            ///< the text the callback saw
};
void PrintTo(const CallbackCase& c, std::ostream* os)
{
    *os << c.name;
}

struct FieldLifetimeCallback : FieldLifetime, ::testing::WithParamInterface<CallbackCase> {};

// Physical keys reach a field outside the stack's actions: the dialog its callback closes
// still exists until the callback returns, then it goes.
TEST_P(FieldLifetimeCallback, ADialogClosedFromTheFieldsCallbackGoesAfterTheCallback)
{
    const CallbackCase& c = GetParam();
    bool gone = false;
    auto& dialog = stack->Push<WatchedDialog>(gone);
    auto& code = dialog.Add<sdl::TextFieldWidget>("Code");
    code.SetSize(sdl::Size{200.0f, 40.0f});
    dialog.FocusFirst();
    bool goneInCallback = true;
    std::string seen;
    c.wire(code, [&](const std::string& text) {
        stack->Pop();
        goneInCallback = gone;
        seen = text;  // the field's own text, read after the pop
    });
    Keys({SDLK_RETURN});
    ASSERT_TRUE(code.Editing());
    for (const std::string& text : c.typed) {
        app->SendText(text);
    }
    if (c.returnAfter) {
        app->SendKey(SDLK_RETURN);
    }
    app->RunUntilIdle();
    EXPECT_FALSE(goneInCallback) << "destroyed while its callback ran";
    EXPECT_EQ(seen, c.expected);
    EXPECT_TRUE(gone) << "destroyed once the callback returned";
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_TRUE(submitted.empty()) << "Return was the dialog's field's, not the screen's below";
}

const CallbackCase kCallbacks[] = {
    {"ReturnSubmits",
     [](sdl::TextFieldWidget& code, const std::function<void(const std::string&)>& close) { code.onSubmit = close; },
     {"42"},
     true,
     "42"},
    {"TheFourthDigitTyped",
     [](sdl::TextFieldWidget& code, const std::function<void(const std::string&)>& close) {
         code.onChanged = [close](const std::string& text) {
             if (text.size() == 4) {
                 close(text);
             }
         };
     },
     {"1", "2", "3", "4"},
     false,
     "1234"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FieldLifetimeCallback, ::testing::ValuesIn(kCallbacks),
                         [](const auto& row) { return std::string(row.param.name); });

struct CoverCase {
    const char* name;
    bool onScreenKeyboard;  ///< editing started from a pad, with the keyboard open
};
void PrintTo(const CoverCase& c, std::ostream* os)
{
    *os << c.name;
}

struct FieldLifetimeCover : FieldLifetime, ::testing::WithParamInterface<CoverCase> {};

// Keyboard input belongs to the top screen: a notice pushed over a field that edits gets the
// keys, and the field stops editing with its text kept.
TEST_P(FieldLifetimeCover, ANoticeOverAnEditingFieldTakesTheKeyboard)
{
    if (GetParam().onScreenKeyboard) {
        Actions({Action::Select});
        ASSERT_NE(field->Keyboard(), nullptr);
    } else {
        Keys({SDLK_RETURN});
    }
    Type("ab");
    ASSERT_TRUE(field->Editing());
    ASSERT_TRUE(SDL_IsTextInputActive());

    auto& notice = stack->Push<sdl::DialogWidget>(sdl::Size{300.0f, 120.0f});
    int pressed = 0;
    auto& ok = notice.Add<sdl::ButtonWidget>("OK");
    ok.onSelect = [&pressed] { ++pressed; };
    notice.FocusFirst();
    app->RunUntilIdle();
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(field->Keyboard(), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "text input as the program had it";

    Type("cd");
    Keys({SDLK_RETURN});
    EXPECT_EQ(pressed, 1) << "Return pressed the notice's OK";
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(field->Text(), "ab");

    stack->Pop();  // the notice goes: the field's own screen is the top again, not a keyboard
    app->RunUntilIdle();
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_EQ(stack->Top(), screen.get());
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(field->Text(), "ab");
}

const CoverCase kCovers[] = {{"EditingWithKeys", false}, {"EditingWithTheOnScreenKeyboard", true}};

INSTANTIATE_TEST_SUITE_P(Cases, FieldLifetimeCover, ::testing::ValuesIn(kCovers),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
