// SPDX-License-Identifier: Zlib
#include "widgets/label_widget.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/settings.h"
#include "resources/file_search.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::CountOf;
using padui_test::RecordingRenderer;

// Checks how a label measures, renders and caches its text by drawing it into a renderer that
// records the calls it gets. The fixture adds the test font directory to the global search paths
// before a test body runs. Tests then change the label, or the global theme settings, and draw.
// They judge the outcome by the recorded calls, the label's cached textures and the text captured
// from standard output. Search paths and settings outlive a test, so both are reset afterwards to
// keep one test from affecting the next.
class LabelWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { FontSearchPaths.push_back(padui_test::FontDir()); }
    void TearDown() override
    {
        ResetSearchPaths(FontSearchPaths);
        ResetSettings();
    }

    // Draws once and returns what was logged.
    std::string DrawLogged(sdl::Widget& widget)
    {
        // Capturing has to begin before the draw, and the text is read while the capture object
        // still exists.
        CapturedStdout out;
        widget.Draw(renderer);
        return out.Text();
    }

    // Declared before the renderer, so it is constructed first and destroyed last.
    padui_test::SdlSession session;
    RecordingRenderer renderer;
};

TEST_F(LabelWidgetTest, TakesTheThemeFontWhenConstructed)
{
    sdl::LabelWidget before;
    // The label built above keeps its height of 24; only labels constructed after this change see
    // 30.
    Settings.theme.defaultFont.height = 30;
    sdl::LabelWidget after;
    EXPECT_EQ(before.textStyle.font.height, 24);
    EXPECT_EQ(before.GetPreferredHeight(), 36);
    EXPECT_EQ(after.GetPreferredHeight(), 45);
    EXPECT_EQ(after.textStyle.font.fileName, "Arimo-Regular.ttf");
    EXPECT_EQ(after.textStyle.font.color, 0xffffffu);
    EXPECT_EQ(after.horizontalAlignment, sdl::HorizontalAlignment::Left);
    Settings.theme.defaultFont.height = 25;
    // The expected heights are one and a half times the font height, fraction dropped: 24 gives
    // 36, 30 gives 45, and 25 gives 37 rather than 37.5.
    EXPECT_EQ(sdl::LabelWidget().GetPreferredHeight(), 37);
}

TEST_F(LabelWidgetTest, EmptyTextDrawsAndLogsNothing)
{
    sdl::LabelWidget label;
    label.SetSize(sdl::Size{200, 100});
    EXPECT_EQ(DrawLogged(label), "");
    EXPECT_EQ(DrawLogged(label), "");
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(LabelWidgetTest, MaximumWidthIsWhatTheInsetsLeave)
{
    sdl::LabelWidget label;
    label.SetSize(sdl::Size{200, 100});
    // The first and third insets are the horizontal ones: 200 - 10 - 30 = 160.
    label.textStyle.insets = Insets{10, 0, 30, 0};
    EXPECT_EQ(label.MaximumTextWidth(), 160);
    label.textStyle.insets = Insets{};
    // A fractional width is cut, not rounded, so 200.9 gives 200.
    label.SetSize(sdl::Size{200.9f, 100});
    EXPECT_EQ(label.MaximumTextWidth(), 200);
}

// Absurd sizes and fonts clamp to what an int32 holds instead of overflowing the conversion.
TEST_F(LabelWidgetTest, AbsurdSizesSaturate)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // In the last row, 100 minus twice the int32 maximum lies far below the int32 minimum, so the
    // subtraction must saturate too. NaN has no nearest bound and is expected to give 0.
    const struct {
        const char* name;
        float width;
        Insets insets;
        std::int32_t expected;
    } rows[] = {
        {"HugeWidth", 1e30f, Insets{}, kMax},
        {"HugeNegativeWidth", -1e30f, Insets{}, kMin},
        {"NotANumber", std::numeric_limits<float>::quiet_NaN(), Insets{}, 0},
        {"InsetsBeyondInt32", 100.0f, Insets{kMax, 0, kMax, 0}, kMin},
    };
    for (const auto& row : rows) {
        sdl::LabelWidget label;
        label.SetSize(sdl::Size{row.width, 10});
        label.textStyle.insets = row.insets;
        EXPECT_EQ(label.MaximumTextWidth(), row.expected) << row.name;
    }
    sdl::LabelWidget tall;
    tall.textStyle.font.height = kMax;
    EXPECT_EQ(tall.GetPreferredHeight(), kMax);
}

