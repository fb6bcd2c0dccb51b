// SPDX-License-Identifier: Zlib
// The paragraph widget through the recording renderer, with the real font measuring: lines at
// the font's line skip, each alignment in both directions, the line limit with its dots, the
// height for a width and the size a box gives it, and textures made only when the text, the
// width or the font change.

#include "widgets/paragraph_widget.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings.h"
#include "narration/description.h"
#include "resources/file_search.h"
#include "resources/font_cache.h"
#include "resources/text_texture.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/box_widget.h"
#include "widgets/label_widget.h"

namespace {

using padui_test::RecordingRenderer;

// Its words are parted by single spaces and it holds no dots of its own: one test joins the lines
// back with one space, another looks for "..." at the end of a line.
const char kText[] = "The quick brown fox jumps over the lazy dog, and then it runs all the way back home again.";
// שלום עולם, זה טקסט ארוך מאוד: Hebrew, read right to left.
const char kHebrew[] =
    "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D, \xD7\x96\xD7\x94 "
    "\xD7\x98\xD7\xA7\xD7\xA1\xD7\x98 \xD7\x90\xD7\xA8\xD7\x95\xD7\x9A \xD7\x9E\xD7\x90\xD7\x95\xD7\x93";

class ParagraphWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This list is global. The measuring in the tests and the widget's own lines need a font
        // found through it.
        FontSearchPaths.push_back(padui_test::FontDir());
        // The fake textures then get their width from the font, and the alignment test reads that
        // width back.
        renderer.textSizesFromFont = true;
    }
    void TearDown() override
    {
        // Takes back the path pushed in SetUp; otherwise each test would leave one more entry for
        // the next.
        ResetSearchPaths(FontSearchPaths);
        ResetSettings();
    }
    static int LineSkip(const sdl::ParagraphWidget& paragraph)
    {
        // Reads the font the paragraph has at the time of the call, so the result follows a change
        // of textStyle.font.height.
        return TTF_FontLineSkip(GetStyledFont(paragraph.textStyle.font));
    }
    // The calls of one Draw.
    std::vector<padui_test::Call> Drawn(sdl::Widget& widget, const std::string& op)
    {
        // Without this the result would also hold calls of earlier draws, and an empty answer for
        // "RenderTextToTexture" could not mean that the textures were reused.
        renderer.calls.clear();
        widget.Draw(renderer);
        return renderer.CallsOf(op);
    }

    // Declared before the renderer, so it is destroyed after it: SDL outlives what the renderer
    // holds.
    padui_test::SdlSession session;
    RecordingRenderer renderer;
};

TEST_F(ParagraphWidgetTest, LinesFollowAtTheFontsLineSkip)
{
    sdl::ParagraphWidget paragraph;
    paragraph.SetSize(sdl::Size{300, 400});
    paragraph.SetText(kText);
    const std::vector<padui_test::Call> made = Drawn(paragraph, "RenderTextToTexture");
    ASSERT_GE(made.size(), 3u);
    std::string joined;
    for (const padui_test::Call& line : made) {
        EXPECT_LE(MeasureTextWidth(paragraph.textStyle.font, line.text), 300) << line.text;
        // The space at a break belongs to neither line, so it is put back here: "a b" and "c" join
        // to "a b c".
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, kText);  // every word once, in order; the spaces at the breaks hang
    // The next draw starts with no textures held and must still place as many lines as the first
    // one made.
    paragraph.cachedTextures.clear();
    const std::vector<padui_test::Call> drawn = Drawn(paragraph, "DrawTexture");
    ASSERT_EQ(drawn.size(), made.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].rect.x, 0.0f) << i;
        EXPECT_EQ(drawn[i].rect.y, static_cast<float>(static_cast<int>(i) * LineSkip(paragraph))) << i;
    }
    EXPECT_EQ(paragraph.LineCount(), static_cast<std::int32_t>(made.size()));
}

