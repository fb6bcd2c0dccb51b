// SPDX-License-Identifier: Zlib
// The scrolling text view through the recording renderer: what each scroll action does and
// where it is not taken, that only the lines in sight are drawn (clipped) and made, that lines
// far out of sight let go of their textures, the position bar, and what narration says.

#include "widgets/text_view_widget.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/settings.h"
#include "narration/description.h"
#include "resources/file_search.h"
#include "resources/font_cache.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::RecordingRenderer;

// "Line 1" to "Line 30", one a line.
std::string ThirtyLines()
{
    std::string text;
    for (int i = 1; i <= 30; ++i) {
        text += "Line " + std::to_string(i) + (i < 30 ? "\n" : "");
    }
    return text;
}

class TextViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        renderer.textSizesFromFont = true;
        view.SetPosition(sdl::Point{20, 10});
        view.textStyle.insets = Insets{0, 0, 12, 0};
        view.SetText(ThirtyLines());
        skip = TTF_FontLineSkip(GetStyledFont(view.textStyle.font));
        // Five whole lines and a part of the sixth.
        view.SetSize(sdl::Size{300, static_cast<float>(5 * skip + skip / 2)});
    }
    void TearDown() override
    {
        ResetSearchPaths(FontSearchPaths);
        ResetSettings();
    }
    std::vector<padui_test::Call> Drawn(const std::string& op)
    {
        renderer.calls.clear();
        view.Draw(renderer);
        return renderer.CallsOf(op);
    }

    padui_test::SdlSession session;
    RecordingRenderer renderer;
    sdl::TextViewWidget view;
    int skip = 0;
};

TEST_F(TextViewTest, ScrollsByLinesAndPagesAndLeavesTheEndsToTheFocus)
{
    ASSERT_EQ(view.LineCount(), 30);
    ASSERT_EQ(view.LinesPerPage(), 5);
    ASSERT_EQ(view.LastFirstLine(), 25);
    EXPECT_TRUE(view.IsFocusable());
    struct Step {
        const char* name;
        sdl::Action action;
        bool taken;
        int firstLine;
    };
    const Step steps[] = {
        {"up at the top", sdl::Action::Up, false, 0},
        {"page up at the top", sdl::Action::PageUp, false, 0},
        {"down a line", sdl::Action::Down, true, 1},
        {"down a page", sdl::Action::PageDown, true, 6},
        {"up a line", sdl::Action::Up, true, 5},
        {"up a page", sdl::Action::PageUp, true, 0},
        {"pages to the end", sdl::Action::PageDown, true, 5},
        {"", sdl::Action::PageDown, true, 10},
        {"", sdl::Action::PageDown, true, 15},
        {"", sdl::Action::PageDown, true, 20},
        {"the last page, short", sdl::Action::PageDown, true, 25},
        {"down at the end", sdl::Action::Down, false, 25},
        {"page down at the end", sdl::Action::PageDown, false, 25},
        {"left is not scrolling", sdl::Action::Left, false, 25},
        {"select is not scrolling", sdl::Action::Select, false, 25},
        {"page up from the end", sdl::Action::PageUp, true, 20},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(view.HandleAction(step.action), step.taken) << step.name;
        EXPECT_EQ(view.FirstLine(), step.firstLine) << step.name;
    }
    view.ScrollToLine(100);
    EXPECT_EQ(view.FirstLine(), 25);
}

TEST_F(TextViewTest, DrawsAndMakesOnlyTheLinesInSightClipped)
{
    view.ScrollToLine(3);
    const std::vector<padui_test::Call> made = Drawn("RenderTextToTexture");
    std::vector<std::string> texts;
    for (const padui_test::Call& call : made) {
        texts.push_back(call.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Line 4", "Line 5", "Line 6", "Line 7", "Line 8", "Line 9"}));
    renderer.calls.clear();
    view.Draw(renderer);
    std::vector<std::string> ops;
    for (const padui_test::Call& call : renderer.calls) {
        if (call.op == "SetClipRect" || call.op == "DrawTexture") {
            ops.push_back(call.op);
        }
    }
    EXPECT_EQ(ops, (std::vector<std::string>{"SetClipRect", "DrawTexture", "DrawTexture", "DrawTexture", "DrawTexture",
                                             "DrawTexture", "DrawTexture", "SetClipRect"}));
    const padui_test::Call& clip = renderer.calls[0].op == "SetClipRect" ? renderer.calls[0] : renderer.calls[1];
    EXPECT_EQ(clip.rect.x, 20.0f);
    EXPECT_EQ(clip.rect.y, 10.0f);
    EXPECT_EQ(clip.rect.w, 300.0f);
    EXPECT_EQ(clip.rect.h, view.size.h);
    // The first line shown at the top, the others at the line skip below it.
    const std::vector<padui_test::Call> drawn = Drawn("DrawTexture");
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].rect.y, 10.0f + static_cast<float>(static_cast<int>(i) * skip)) << i;
        EXPECT_EQ(drawn[i].rect.x, 20.0f) << i;
    }
    // A line down makes the one line that comes into sight, and nothing else.
    ASSERT_TRUE(view.HandleAction(sdl::Action::Down));
    const std::vector<padui_test::Call> next = Drawn("RenderTextToTexture");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].text, "Line 10");
}