TEST_F(LabelWidgetTest, RendersHelloWorldOnceAtTheTopLeft)
{
    sdl::LabelWidget label;
    label.SetText("Hello World");
    label.SetSize(sdl::Size{200, 100});
    EXPECT_EQ(DrawLogged(label), "");
    // This is the second frame, as DrawLogged already drew the first; the count of 1 below
    // therefore proves the texture was reused.
    label.Draw(renderer);
    EXPECT_EQ(renderer.Count("RenderTextToTexture"), 1);  // cached after the first frame
    ASSERT_EQ(label.cachedTextures.size(), 1u);
    EXPECT_EQ(label.cachedTextures[0].offset.x, 0.0f);
    EXPECT_EQ(label.cachedTextures[0].offset.y, 0.0f);
    EXPECT_EQ(label.cachedTextures[0].texture->GetRect().w, 110.0f);
    EXPECT_EQ(renderer.calls[0].text, "Hello World");
    EXPECT_EQ(renderer.calls[0].color, 0xffffffu);
}

TEST_F(LabelWidgetTest, CentredTextAndRerenderOnEverySetText)
{
    sdl::LabelWidget label;
    label.SetText("Hello World");
    label.SetSize(sdl::Size{200, 100});
    label.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    label.SetVerticalAlignment(sdl::VerticalAlignment::Bottom);
    label.Draw(renderer);
    // The recorded texture is 110 wide for this text, so centring leaves (200 - 110) / 2 = 45 on
    // the left.
    EXPECT_EQ(label.cachedTextures[0].offset.x, 45.0f);
    EXPECT_EQ(label.cachedTextures[0].offset.y, 80.0f);
    // The text is identical, yet setting it must still drop the cache, hence two renders.
    label.SetText("Hello World");
    label.Draw(renderer);
    EXPECT_EQ(renderer.Count("RenderTextToTexture"), 2);
}

TEST_F(LabelWidgetTest, NoWidthLeftLogsTheFailureOncePerFrame)
{
    sdl::LabelWidget label;
    label.SetText("Too narrow");
    label.SetSize(sdl::Size{40, 20});
    // The insets use up the whole width: 40 - 20 - 20 = 0.
    label.textStyle.insets = Insets{20, 0, 20, 0};
    const std::string line = "LabelWidget::CreateCachedTextures, RenderTextToTexture failed, text=Too narrow\n";
    EXPECT_EQ(DrawLogged(label), line);
    // A failure leaves nothing cached, so the next frame tries again and logs the same line.
    EXPECT_EQ(DrawLogged(label), line);
    EXPECT_TRUE(label.cachedTextures.empty());
}

TEST_F(LabelWidgetTest, MissingFontIsLoggedAndTheProgramGoesOn)
{
    sdl::LabelWidget label;
    label.textStyle.font.fileName = "NoSuchFont.ttf";
    label.SetText("Hi");
    label.SetSize(sdl::Size{200, 40});
    const std::string text = DrawLogged(label);
    // A single draw looks for the font twice, but reports the failed render once.
    EXPECT_EQ(CountOf(text, "FontCache::OpenAndCacheFont, could not find font file NoSuchFont.ttf\n"), 2);
    EXPECT_EQ(CountOf(text, "LabelWidget::CreateCachedTextures, RenderTextToTexture failed, text=Hi\n"), 1);
    // Without a font the label gives up before it reaches the renderer.
    EXPECT_EQ(renderer.Count("RenderTextToTexture"), 0);
}

TEST_F(LabelWidgetTest, EllipsisShortensAWideText)
{
    sdl::LabelWidget label;
    label.textStyle.ellipsis = true;
    label.SetText("A rather long text that cannot fit into a small label");
    label.SetSize(sdl::Size{120, 40});
    label.Draw(renderer);
    // An assertion rather than an expectation, because the next line indexes the first recorded
    // call.
    ASSERT_EQ(renderer.Count("RenderTextToTexture"), 1);
    const std::string drawn = renderer.calls[0].text;
    EXPECT_LT(drawn.size(), label.text.size());
    EXPECT_EQ(drawn.substr(drawn.size() - 3), "...");
    // Searching backwards from position 0 can only match at the start, so this checks that what
    // precedes the dots is an unchanged prefix of the label's text.
    EXPECT_EQ(label.text.rfind(drawn.substr(0, drawn.size() - 3), 0), 0u);
}

}  // namespace
