// SPDX-License-Identifier: Zlib
// Covers in the TV look grow into their focused look with the sliding focus highlight: half-way
// through a move the new cover is between its size and the grown one (and the one left on its
// way back), at the end it is the picture reduced motion shows at once, and then no more
// frames come. The card's width is read from the window's pixels along the tile's middle row.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "motion/animation_clock.h"
#include "motion/cubic_bezier.h"
#include "resources/file_search.h"
#include "testing/golden.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/list_widget.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

using sdl::testing::HeadlessApp;
using sdl::testing::HeadlessOptions;

constexpr float kTile = 160.0f;
constexpr float kSpacing = 100.0f;  // more than two grown halves: the cards never touch
constexpr float kTop = 40.0f;
constexpr float kLeft = 80.0f;
// Larger than the TV look's own, so that every step of the growth shows in whole pixels.
constexpr float kScale = 1.5f;
constexpr std::uint32_t kCard = 0xF0C020;

class TileGrowth : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        unsetenv("PADUI_REDUCED_MOTION");
    }
    void TearDown() override { ResetSearchPaths(FontSearchPaths); }

    // Settings go back to their defaults when an application goes: each one is given them anew.
    static void UseTheme()
    {
        Settings.windowWidth = 1100;
        Settings.windowHeight = 240;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark);
        Settings.theme.focusScale = kScale;
        Settings.theme.cardColor = 0xFF000000u | kCard;
        Settings.theme.focusOutlineWidth = 0;  // no ring over the card's edges
    }

    // Four captionless tiles in a row on a screen, the second focused: the two that change stay
    // clear of the list's edges, where a grown card would be clipped.
    static void Build(HeadlessApp& app)
    {
        auto& screen = app.Root().Add<sdl::ScreenWidget>();
        auto& list = screen.Add<sdl::ListWidget>(sdl::Orientation::Horizontal);
        list.SetPosition(sdl::Point{kLeft, kTop});
        list.SetSize(sdl::Size{4 * kTile + 3 * kSpacing, kTile});
        list.spacing = kSpacing;
        for (int i = 0; i < 4; ++i) {
            list.Add<sdl::TileWidget>("", "").SetSize(sdl::Size{kTile, kTile});
        }
        screen.FocusFirst();
        list.SetCurrentIndex(1);
    }

    padui_test::CapturedStdout quiet;
};

// The width of the card around the middle of the tile at `index`, along its middle row: each
// pixel counts by how far it is from the backdrop (read left of the row) towards the card's
// colour, so an anti-aliased edge counts by its coverage.
float CardWidth(const SDL_Surface& frame, int index)
{
    const auto pixel = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(frame.pixels) + y * frame.pitch;
        return *reinterpret_cast<const std::uint32_t*>(row + x * 4) & 0xFFFFFFu;
    };
    const int y = static_cast<int>(kTop + kTile / 2);
    const std::uint32_t backdrop = pixel(2, y);
    const int middle = static_cast<int>(kLeft + index * (kTile + kSpacing) + kTile / 2);
    const int reach = static_cast<int>((kTile + kSpacing) / 2);
    double width = 0.0;
    for (int x = middle - reach; x < middle + reach; ++x) {
        double along = 0.0;
        double whole = 0.0;
        for (int shift : {16, 8, 0}) {
            const double b = static_cast<double>((backdrop >> shift) & 0xFFu);
            const double c = static_cast<double>((kCard >> shift) & 0xFFu);
            along += (static_cast<double>((pixel(x, y) >> shift) & 0xFFu) - b) * (c - b);
            whole += (c - b) * (c - b);
        }
        width += std::clamp(along / whole, 0.0, 1.0);
    }
    return static_cast<float>(width);
}

