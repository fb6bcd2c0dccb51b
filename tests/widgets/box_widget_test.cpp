// SPDX-License-Identifier: Zlib
// Boxes: insets, spacing, stretch factors and alignment, and a new layout by the next frame
// when the box or a child changes size or visibility.

#include "widgets/box_widget.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/loop_frame.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/test_widgets.h"

namespace {

using padui_test::ProbeWidget;
using Insets = ::Insets;

// One row of the layout table. `stretch` also decides how many children the test adds, so a zero
// has to be written for a child that keeps its own length, and `expected` needs a rectangle for
// each entry.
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

// With insets of 10 the children share 180 x 280. In ColumnSharesTheRestByFactors the unstretched
// child takes 50 and the two gaps take 10, which leaves 220 to split 1 to 3: 55 and 165. The
// stretched children's own 50 does not count. In RowWithOneStretchedChild the fixed widths and
// gaps already need 210 of 180, so the stretched child gets width 0, not a negative one, and sits
// past the box's edge.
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
    // The checks read the children straight after this call, with no frame drawn between, so it
    // has to place them itself. That is why the spacing, alignment and factors are set before it.
    box.SetSize(sdl::Size{200, 300});
    for (size_t i = 0; i < children.size(); ++i) {
        const sdl::Rect& want = c.expected[i];
        EXPECT_EQ(children[i]->position.x, want.x) << i;
        EXPECT_EQ(children[i]->position.y, want.y) << i;
        EXPECT_EQ(children[i]->size.w, want.w) << i;
        EXPECT_EQ(children[i]->size.h, want.h) << i;
    }
}

// GoogleTest makes the row's name part of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Box, BoxLayouts, ::testing::ValuesIn(kBoxCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Remembers where it was when it was drawn.
class DrawnAt : public sdl::Widget {
public:
    // The rectangle is taken while drawing, so a layout that came only after the children were
    // drawn would still fail the test.
    void Draw(sdl::IRenderer& /*renderer*/) override { drawn = GetAbsoluteRect(); }
    sdl::Rect drawn;
};

// One change made between two frames, and where the last child must then be drawn.
struct ChangeCase {
    const char* name;
    bool middleStartsHidden;
    std::function<void(sdl::BoxWidget& box, sdl::Widget& middle)> change;
    sdl::Rect bottom;  // where the last child is drawn in the frame after the change
};

// A 100 x 300 column of three children of 100 x 20.
const ChangeCase kChangeCases[] = {
    {"HidingTheMiddleChild",
     false,
     [](sdl::BoxWidget&, sdl::Widget& middle) { middle.visible = false; },
     {0, 20, 100, 20}},
    {"ShowingAHiddenChild",
     true,
     [](sdl::BoxWidget&, sdl::Widget& middle) { middle.SetVisible(true); },
     {0, 40, 100, 20}},
    {"GrowingTheMiddleChild",
     false,
     [](sdl::BoxWidget&, sdl::Widget& middle) {
         // The last child moves down by the 25 the middle one gained: 20 + 45 = 65.
         middle.SetSize(sdl::Size{100, 45});
     },
     {0, 65, 100, 20}},
    {"WideningTheBox",
     false,
     [](sdl::BoxWidget& box, sdl::Widget&) {
         // The last child was given a width of 100 but is expected at 300, since a box whose
         // alignment is left alone stretches its children across.
         box.SetSize(sdl::Size{300, 300});
     },
     {0, 40, 300, 20}},
};

class BoxChanges : public ::testing::TestWithParam<ChangeCase> {};

// The box follows by the next frame drawn by the loop, with nobody calling Layout.
TEST_P(BoxChanges, AreLaidOutByTheNextFrame)
{
    const ChangeCase& c = GetParam();
    sdl::BoxWidget box(sdl::Orientation::Vertical);
    box.Add<DrawnAt>().SetSize(sdl::Size{100, 20});
    auto& middle = box.Add<DrawnAt>();
    middle.SetSize(sdl::Size{100, 20});
    middle.visible = !c.middleStartsHidden;
    auto& bottom = box.Add<DrawnAt>();
    bottom.SetSize(sdl::Size{100, 20});
    box.SetSize(sdl::Size{100, 300});
    padui_test::RecordingRenderer renderer;
    // This frame settles the first layout. Without it the second frame would be the box's first,
    // and a missed change would not show.
    padui_test::DrawLoopFrame(box, renderer);
    // The hiding row writes `visible` directly, so the box cannot depend on a setter to tell it of
    // the change.
    c.change(box, middle);
    padui_test::DrawLoopFrame(box, renderer);
    EXPECT_EQ(bottom.drawn.x, c.bottom.x);
    EXPECT_EQ(bottom.drawn.y, c.bottom.y);
    EXPECT_EQ(bottom.drawn.w, c.bottom.w);
    EXPECT_EQ(bottom.drawn.h, c.bottom.h);
}

INSTANTIATE_TEST_SUITE_P(Box, BoxChanges, ::testing::ValuesIn(kChangeCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