// Lines more than a page out of sight let go of their textures; scrolling back makes them again.
TEST_F(TextViewTest, LinesFarOutOfSightLetGo)
{
    Drawn("DrawTexture");
    const std::size_t page = view.HeldTextureBytes();
    ASSERT_GT(page, 0u);
    for (int i = 0; i < 25; ++i) {
        view.HandleAction(sdl::Action::Down);
        Drawn("DrawTexture");
    }
    EXPECT_LE(view.HeldTextureBytes(), 3 * page);
    view.ScrollToLine(0);
    EXPECT_EQ(Drawn("RenderTextToTexture").size(), 6u);
}

TEST_F(TextViewTest, ThePositionBarFollowsTheScroll)
{
    const auto barOf = [this]() {
        const std::vector<padui_test::Call> fills = Drawn("FillRect");
        return fills.empty() ? sdl::Rect{} : fills.back().rect;
    };
    const sdl::Rect top = barOf();
    EXPECT_GT(top.x, 20.0f + 300.0f - 12.0f);
    EXPECT_LT(top.x + top.w, 20.0f + 300.0f);
    EXPECT_EQ(top.w, view.positionWidth);
    EXPECT_EQ(top.y, 10.0f);
    EXPECT_NEAR(top.h, view.size.h * 5.0f / 30.0f, 1.0f);
    view.ScrollToLine(25);
    const sdl::Rect end = barOf();
    EXPECT_NEAR(end.y + end.h, 10.0f + view.size.h, 1.0f);
    // The text ends inside the right inset: the bar never lies over a letter.
    const std::vector<padui_test::Call> lines = Drawn("DrawTexture");
    for (const padui_test::Call& line : lines) {
        EXPECT_LE(line.rect.x + static_cast<const padui_test::FakeTexture*>(line.texture)->w, end.x)
            << static_cast<const padui_test::FakeTexture*>(line.texture)->w;
    }
    view.SetSize(sdl::Size{300, static_cast<float>(40 * skip)});
    EXPECT_TRUE(Drawn("FillRect").empty());  // all of it shows: no bar
}

// The theme's ring over the text where it has one; its fill under the text where it has none.
TEST_F(TextViewTest, FocusIsARingOverTheTextOrTheThemesFill)
{
    view.SetFocused(true);
    Settings.theme.focusOutlineWidth = 3;
    renderer.calls.clear();
    view.Draw(renderer);
    const std::vector<std::string> ringed = renderer.Ops();
    const auto firstText = std::find(ringed.begin(), ringed.end(), "DrawTexture");
    ASSERT_NE(firstText, ringed.end());
    EXPECT_EQ(std::find(ringed.begin(), firstText, "FillRect"), firstText);  // nothing under the text
    EXPECT_EQ(ringed.back(), "DrawRect");                                    // the ring, over the text
    Settings.theme.focusOutlineWidth = 0;
    renderer.calls.clear();
    view.Draw(renderer);
    ASSERT_FALSE(renderer.calls.empty());
    EXPECT_EQ(renderer.calls.front().op, "FillRect");
    EXPECT_EQ(renderer.calls.front().color, Settings.theme.focusColor);
}

TEST_F(TextViewTest, NarrationReadsFromTheFirstLineShown)
{
    view.accessibleName = "Licence";
    EXPECT_EQ(sdl::DescribeWidget(view), "Licence, " + ThirtyLines());
    view.HandleAction(sdl::Action::PageDown);
    const std::string said = sdl::DescribeWidget(view);
    EXPECT_EQ(said.substr(0, std::string("Licence, Line 6\nLine 7").size()), "Licence, Line 6\nLine 7");
    view.accessibleName.clear();
    EXPECT_EQ(sdl::DescribeWidget(view).substr(0, 6), "Line 6");
    // Another text of as many lines: the view stays at its line, and says the new text from there.
    std::string rows;
    for (int i = 1; i <= 30; ++i) {
        rows += "Row number " + std::to_string(i) + "\n";
    }
    view.SetText(rows);
    Drawn("DrawTexture");
    EXPECT_EQ(view.FirstLine(), 5);
    EXPECT_EQ(sdl::DescribeWidget(view).substr(0, 13), "Row number 6\n");
    // A shorter one: the view shows it from its top, and says all of it.
    view.SetText("One\nTwo");
    Drawn("DrawTexture");
    EXPECT_EQ(view.FirstLine(), 0);
    EXPECT_EQ(sdl::DescribeWidget(view), "One\nTwo");
}

}  // namespace
