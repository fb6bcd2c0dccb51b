// SPDX-License-Identifier: Zlib
#include "widgets/widget.h"

#include <gtest/gtest.h>

#include "app/settings.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/container.h"

namespace {

using padui_test::FakeTexture;
using padui_test::RecordingRenderer;
using sdl::HorizontalAlignment;
using sdl::VerticalAlignment;

// Pins down the Widget base class: what it draws and in which order, how positions add up through
// parents, how content is aligned inside insets, and which calls drop the cached textures. Drawing
// is checked through the calls a recording renderer notes, the rest through return values and
// public fields. Two table-driven suites have fixtures of their own and do not inherit the
// TearDown here, so a test there that changes Settings has to reset them itself.
class WidgetTest : public ::testing::Test {
protected:
    void TearDown() override { ResetSettings(); }
    RecordingRenderer renderer;
};

// Every flag that could lead to a fill or an outline is on, so an empty call list shows that
// visible is tested before them.
TEST_F(WidgetTest, InvisibleWidgetMakesNoRendererCallsAtAll)
{
    sdl::Widget widget;
    widget.visible = false;
    widget.focused = true;
    widget.drawOutline = true;
    widget.forceOutline = true;
    widget.Draw(renderer);
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(WidgetTest, NullCachedTextureIsRefusedAndDrawingGoesOn)
{
    sdl::Widget widget;
    widget.name = "logo";
    // The capture has to exist before the refusal prints its line.
    padui_test::CapturedStdout out;
    widget.AddCachedTexture(nullptr, sdl::Point{});
    EXPECT_EQ(out.Text(), "Widget::AddCachedTexture: refused a null texture, widget=logo\n");
    EXPECT_TRUE(widget.cachedTextures.empty());
    widget.Draw(renderer);
    EXPECT_EQ(renderer.Count("DrawTexture"), 0);
}

// Offsets are relative to the widget, so at (5, 6) the offset (1, 2) is drawn at (6, 8) and (10,
// 0) has its x at 15. The two textures are drawn in the order they were added, and the outline
// comes last, over them.
TEST_F(WidgetTest, DrawsFocusFillThenTexturesThenOutline)
{
    sdl::Widget widget;
    widget.SetPosition(sdl::Point{5, 6});
    widget.SetSize(sdl::Size{30, 20});
    widget.focused = true;
    widget.drawOutline = true;
    widget.forceOutline = true;
    widget.AddCachedTexture(new FakeTexture(4, 4), sdl::Point{1, 2});
    widget.AddCachedTexture(new FakeTexture(4, 4), sdl::Point{10, 0});
    widget.Draw(renderer);
    ASSERT_EQ(renderer.Ops(), (std::vector<std::string>{"FillRect", "DrawTexture", "DrawTexture", "DrawRect"}));
    EXPECT_EQ(renderer.calls[0].color, 0xc0c0c0u);
    EXPECT_EQ(renderer.calls[1].rect.x, 6.0f);
    EXPECT_EQ(renderer.calls[1].rect.y, 8.0f);
    EXPECT_EQ(renderer.calls[2].rect.x, 15.0f);
    EXPECT_EQ(renderer.calls[3].rect.w, 30.0f);
    EXPECT_EQ(renderer.calls[3].color, 0xff0000u);
}

// The rows follow one rule: drawn equals drawOutline && (showOutlines || forceOutline). The fields
// are filled by position, with forceOutline before showOutlines, so swapping two flags would
// compile and change the meaning of the rows.
struct OutlineCase {
    const char* name;
    bool drawOutline;
    bool forceOutline;
    bool showOutlines;
    bool drawn;
};

class OutlineSwitch : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineSwitch, FollowsTheThreeFlags)
{
    const OutlineCase& c = GetParam();
    Settings.theme.showOutlines = c.showOutlines;
    sdl::Widget widget;
    widget.drawOutline = c.drawOutline;
    widget.forceOutline = c.forceOutline;
    RecordingRenderer renderer;
    widget.Draw(renderer);
    EXPECT_EQ(renderer.Count("DrawRect"), c.drawn ? 1 : 0);
    // EXPECT_EQ does not leave the test when it fails, so this reset is still reached; a fatal
    // ASSERT above it would let the changed theme leak into later tests.
    ResetSettings();
}

// The last argument turns each row's name into part of the test name, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Widget, OutlineSwitch,
                         ::testing::Values(OutlineCase{"AllOn", true, true, true, true},
                                           OutlineCase{"ThemeOnly", true, false, true, true},
                                           OutlineCase{"ForcedOnly", true, true, false, true},
                                           OutlineCase{"NeitherSwitch", true, false, false, false},
                                           OutlineCase{"NotAllowed", false, true, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The root stays at its default position, so the sums are 0 + 100 + 10 = 110 and 0 + 50 + 5 = 55.
// The children live on the stack, hence the false passed to AddChild, which leaves them unowned.
// Parents shift the rectangle but leave its size alone.
TEST_F(WidgetTest, AbsolutePositionAddsEveryLevel)
{
    sdl::Container root;
    sdl::Container middle;
    sdl::Widget leaf;
    middle.SetPosition(sdl::Point{100, 50});
    leaf.SetPosition(sdl::Point{10, 5});
    root.AddChild(&middle, false);
    middle.AddChild(&leaf, false);
    const sdl::Point absolute = leaf.GetAbsolutePosition();
    EXPECT_EQ(absolute.x, 110.0f);
    EXPECT_EQ(absolute.y, 55.0f);
    leaf.SetSize(sdl::Size{7, 8});
    const sdl::Rect rect = leaf.GetAbsoluteRect();
    EXPECT_EQ(rect.x, 110.0f);
    EXPECT_EQ(rect.h, 8.0f);
}

struct AlignCase {
    const char* name;
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    Insets insets;
    sdl::Rect expected;  // x and y of the placed 60 x 20 content in a 200 x 100 widget
};

class AlignContent : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignContent, PlacesContentByAlignmentAndInsets)
{
    const AlignCase& c = GetParam();
    sdl::Widget widget;
    widget.SetSize(sdl::Size{200, 100});
    widget.horizontalAlignment = c.horizontal;
    widget.verticalAlignment = c.vertical;
    // The incoming x and y, 3 and 4, must have no effect on the result; only the 60 x 20 size is
    // kept.
    const sdl::Rect placed = widget.AlignContent(sdl::Rect{3, 4, 60, 20}, c.insets);
    EXPECT_FLOAT_EQ(placed.x, c.expected.x);
    EXPECT_FLOAT_EQ(placed.y, c.expected.y);
    EXPECT_EQ(placed.w, 60.0f);
    EXPECT_EQ(placed.h, 20.0f);
}

// Insets are left, top, right, bottom. Centred with {10, 5, 30, 7}, x is 10 + (200 - 10 - 30 - 60)
// / 2 = 60 and y is 5 + (100 - 5 - 7 - 20) / 2 = 39. At the right and bottom edges they are 200 -
// 30 - 60 = 110 and 100 - 7 - 20 = 73. When too little room is left nothing is clamped: 200 - 150
// - 60 = -10 and (100 - 90 - 20) / 2 = -5. The zero width and height in the expected rectangles
// are not compared.
INSTANTIATE_TEST_SUITE_P(
    Widget, AlignContent,
    ::testing::Values(
        AlignCase{"LeftTop", HorizontalAlignment::Left, VerticalAlignment::Top, {10, 5, 30, 7}, {10, 5, 0, 0}},
        AlignCase{"CenterWithUnevenInsets",
                  HorizontalAlignment::Center,
                  VerticalAlignment::Center,
                  {10, 5, 30, 7},
                  {60, 39, 0, 0}},
        AlignCase{
            "RightBottom", HorizontalAlignment::Right, VerticalAlignment::Bottom, {10, 5, 30, 7}, {110, 73, 0, 0}},
        AlignCase{"LargerThanTheSpaceGoesNegative",
                  HorizontalAlignment::Right,
                  VerticalAlignment::Center,
                  {0, 0, 150, 90},
                  {-10, -5, 0, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(WidgetTest, AlignmentWordsAreExactAndCaseSensitive)
{
    sdl::Widget widget;
    const struct {
        const char* word;
        HorizontalAlignment expected;
    } words[] = {{"center", HorizontalAlignment::Center}, {"", HorizontalAlignment::Center},
                 {"LEFT", HorizontalAlignment::Center},   {"left ", HorizontalAlignment::Center},
                 {"middle", HorizontalAlignment::Center}, {"right", HorizontalAlignment::Right},
                 {"left", HorizontalAlignment::Left}};
    // One widget serves all rows, so each word meets the alignment left by the row before it; the
    // unknown words follow "center" and must still give Center.
    for (const auto& row : words) {
        widget.ParseHorizontalAlignment(row.word);
        EXPECT_EQ(widget.horizontalAlignment, row.expected) << "'" << row.word << "'";
    }
    widget.ParseVerticalAlignment("bottom");
    EXPECT_EQ(widget.verticalAlignment, VerticalAlignment::Bottom);
    // The capital letter makes this an unknown word, so Bottom from the call before stays.
    widget.ParseVerticalAlignment("Top");
    EXPECT_EQ(widget.verticalAlignment, VerticalAlignment::Bottom);
    widget.ParseVerticalAlignment("center");
    EXPECT_EQ(widget.verticalAlignment, VerticalAlignment::Center);
}

TEST_F(WidgetTest, TextureListIsDroppedBySizeAndAlignmentSettersButNotByParsers)
{
    sdl::Widget widget;
    // Clearing first keeps the list at exactly one entry, which the size check near the end counts
    // on.
    const auto refill = [&] {
        widget.cachedTextures.clear();
        widget.AddCachedTexture(new FakeTexture(1, 1), sdl::Point{});
    };
    refill();
    widget.SetSize(widget.size);  // the same size still drops it
    EXPECT_TRUE(widget.cachedTextures.empty());
    refill();
    widget.SetHorizontalAlignment(HorizontalAlignment::Right);
    EXPECT_TRUE(widget.cachedTextures.empty());
    refill();
    widget.SetVerticalAlignment(VerticalAlignment::Bottom);
    EXPECT_TRUE(widget.cachedTextures.empty());
    refill();
    // Parsing a word sets the alignment but keeps the textures. Moving the widget keeps them too,
    // since their offsets are relative to its origin.
    widget.ParseHorizontalAlignment("center");
    widget.SetPosition(sdl::Point{3, 3});
    EXPECT_EQ(widget.cachedTextures.size(), 1u);
    widget.ReleaseCachedTextures();
    EXPECT_TRUE(widget.cachedTextures.empty());
}

}  // namespace