TEST_F(ParagraphWidgetTest, AlignmentsInBothDirections)
{
    struct Row {
        const char* name;
        const char* text;
        sdl::LineAlignment alignment;
        const char* expected;  // "left", "right" or "centre"
    };
    // Start follows the direction of the text, so the same value expects opposite sides for Latin
    // and Hebrew; Left and Right hold whatever the direction.
    const Row rows[] = {
        {"start of Latin", kText, sdl::LineAlignment::Start, "left"},
        {"start of Hebrew", kHebrew, sdl::LineAlignment::Start, "right"},
        {"left Hebrew", kHebrew, sdl::LineAlignment::Left, "left"},
        {"right Latin", kText, sdl::LineAlignment::Right, "right"},
        {"centred Latin", kText, sdl::LineAlignment::Center, "centre"},
        {"centred Hebrew", kHebrew, sdl::LineAlignment::Center, "centre"},
    };
    for (const Row& row : rows) {
        sdl::ParagraphWidget paragraph;
        // Left and right insets of 10 leave 200 of the 220 for the lines, the room the gaps below
        // are computed from.
        paragraph.textStyle.insets = Insets{10, 0, 10, 0};
        paragraph.SetSize(sdl::Size{220, 400});
        paragraph.SetLineAlignment(row.alignment);
        paragraph.SetText(row.text);
        const std::vector<padui_test::Call> drawn = Drawn(paragraph, "DrawTexture");
        ASSERT_GE(drawn.size(), 2u) << row.name;
        for (const padui_test::Call& line : drawn) {
            // The cast is unchecked: it needs each texture drawn here to be one of the renderer's
            // fakes.
            const float width = static_cast<const padui_test::FakeTexture*>(line.texture)->w;
            const float left = line.rect.x - 10.0f;
            const float right = 200.0f - (left + width);
            if (std::string(row.expected) == "left") {
                EXPECT_EQ(left, 0.0f) << row.name;
            } else if (std::string(row.expected) == "right") {
                EXPECT_EQ(right, 0.0f) << row.name;
            } else {
                EXPECT_NEAR(left, right, 1.0f) << row.name;
            }
        }
    }
}

TEST_F(ParagraphWidgetTest, TheLastLineAllowedEndsInDots)
{
    for (const bool ellipsis : {true, false}) {
        sdl::ParagraphWidget paragraph;
        paragraph.SetSize(sdl::Size{300, 400});
        paragraph.textStyle.ellipsis = ellipsis;
        // The first test shows that this text takes at least three lines at 300, so a limit of two
        // does cut it.
        paragraph.SetMaxLines(2);
        paragraph.SetText(kText);
        const std::vector<padui_test::Call> made = Drawn(paragraph, "RenderTextToTexture");
        ASSERT_EQ(made.size(), 2u) << ellipsis;
        const std::string& last = made[1].text;
        // The size is tested first because size() - 3 would wrap round on a shorter string.
        // Comparing with ellipsis checks both ways: dots when it is on, none when it is off.
        EXPECT_EQ(last.size() > 3 && last.compare(last.size() - 3, 3, "...") == 0, ellipsis) << last;
        EXPECT_LE(MeasureTextWidth(paragraph.textStyle.font, last), 300) << last;
        EXPECT_EQ(paragraph.HeightForWidth(300), 2 * LineSkip(paragraph));
    }
}

// The height told for a width is the height the lines take when drawn at that width.
TEST_F(ParagraphWidgetTest, HeightForWidthIsWhatTheLinesTake)
{
    sdl::ParagraphWidget empty;
    empty.textStyle.insets = Insets{0, 5, 0, 7};
    // With no text there is no line to count, just the top and bottom insets: 5 + 7 = 12.
    EXPECT_EQ(empty.HeightForWidth(300), 12);
    for (const int width : {120, 200, 300, 500, 2000}) {
        sdl::ParagraphWidget paragraph;
        paragraph.textStyle.insets = Insets{4, 5, 6, 7};
        paragraph.SetText(kText);
        // Asked before the widget has a size, so the answer has to come from the width passed in.
        const std::int32_t height = paragraph.HeightForWidth(width);
        paragraph.SetSize(sdl::Size{static_cast<float>(width), static_cast<float>(height)});
        const std::size_t lines = Drawn(paragraph, "DrawTexture").size();
        EXPECT_EQ(height, static_cast<std::int32_t>(lines) * LineSkip(paragraph) + 12) << width;
        // Keeps the widths meaningful: 2000 holds the whole text in one line and the other four
        // must break it.
        EXPECT_EQ(lines == 1, width == 2000) << width;
    }
}

