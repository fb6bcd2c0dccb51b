// SPDX-License-Identifier: Zlib
// A licence in a scrolling text view on a screen between a title and a button, driven by key
// presses through the real loop: Down and Page Down scroll while there is more below, the
// focus goes on to the button from the end and comes back, Up scrolls back and leaves at the
// top; narration says the text from the first line shown. Then its picture (the docs' one).

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "narration/narrator.h"
#include "narration/recording_speech.h"
#include "resources/file_search.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/box_widget.h"
#include "widgets/button_widget.h"
#include "widgets/focus.h"
#include "widgets/label_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/text_view_widget.h"

namespace {

const char kLicence[] =
    "This software is provided 'as-is', without any express or implied warranty. In no event will the "
    "authors be held liable for any damages arising from the use of this software.\n"
    "Permission is granted to anyone to use this software for any purpose, including commercial "
    "applications, and to alter it and redistribute it freely, subject to the following restrictions:\n"
    "1. The origin of this software must not be misrepresented; you must not claim that you wrote the "
    "original software. If you use this software in a product, an acknowledgment in the product "
    "documentation would be appreciated but is not required.\n"
    "2. Altered source versions must be plainly marked as such, and must not be misrepresented as being "
    "the original software.\n"
    "3. This notice may not be removed or altered from any source distribution.";

class TextViewOnAScreen : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 480;
        Settings.windowHeight = 300;
        app = std::make_unique<sdl::testing::HeadlessApp>(sdl::testing::HeadlessOptions{GetParam(), "text view"});
        stack = &app->Root().Add<sdl::ScreenStack>();
        stack->SetSize(sdl::Size{480, 300});
        auto& screen = stack->Push<sdl::ScreenWidget>();
        auto& column = screen.Add<sdl::BoxWidget>();
        column.SetSize(sdl::Size{480, 300});
        column.insets = Insets{20, 16, 20, 16};
        column.spacing = 8.0f;
        column.Add<sdl::LabelWidget>().SetText("Licence");
        view = &column.Add<sdl::TextViewWidget>();
        view->accessibleName = "Licence";
        view->SetText(kLicence);
        column.SetStretch(*view, 1.0f);
        accept = &column.Add<sdl::ButtonWidget>("Accept");
        accept->SetSize(sdl::Size{0, 40});
        screen.FocusFirst();
        app->RunUntilIdle();
    }
    sdl::Widget* Focused() { return sdl::FocusedLeaf(*stack); }

    std::unique_ptr<sdl::testing::HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
    sdl::TextViewWidget* view = nullptr;
    sdl::ButtonWidget* accept = nullptr;
};

TEST_P(TextViewOnAScreen, KeysScrollAndTheFocusLeavesAtTheEnds)
{
    ASSERT_EQ(Focused(), view);
    const std::int32_t last = view->LastFirstLine();
    const std::int32_t page = view->LinesPerPage();
    ASSERT_GT(last, page) << "the licence must take more than two pages";
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_EQ(view->FirstLine(), 1);
    app->SendKey(SDLK_PAGEDOWN);
    app->RunUntilIdle();
    EXPECT_EQ(view->FirstLine(), 1 + page);
    app->SendKey(SDLK_UP);
    app->RunUntilIdle();
    EXPECT_EQ(view->FirstLine(), page);
    for (std::int32_t i = view->FirstLine(); i < last; ++i) {
        app->SendKey(SDLK_DOWN);
    }
    app->RunUntilIdle();
    EXPECT_EQ(view->FirstLine(), last);
    EXPECT_EQ(Focused(), view);
    app->SendKey(SDLK_DOWN);  // nothing more below: the focus moves on
    app->RunUntilIdle();
    EXPECT_EQ(Focused(), accept);
    EXPECT_EQ(view->FirstLine(), last);
    app->SendKey(SDLK_UP);  // and back, where the view was left
    app->RunUntilIdle();
    EXPECT_EQ(Focused(), view);
    EXPECT_EQ(view->FirstLine(), last);
    app->SendKey(SDLK_PAGEUP);
    app->RunUntilIdle();
    EXPECT_EQ(view->FirstLine(), last - page);
    for (std::int32_t i = view->FirstLine(); i > 0; --i) {
        app->SendKey(SDLK_UP);
    }
    app->RunUntilIdle();
    EXPECT_EQ(view->FirstLine(), 0);
    app->SendKey(SDLK_UP);  // at the top, with nothing focusable above: Up is nobody's
    app->RunUntilIdle();
    EXPECT_EQ(Focused(), view);
    EXPECT_EQ(view->FirstLine(), 0);
}

TEST_P(TextViewOnAScreen, NarrationReadsOnFromTheFirstLineShown)
{
    sdl::Narrator* narrator = app->GetApplication().GetNarrator();
    ASSERT_NE(narrator, nullptr);
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    sdl::RecordingSpeech* speech = recording.get();
    narrator->SetSpeech(std::move(recording));
    narrator->SetEnabled(true, true);  // says so, then the focused widget
    app->RunUntilIdle();
    ASSERT_FALSE(speech->utterances.empty());
    EXPECT_EQ(speech->utterances.back().text, std::string("Licence, ") + kLicence);
    app->SendKey(SDLK_PAGEDOWN);
    app->RunUntilIdle();
    const sdl::RecordingSpeech::Utterance& said = speech->utterances.back();
    EXPECT_TRUE(said.interrupts);
    const std::string text = kLicence;
    ASSERT_GT(said.text.size(), 20u);
    // The rest of the text from a line's start on: a tail of the licence, shorter than it.
    EXPECT_LT(said.text.size(), text.size());
    EXPECT_EQ(text.substr(text.size() - said.text.size()), said.text);
}

TEST_P(TextViewOnAScreen, Golden)
{
    app->SendKey(SDLK_PAGEDOWN);
    app->RunUntilIdle();
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(*app, std::string(PADUI_GOLDEN_DIR) + "/text-view.png"));
}

INSTANTIATE_TEST_SUITE_P(Backends, TextViewOnAScreen, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
