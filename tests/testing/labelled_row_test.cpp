// SPDX-License-Identifier: Zlib
// A labelled row on both back ends, in the TV look: its caption stands where a choice row's
// label does and its field where the row's value chips end; the focus goes to the field, and
// the row shows it with a choice row's look round the whole row (the field's own ring stays
// off), a moving highlight sliding to the whole row; a narrow row shortens its caption and
// never lets it meet the field.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "render/itexture.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/choice_row_widget.h"
#include "widgets/focus.h"
#include "widgets/labelled_row_widget.h"
#include "widgets/screen_widget.h"
#include "widgets/text_field_widget.h"

namespace {

using sdl::Action;
using sdl::testing::HeadlessApp;
using sdl::testing::HeadlessOptions;

constexpr float kLeft = 40.0f;
constexpr float kWidth = 880.0f;
constexpr float kHeight = 72.0f;
constexpr float kPadding = 24.0f;
constexpr float kChoiceTop = 40.0f;
constexpr float kRowTop = 160.0f;

std::uint32_t PixelAt(const SDL_Surface& frame, float x, float y)
{
    const auto* row = static_cast<const std::uint8_t*>(frame.pixels) +
                      static_cast<std::ptrdiff_t>(y) * static_cast<std::ptrdiff_t>(frame.pitch);
    return *reinterpret_cast<const std::uint32_t*>(row + static_cast<std::ptrdiff_t>(x) * 4) & 0xFFFFFFu;
}

bool Near(std::uint32_t a, std::uint32_t b)
{
    const auto channel = [](std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFFu); };
    const int shifts[] = {16, 8, 0};
    return std::all_of(std::begin(shifts), std::end(shifts),
                       [&](int shift) { return std::abs(channel(a, shift) - channel(b, shift)) <= 8; });
}

class LabelledRows : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        unsetenv("PADUI_REDUCED_MOTION");
    }
    void TearDown() override
    {
        app.reset();
        ResetSearchPaths(FontSearchPaths);
    }

    // A choice row above a labelled row with a text field, the choice row focused.
    void Build(bool motion)
    {
        Settings.windowWidth = 960;
        Settings.windowHeight = 320;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark);
        app = std::make_unique<HeadlessApp>(HeadlessOptions{GetParam(), "labelled rows", motion});
        auto& screen = app->Root().Add<sdl::ScreenWidget>();
        choice = &screen.Add<sdl::ChoiceRowWidget>("Sound", std::vector<std::string>{"Off", "On"});
        row = &screen.Add<sdl::LabelledRowWidget>("Player name");
        for (sdl::Widget* each : {static_cast<sdl::Widget*>(choice), static_cast<sdl::Widget*>(row)}) {
            each->SetSize(sdl::Size{kWidth, kHeight});
        }
        choice->padding = kPadding;
        row->padding = kPadding;
        choice->SetPosition(sdl::Point{kLeft, kChoiceTop});
        row->SetPosition(sdl::Point{kLeft, kRowTop});
        row->fieldWidth = 400;
        field = &row->Add<sdl::TextFieldWidget>("Type your name");
        screen.FocusFirst();
        app->RunUntilIdle();
    }

    padui_test::CapturedStdout quiet;
    std::unique_ptr<HeadlessApp> app;
    sdl::ChoiceRowWidget* choice = nullptr;
    sdl::LabelledRowWidget* row = nullptr;
    sdl::TextFieldWidget* field = nullptr;
};

