// SPDX-License-Identifier: Zlib
// Buttons: Select runs the callback with the Ok feedback event, the focus look is drawn from the
// theme, and the text is rendered again only when the button's own focus changed.

#include "widgets/button_widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override { FontSearchPaths.push_back(padui_test::FontDir()); }
    void TearDown() override
    {
        ResetSearchPaths(FontSearchPaths);
        ResetSettings();
    }
    padui_test::SdlSession session;
    RecordingRenderer renderer;
};

TEST_F(ButtonTest, SelectRunsTheCallbackWithTheOkEvent)
{
    int pressed = 0;
    sdl::ButtonWidget button("Play", [&] { ++pressed; });
    padui_test::RecordingFeedback feedback;
    EXPECT_FALSE(button.HandleAction(Action::Down));
    EXPECT_TRUE(button.HandleAction(Action::Select));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(feedback.events, std::vector<sdl::FeedbackEvent>{sdl::kSelectEvent});
    sdl::ButtonWidget inert("Nothing");
    EXPECT_FALSE(inert.HandleAction(Action::Select));  // left to the list around it
    EXPECT_TRUE(inert.IsFocusable());
}

TEST_F(ButtonTest, FocusedLookComesFromTheThemeAndTextIsRenderedOnlyOnChange)
{
    sdl::ButtonWidget button("Play");
    button.SetSize(sdl::Size{200, 40});
    button.Draw(renderer);
    EXPECT_EQ(renderer.Count("FillRect"), 0);
    EXPECT_EQ(renderer.Count("RenderTextToTexture"), 1);
    EXPECT_EQ(renderer.calls.back().op, "DrawTexture");

    renderer.calls.clear();
    button.focused = true;
    button.Draw(renderer);
    const Theme& theme = Settings.theme;
    ASSERT_EQ(renderer.Ops(), (std::vector<std::string>{"FillRect", "RenderTextToTexture", "DrawTexture", "DrawRect",
                                                        "DrawRect", "DrawRect"}));
    EXPECT_EQ(renderer.calls[0].color, theme.focusFillColor);
    EXPECT_EQ(renderer.calls[1].color, theme.focusTextColor);
    EXPECT_EQ(renderer.calls[3].color, theme.focusOutlineColor);
    EXPECT_EQ(renderer.calls[5].rect.w, 196.0f);  // three rings, each one pixel further in

    renderer.calls.clear();
    button.Draw(renderer);  // still focused: the same texture
    EXPECT_EQ(renderer.Count("RenderTextToTexture"), 0);
}

// Buttons are the entries of lists and grids: their text sits in the middle of their height,
// while a plain label keeps its text at the top.
TEST_F(ButtonTest, TextIsCentredVerticallyWhileALabelKeepsItAtTheTop)
{
    renderer.textHeight = 20.0f;
    sdl::ButtonWidget button("Play");
    sdl::LabelWidget label;
    label.SetText("Play");
    const struct {
        const char* name;
        sdl::Widget* widget;
        float textTop;
    } rows[] = {{"button", &button, 12.0f}, {"label", &label, 0.0f}};
    for (const auto& row : rows) {
        row.widget->SetSize(sdl::Size{200, 44});
        renderer.calls.clear();
        row.widget->Draw(renderer);
        const auto drawn = std::find_if(renderer.calls.begin(), renderer.calls.end(),
                                        [](const padui_test::Call& call) { return call.op == "DrawTexture"; });
        ASSERT_NE(drawn, renderer.calls.end()) << row.name;
        EXPECT_EQ(drawn->rect.y, row.textTop) << row.name;
    }
}

double Luminance(sdl::Color color)
{
    double sum = 0.0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = static_cast<double>((color >> (16 - 8 * i)) & 0xff) / 255.0;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

TEST_F(ButtonTest, DefaultFocusLookIsReadable)
{
    const Theme& theme = Settings.theme;
    const double text = Luminance(theme.focusTextColor);
    const double fill = Luminance(theme.focusFillColor);
    const double contrast = (std::max(text, fill) + 0.05) / (std::min(text, fill) + 0.05);
    EXPECT_GE(contrast, 4.5);
    // The plain look stays as it was: the default theme's focus fill is unchanged.
    EXPECT_EQ(theme.focusColor, 0xc0c0c0u);
}

}  // namespace