TEST_F(ParagraphWidgetTest, TexturesAreMadeOnlyWhenTextWidthOrFontChange)
{
    sdl::ParagraphWidget paragraph;
    paragraph.SetSize(sdl::Size{300, 200});
    paragraph.SetText(kText);
    const std::size_t lines = Drawn(paragraph, "RenderTextToTexture").size();
    ASSERT_GE(lines, 2u);
    struct Step {
        const char* name;
        void (*change)(sdl::ParagraphWidget&);
        bool madeAgain;
    };
    // The steps run in order on one paragraph and each keeps what the earlier ones set, so their
    // order matters; the check after the loop relies on the height of 300 and the bottom
    // alignment.
    const Step steps[] = {
        {"another frame", [](sdl::ParagraphWidget&) {}, false},
        {"the same text", [](sdl::ParagraphWidget& p) { p.SetText(kText); }, false},
        {"another height",
         [](sdl::ParagraphWidget& p) {
             p.SetSize(sdl::Size{300, 300});
         },
         false},
        {"another vertical alignment",
         [](sdl::ParagraphWidget& p) { p.SetVerticalAlignment(sdl::VerticalAlignment::Bottom); }, false},
        {"another width",
         [](sdl::ParagraphWidget& p) {
             // The height stays at the 300 set before, so the width alone can cause the new
             // textures.
             p.SetSize(sdl::Size{250, 300});
         },
         true},
        {"another text", [](sdl::ParagraphWidget& p) { p.SetText(std::string(kText) + " And more."); }, true},
        {"another font size",
         [](sdl::ParagraphWidget& p) {
             p.textStyle.font.height = 20;
             // Setting an unchanged text makes nothing, as the second step shows, so the new
             // textures here come from the font height.
             p.SetText(p.text);
         },
         true},
    };
    for (const Step& step : steps) {
        step.change(paragraph);
        EXPECT_EQ(!Drawn(paragraph, "RenderTextToTexture").empty(), step.madeAgain) << step.name;
    }
    // Placed again for the bottom: the block of lines ends at the widget's bottom.
    const std::vector<padui_test::Call> drawn = Drawn(paragraph, "DrawTexture");
    ASSERT_FALSE(drawn.empty());
    // The last line's top plus one skip, taken at the new font height of 20.
    const float bottom = drawn.back().rect.y + static_cast<float>(LineSkip(paragraph));
    EXPECT_EQ(bottom, 300.0f);
}

// In a column with insets, the paragraph gets the height of its lines at the width the
// column gives it, not at the width it asked for before it had one.
TEST_F(ParagraphWidgetTest, ABoxGivesItTheHeightForItsWidth)
{
    sdl::BoxWidget column;
    column.insets = Insets{40, 0, 40, 0};
    column.SetSize(sdl::Size{300, 600});
    sdl::ParagraphWidget paragraph;
    paragraph.SetText(kText);
    // If both widths gave the same height, the checks below would pass even with the wrong width
    // used; 220 is 300 less the two insets of 40.
    ASSERT_NE(paragraph.HeightForWidth(220), paragraph.HeightForWidth(300));
    sdl::LabelWidget below;
    below.SetText("Below");
    column.AddChild(&paragraph, false);
    column.AddChild(&below, false);
    column.Layout();
    EXPECT_EQ(paragraph.size.w, 220.0f);
    EXPECT_EQ(paragraph.size.h, static_cast<float>(paragraph.HeightForWidth(220)));
    EXPECT_EQ(below.position.y, paragraph.size.h);
    // The children are locals declared after the column and so destroyed before it; they are
    // detached while they still exist.
    column.RemoveAllChildren();
}

TEST_F(ParagraphWidgetTest, NaturalSizeIsTheLongestLineUnbrokenWithinTheParent)
{
    sdl::ParagraphWidget paragraph;
    paragraph.textStyle.insets = Insets{3, 0, 5, 0};
    paragraph.SetText("Short\nA much longer line of text");
    const int longest = MeasureTextWidth(paragraph.textStyle.font, "A much longer line of text");
    // The longest line plus the side insets, 3 + 5 = 8; no size has been set, so nothing breaks
    // the lines but the newline.
    EXPECT_EQ(paragraph.GetNaturalSize().w, static_cast<float>(longest + 8));
    EXPECT_EQ(paragraph.GetNaturalSize().h, static_cast<float>(2 * LineSkip(paragraph)));
    EXPECT_EQ(paragraph.GetPreferredHeight(), 2 * LineSkip(paragraph));
    sdl::BoxWidget narrow;
    narrow.SetSize(sdl::Size{150, 400});
    narrow.AddChild(&paragraph, false);
    // The parent's width of 150 now caps the natural width.
    EXPECT_EQ(paragraph.GetNaturalSize().w, 150.0f);
    narrow.RemoveAllChildren();
}

TEST_F(ParagraphWidgetTest, NarrationReadsItsText)
{
    sdl::ParagraphWidget paragraph;
    paragraph.SetText(kText);
    EXPECT_EQ(sdl::DescribeWidget(paragraph), kText);
    // An accessible name takes the place of the text in the narration; it is not added to it.
    paragraph.accessibleName = "Description";
    EXPECT_EQ(sdl::DescribeWidget(paragraph), "Description");
}

TEST_F(ParagraphWidgetTest, ReleasedTexturesAreMadeAgain)
{
    sdl::ParagraphWidget paragraph;
    paragraph.SetSize(sdl::Size{300, 200});
    paragraph.SetText(kText);
    const std::size_t lines = Drawn(paragraph, "RenderTextToTexture").size();
    EXPECT_GT(paragraph.HeldTextureBytes(), 0u);
    paragraph.ReleaseCachedTextures();
    EXPECT_EQ(paragraph.HeldTextureBytes(), 0u);
    // Text, width and font are unchanged, so the release alone must bring back one texture for
    // each line.
    EXPECT_EQ(Drawn(paragraph, "RenderTextToTexture").size(), lines);
}

}  // namespace
