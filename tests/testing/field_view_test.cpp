// SPDX-License-Identifier: Zlib
// What a text field shows and costs on both back ends: the suggestions always complete the text
// before the caret, however the caret got there; a line of any length shows around the caret
// from a texture no wider than a GPU takes and no wider for a long text than for a short one.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "render/itexture.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"

namespace {

using sdl::Action;
using sdl::testing::HeadlessApp;

// A field that tells the width of the texture it draws its text from.
class ProbedField : public sdl::TextFieldWidget {
public:
    using sdl::TextFieldWidget::TextFieldWidget;
    float TextureWidth() const
    {
        float widest = 0.0f;
        for (const sdl::CachedTexture& cached : cachedTextures) {
            if (cached.texture) {
                widest = std::max(widest, cached.texture->GetRect().w);
            }
        }
        return widest;
    }
};

class FieldView : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{GetParam(), "field view"});
        stack = &app->Root().Add<sdl::ScreenStack>();
        screen = &stack->Push<sdl::ScreenWidget>();
        field = &screen->Add<ProbedField>("Search");
        field->SetPosition(sdl::Point{40.0f, 40.0f});
        field->SetSize(sdl::Size{400.0f, 40.0f});
        field->boxColor = 0x202020;
        screen->FocusFirst();
        app->RunUntilIdle();
    }
    void TearDown() override { app.reset(); }

    // Pixels of the field's inside (between its paddings) that are not its box colour.
    int InkInside() const
    {
        const sdl::SurfaceHandle frame = app->Capture();
        if (!frame) {
            return -1;
        }
        const sdl::Rect box = field->GetAbsoluteRect();
        int ink = 0;
        for (int y = static_cast<int>(box.y) + 2; y < static_cast<int>(box.y + box.h) - 2; ++y) {
            const auto* row =
                static_cast<const std::uint8_t*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch;
            for (int x = static_cast<int>(box.x + field->padding); x < static_cast<int>(box.x + box.w - field->padding);
                 ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
                ink += (pixel & 0xFFFFFFu) != field->boxColor && (pixel & 0xFFFFFFu) != field->caretColor ? 1 : 0;
            }
        }
        return ink;
    }

    padui_test::CapturedStdout quiet;
    std::unique_ptr<HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
    sdl::ScreenWidget* screen = nullptr;
    ProbedField* field = nullptr;
};

// Home, End, Left and Right from a keyboard while the on-screen keyboard is open: what it offers
// completes the text before the caret, and choosing it replaces only that.
TEST_P(FieldView, SuggestionsFollowTheCaretHoweverItMoves)
{
    field->SetSuggestionWords({"Metroid Prime", "Zelda"});
    app->SendAction(Action::Select);
    app->RunUntilIdle();
    ASSERT_NE(field->Keyboard(), nullptr);
    app->SendText("zz met");
    app->RunUntilIdle();
    sdl::OnScreenKeyboardWidget& kb = *field->Keyboard();
    ASSERT_EQ(kb.Suggestions().size(), 1u);
    struct Step {
        std::int32_t key;
        std::vector<std::string> offered;
    } steps[] = {
        {SDLK_HOME, {}},                 // nothing before the caret
        {SDLK_RIGHT, {"Zelda"}},         // "z"
        {SDLK_END, {"Metroid Prime"}},   // "zz met"
        {SDLK_LEFT, {"Metroid Prime"}},  // "zz me"
        {SDLK_HOME, {}},
    };
    for (const Step& step : steps) {
        app->SendKey(step.key);
        app->RunUntilIdle();
        std::vector<std::string> offered;
        for (const sdl::Suggestion& suggestion : kb.Suggestions()) {
            offered.push_back(suggestion.text);
            EXPECT_LE(suggestion.replaceFrom, field->Buffer().Caret()) << "a suggestion replaces text before the caret";
        }
        EXPECT_EQ(offered, step.offered) << "after key " << step.key << " with the caret at "
                                         << field->Buffer().Caret();
    }
    app->SendKey(SDLK_END);
    app->RunUntilIdle();
    while (kb.Row() != 0) {
        app->SendAction(Action::Up);
        app->RunUntilIdle();
    }
    app->SendAction(Action::Up);
    app->SendAction(Action::Select);
    app->RunUntilIdle();
    EXPECT_EQ(field->Text(), "zz Metroid Prime ");
}

// A line far longer than the field, edited at its end, its start and its middle: the field shows
// text there on either back end, from a texture no GPU refuses and no wider than for a line just
// longer than the field.
TEST_P(FieldView, ALongLineShowsAroundTheCaretFromABoundedTexture)
{
    const std::string latin = "Wide words with MMMM and WWWW in them, ";
    const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D ";  // right to left
    struct Case {
        const char* name;
        std::size_t characters;  // bytes
        const std::string& words;
        bool password;
    } cases[] = {
        {"short", 100, latin, false},      {"paste", 7000, latin, false},
        {"licence", 100000, latin, false}, {"right to left", 20000, hebrew, false},
        {"password", 100000, latin, true},
    };
    for (const Case& c : cases) {
        std::string text;
        while (text.size() < c.characters) {
            text += c.words;
        }
        text.resize(c.characters);
        field->password = c.password;
        field->SetText(text);
        app->SendKey(SDLK_RETURN);
        app->RunUntilIdle();
        ASSERT_TRUE(field->Editing()) << c.name;
        const int atEnd = InkInside();
        const float widthAtEnd = field->TextureWidth();
        app->SendKey(SDLK_HOME);
        app->RunUntilIdle();
        const int atHome = InkInside();
        const float widthAtHome = field->TextureWidth();
        for (int i = 0; i < 200; ++i) {
            app->SendKey(SDLK_RIGHT);
        }
        app->SendText("x");
        app->RunUntilIdle();
        const int inMiddle = InkInside();
        const float widthInMiddle = field->TextureWidth();
        EXPECT_GT(atEnd, 400) << c.name << ": text shows before the caret at the end";
        EXPECT_GT(atHome, 400) << c.name << ": text shows after the caret at the start";
        EXPECT_GT(inMiddle, 400) << c.name << ": text shows around the caret in the middle";
        for (const float width : {widthAtEnd, widthAtHome, widthInMiddle}) {
            EXPECT_GT(width, 300.0f) << c.name;
            EXPECT_LE(width, 8192.0f) << c.name << ": wider than a GPU takes";
            EXPECT_LE(width, 6.0f * 400.0f) << c.name << ": the texture follows the field's width, not the text's";
        }
        EXPECT_EQ(field->Text().size(), c.characters + 1);
        app->SendKey(SDLK_ESCAPE);
        app->RunUntilIdle();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, FieldView, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