TEST_P(TileGrowth, FocusedCoverGrowsWithTheHighlightThenFramesStop)
{
    const float grown = kTile * kScale;
    // The standard curve is most of the way at half the time: so is the growth.
    const float halfWay = sdl::kStandardEasing.Ease(0.5f);
    sdl::SurfaceHandle arrived;
    {
        UseTheme();
        HeadlessApp app(HeadlessOptions{GetParam(), "tiles", true});
        Build(app);
        app.RunUntilIdle();
        const sdl::SurfaceHandle before = app.Capture();
        ASSERT_TRUE(before);
        EXPECT_NEAR(CardWidth(*before, 1), grown, 1.0f);
        EXPECT_NEAR(CardWidth(*before, 2), kTile, 1.0f);

        app.SendAction(sdl::Action::Right);
        app.RunUntilIdle();
        app.AdvanceTime(75);  // half of the 150 ms slide
        EXPECT_GE(app.RunUntilIdle(), 1);
        const sdl::SurfaceHandle middle = app.Capture();
        ASSERT_TRUE(middle);
        const float arriving = CardWidth(*middle, 2);
        const float leaving = CardWidth(*middle, 1);
        EXPECT_GT(arriving, kTile + 1.0f);
        EXPECT_LT(arriving, grown - 1.0f);
        EXPECT_NEAR(arriving, kTile + (grown - kTile) * halfWay, 1.0f);
        EXPECT_GT(leaving, kTile + 1.0f);
        EXPECT_NEAR(leaving, kTile + (grown - kTile) * (1.0f - halfWay), 1.0f);

        app.AdvanceTime(75);
        EXPECT_GE(app.RunUntilIdle(), 1);
        arrived = app.Capture();
        ASSERT_TRUE(arrived);
        EXPECT_NEAR(CardWidth(*arrived, 2), grown, 1.0f);
        EXPECT_NEAR(CardWidth(*arrived, 1), kTile, 1.0f);

        const std::uint64_t frames = sdl::AnimationClock::Instance().AnimationFrames();
        EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
        app.AdvanceTime(100);
        EXPECT_EQ(app.RunUntilIdle(), 0);
        EXPECT_EQ(sdl::AnimationClock::Instance().AnimationFrames(), frames);
    }
    // The end of the move is the picture reduced motion shows at once.
    UseTheme();
    HeadlessApp still(HeadlessOptions{GetParam(), "tiles"});
    Build(still);
    still.SendAction(sdl::Action::Right);
    still.RunUntilIdle();
    const sdl::SurfaceHandle atOnce = still.Capture();
    ASSERT_TRUE(atOnce);
    const sdl::testing::GoldenResult same = sdl::testing::CompareImages(*arrived, *atOnce);
    EXPECT_TRUE(same.matched) << same.message;
}

// Turning back half-way: each cover goes on from the size it shows, with no jump, and the one
// the focus is back on ends grown.
TEST_P(TileGrowth, TurningBackMidWayGoesOnFromTheSizesShown)
{
    UseTheme();
    HeadlessApp app(HeadlessOptions{GetParam(), "tiles", true});
    Build(app);
    app.RunUntilIdle();
    app.SendAction(sdl::Action::Right);
    app.RunUntilIdle();
    app.AdvanceTime(30);
    app.RunUntilIdle();
    const sdl::SurfaceHandle before = app.Capture();
    app.SendAction(sdl::Action::Left);
    app.RunUntilIdle();  // at the same time: the frame of the turn
    const sdl::SurfaceHandle turned = app.Capture();
    ASSERT_TRUE(before && turned);
    for (int index : {1, 2}) {
        const float shown = CardWidth(*before, index);
        EXPECT_GT(shown, kTile + 1.0f) << index;
        EXPECT_LT(shown, kTile * kScale - 1.0f) << index;
        EXPECT_NEAR(CardWidth(*turned, index), shown, 0.5f) << index;
    }
    app.AdvanceTime(150);
    app.RunUntilIdle();
    const sdl::SurfaceHandle back = app.Capture();
    ASSERT_TRUE(back);
    EXPECT_NEAR(CardWidth(*back, 1), kTile * kScale, 1.0f);
    EXPECT_NEAR(CardWidth(*back, 2), kTile, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Backends, TileGrowth, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