TEST_P(LabelledRows, LineUpWithTheChoiceRowsAndShowTheFocusOfTheirField)
{
    Build(false);
    ASSERT_TRUE(choice->focused);
    ASSERT_FALSE(row->cachedTextures.empty());
    ASSERT_FALSE(choice->cachedTextures.empty());
    const sdl::Point caption = row->cachedTextures.front().offset;
    const sdl::Point label = choice->cachedTextures.front().offset;  // the label comes first
    EXPECT_EQ(caption.x, label.x);
    EXPECT_EQ(caption.y, label.y) << "the same font, centred alike";
    const sdl::Rect box = field->GetAbsoluteRect();
    EXPECT_EQ(box.x + box.w, kLeft + kWidth - kPadding) << "where the value chips end";
    EXPECT_EQ(box.w, 400.0f);
    EXPECT_EQ(box.y, kRowTop + kPadding / 2);
    EXPECT_EQ(box.h, kHeight - kPadding) << "as tall as a chip";
    EXPECT_EQ(field->GetAccessibleName(), "Player name") << "named by its caption";

    const sdl::SurfaceHandle before = app->Capture();
    app->SendAction(Action::Down);
    app->RunUntilIdle();
    ASSERT_TRUE(field->focused) << "the focus goes to the field";
    EXPECT_EQ(&sdl::FocusLookOwner(*field), row);
    const sdl::SurfaceHandle after = app->Capture();
    ASSERT_TRUE(before && after);
    const auto& theme = Settings.theme;
    const float between = kLeft + kWidth - kPadding - 400.0f - 20.0f;  // between caption and field
    const float middle = kRowTop + kHeight / 2;
    EXPECT_FALSE(Near(PixelAt(*before, between, middle), theme.focusFillColor));
    EXPECT_TRUE(Near(PixelAt(*after, between, middle), theme.focusFillColor)) << "the whole row is filled";
    EXPECT_TRUE(Near(PixelAt(*after, between, kRowTop + 1), theme.focusOutlineColor)) << "the ring is the row's";
    EXPECT_FALSE(Near(PixelAt(*after, box.x + 1, box.y + box.h / 2), theme.focusOutlineColor))
        << "the field draws no ring of its own";

    app->SendAction(Action::Select);
    app->RunUntilIdle();
    EXPECT_TRUE(field->Editing()) << "actions reach the field";
    app->SendAction(Action::Up);
    app->RunUntilIdle();
    EXPECT_FALSE(field->Editing());
    EXPECT_TRUE(choice->focused) << "Up leaves the row, as from a choice row";
}

// The highlight keeps the rows' width all the way: half-way it is as wide as both rows, and
// it ends on the whole labelled row, not on the field.
TEST_P(LabelledRows, TheMovingHighlightSlidesToTheWholeRow)
{
    Build(true);
    app->SendAction(Action::Down);
    app->RunUntilIdle();
    app->AdvanceTime(75);
    EXPECT_GE(app->RunUntilIdle(), 1);
    const sdl::Rect halfWay = sdl::ShownFocusRect(*field);
    EXPECT_EQ(halfWay.x, kLeft);
    EXPECT_EQ(halfWay.w, kWidth);
    EXPECT_GT(halfWay.y, kChoiceTop);
    EXPECT_LT(halfWay.y, kRowTop);
    const sdl::SurfaceHandle frame = app->Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Near(PixelAt(*frame, kLeft + 100.0f, halfWay.y + halfWay.h / 2), Settings.theme.focusFillColor))
        << "the highlight on its way is row-wide, at the caption's side too";
    app->AdvanceTime(100);
    app->RunUntilIdle();
    const sdl::Rect arrived = sdl::ShownFocusRect(*field);
    EXPECT_EQ(arrived.y, kRowTop);
    EXPECT_EQ(arrived.w, kWidth);
}

// Too narrow for both: the caption shortens to half the row, the field takes what is left,
// and the two never meet.
TEST_P(LabelledRows, ANarrowRowShortensItsCaptionAndKeepsTheFieldApart)
{
    Build(false);
    row->SetCaption("A caption far too long for a row this narrow");
    row->SetSize(sdl::Size{360, kHeight});
    app->RunUntilIdle();
    ASSERT_FALSE(row->cachedTextures.empty());
    const float captionRight = kPadding + row->cachedTextures.front().texture->GetRect().w;
    EXPECT_LE(captionRight, kPadding + (360.0f - 2 * kPadding) / 2 + 1.0f);
    const sdl::Rect box = field->GetAbsoluteRect();
    EXPECT_GT(box.w, 0.0f);
    EXPECT_GE(box.x - kLeft, captionRight + kPadding - 1.0f);
    EXPECT_EQ(box.x + box.w, kLeft + 360.0f - kPadding);
    EXPECT_EQ(field->GetAccessibleName(), "A caption far too long for a row this narrow") << "the name follows";
}

INSTANTIATE_TEST_SUITE_P(Backends, LabelledRows, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
