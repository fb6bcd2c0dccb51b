// Boxes: insets, spacing, stretch factors and alignment, and a new layout when the box or a
// child changes size.

#include "widgets/box_widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_renderer.h"
#include "tests/support/test_widgets.h"

namespace {

using padui_test::ProbeWidget;
using Insets = ::Insets;

struct BoxCase {
    const char* name;
    sdl::Orientation orientation;
    sdl::BoxAlignment alignment;
    std::vector<float> stretch;  // one per child
    std::vector<sdl::Rect> expected;
};

// A 200 x 300 box, insets 10, spacing 5, three children of 100 x 50.
const BoxCase kBoxCases[] = {
    {"ColumnStretchedAcross",
     sdl::Orientation::Vertical,
     sdl::BoxAlignment::Stretch,
     {0, 0, 0},
     {{10, 10, 180, 50}, {10, 65, 180, 50}, {10, 120, 180, 50}}},
    {"ColumnSharesTheRestByFactors",
     sdl::Orientation::Vertical,
     sdl::BoxAlignment::Start,
     {0, 1, 3},
     {{10, 10, 100, 50}, {10, 65, 100, 55}, {10, 125, 100, 165}}},
    {"ColumnCentredAcross",
     sdl::Orientation::Vertical,
     sdl::BoxAlignment::Center,
     {0, 0, 0},
     {{50, 10, 100, 50}, {50, 65, 100, 50}, {50, 120, 100, 50}}},
    {"RowAlignedToTheEnd",
     sdl::Orientation::Horizontal,
     sdl::BoxAlignment::End,
     {0, 0, 0},
     {{10, 240, 100, 50}, {115, 240, 100, 50}, {220, 240, 100, 50}}},
    {"RowWithOneStretchedChild",
     sdl::Orientation::Horizontal,
     sdl::BoxAlignment::Start,
     {0, 0, 1},
     {{10, 10, 100, 50}, {115, 10, 100, 50}, {220, 10, 0, 50}}},
};

class BoxLayouts : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxLayouts, PlaceTheChildren)
{
    const BoxCase& c = GetParam();
    sdl::BoxWidget box(c.orientation);
    box.insets = Insets{10, 10, 10, 10};
    box.spacing = 5;
    box.alignment = c.alignment;
    std::vector<ProbeWidget*> children;
    for (float factor : c.stretch) {
        auto& child = box.Add<ProbeWidget>();
        child.SetSize(sdl::Size{100, 50});
        box.SetStretch(child, factor);
        children.push_back(&child);
    }
    box.SetSize(sdl::Size{200, 300});
    for (size_t i = 0; i < children.size(); ++i) {
        const sdl::Rect& want = c.expected[i];
        EXPECT_EQ(children[i]->position.x, want.x) << i;
        EXPECT_EQ(children[i]->position.y, want.y) << i;
        EXPECT_EQ(children[i]->size.w, want.w) << i;
        EXPECT_EQ(children[i]->size.h, want.h) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Box, BoxLayouts, ::testing::ValuesIn(kBoxCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Box, LaysOutAgainWhenAChildChangesSize)
{
    sdl::BoxWidget box(sdl::Orientation::Vertical);
    auto& top = box.Add<ProbeWidget>();
    auto& bottom = box.Add<ProbeWidget>();
    top.SetSize(sdl::Size{50, 20});
    bottom.SetSize(sdl::Size{50, 20});
    box.SetSize(sdl::Size{100, 200});
    EXPECT_EQ(bottom.position.y, 20.0f);
    top.SetSize(sdl::Size{100, 70});
    padui_test::RecordingRenderer renderer;
    box.Draw(renderer);
    EXPECT_EQ(bottom.position.y, 70.0f);
    box.SetSize(sdl::Size{300, 200});  // stretched across again
    EXPECT_EQ(bottom.size.w, 300.0f);
}

}  // namespace
