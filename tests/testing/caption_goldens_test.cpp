// SPDX-License-Identifier: Zlib
// Pictures of a small grid of covers in the TV look at the 1080p scale, in each caption
// placement (the second cover focused, so that each shows both looks), and of the details
// panel over it. Both back ends match the same goldens.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "resources/file_search.h"
#include "testing/golden.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/box_widget.h"
#include "widgets/details_panel_widget.h"
#include "widgets/grid_widget.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

// Builds a scene in a headless application on the back end named by the test parameter, moves the
// focus one step right, lets the loop go idle and compares the screen with a stored picture. The
// fixture first writes the cover files and fills the global settings, and both tests share its
// grid builder. Settings come before the application, and the grid is built after the theme is set
// because its cell height is worked out from the caption font.
constexpr int kCovers = 8;
constexpr float kArtWidth = 256.0f;
constexpr float kArtHeight = 144.0f;
constexpr float kSpacing = 48.0f;

// One row of the placement test; the name becomes part of the golden's file name, so "below" is
// compared with tile-captions-below-1080p.png.
struct Placement {
    const char* name;  // the golden's
    sdl::CaptionPlacement placement;
};

class CaptionGoldens : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 1260;
        Settings.windowHeight = 520;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, 1.0f);
        // Each stream is a temporary, closed at the end of its statement, so the covers are
        // complete on disk before a test makes its application.
        for (int i = 0; i < kCovers; ++i) {
            std::ofstream(Cover(i)) << CoverSvg(i);
        }
    }
    void TearDown() override { ResetSearchPaths(FontSearchPaths); }

    std::string Cover(int index) const { return dir.File("cover" + std::to_string(index) + ".svg"); }
    // A colour round the wheel and a sun, as the menu example's covers.
    static std::string CoverSvg(int index)
    {
        static const char* const kColours[] = {"#7a3b8f", "#2f6db5", "#2e8b57", "#b5651d",
                                               "#a83240", "#3b8f8a", "#5a5fb0", "#8f7a3b"};
        // The centre moves 22 px per cover, from x = 50 to 204 for the eighth; with a radius of 26
        // the circle ends at 230, inside the 256 px picture. Each cover thus differs in both
        // colour and circle position, so swapped covers change the golden.
        return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='256' height='144'>") +
               "<rect width='256' height='144' fill='" + kColours[index % 8] + "'/><circle cx='" +
               std::to_string(50 + index * 22) + "' cy='56' r='26' fill='#ffc832'/></svg>";
    }
    // A grid of two rows of four covers at (`left`, `top`), the second cover focused.
    sdl::GridWidget& AddGrid(sdl::Container& parent, sdl::CaptionPlacement placement, float left, float top)
    {
        auto& grid = parent.Add<sdl::GridWidget>(4);
        const float strip = static_cast<float>(Settings.theme.captionFont.height) * 1.5f;
        // Only captions below the art make the cell taller, by one and a half caption font
        // heights; the other placements keep the cell at the 144 px of the art.
        const float cell = kArtHeight + (placement == sdl::CaptionPlacement::Below ? strip : 0.0f);
        grid.itemSize = sdl::Size{kArtWidth, cell};
        grid.spacing = kSpacing;
        grid.SetPosition(sdl::Point{left, top});
        // Exactly four columns and two rows with the gaps between them: 4 x 256 + 3 x 48 = 1168 px
        // wide. From a left edge of 48 the grid ends at 1216, inside the 1260 px window.
        grid.SetSize(sdl::Size{4 * kArtWidth + 3 * kSpacing, 2 * cell + kSpacing});
        grid.SetTileCaptions(placement);
        // The callback keeps `this` for the cover paths; the fixture outlives the application,
        // which is local to each test body.
        grid.SetDataSource(kCovers, [this](std::int32_t index) {
            return std::make_unique<sdl::TileWidget>(Cover(index), "Game " + std::to_string(index + 1));
        });
        return grid;
    }

    padui_test::TempDir dir;
    padui_test::CapturedStdout quiet;
};

TEST_P(CaptionGoldens, EachPlacementOfASmallGrid)
{
    for (const Placement row :
         {Placement{"over", sdl::CaptionPlacement::Over}, Placement{"below", sdl::CaptionPlacement::Below},
          Placement{"on-focus", sdl::CaptionPlacement::OnFocus}, Placement{"none", sdl::CaptionPlacement::None}}) {
        // The last application put the settings back.
        Settings.windowWidth = 1260;
        Settings.windowHeight = 520;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, 1.0f);
        sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{GetParam(), "captions"});
        auto& screen = app.Root().Add<sdl::ScreenWidget>();
        auto& grid = AddGrid(screen, row.placement, 48.0f, 48.0f);
        screen.FocusFirst();
        app.SendAction(sdl::Action::Right);
        app.RunUntilIdle();
        // Checks the focus before the picture, so a move that failed isn't reported as a drawing
        // difference. This check ends the whole test, while a golden that doesn't match lets the
        // remaining placements run.
        ASSERT_EQ(grid.CurrentIndex(), 1) << row.name;
        EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(
            app, std::string(PADUI_GOLDEN_DIR) + "/tile-captions-" + row.name + "-1080p.png"))
            << row.name;
    }
}

TEST_P(CaptionGoldens, DetailsPanelOverTheGrid)
{
    // Replaces the 520 px of SetUp, before the application is made, to fit the panel above the
    // grid. The grid starts at 340, and its art and gap take 336 px, which leaves 84 px for the
    // two caption strips.
    Settings.windowHeight = 760;
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{GetParam(), "details"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& panel = screen.Add<sdl::DetailsPanelWidget>();
    panel.SetPosition(sdl::Point{0, 0});
    panel.SetSize(sdl::Size{1260, 300});
    panel.insets = Insets{48, 32, 48, 16};
    panel.lineSpacing = 8.0f;
    auto& grid = AddGrid(screen, sdl::CaptionPlacement::Below, 48.0f, 340.0f);
    // The details are made from the index the grid reports, so the panel's title and picture
    // belong to the same cover.
    panel.Follow(grid, [this](std::int32_t index) {
        return sdl::ItemDetails{"Game " + std::to_string(index + 1), "2019 · Puzzle · 2 players",
                                "Slide the tiles until the picture is whole again. Each level adds a row, a "
                                "column and a tile that turns, and the last ones are dark until you light "
                                "them; a second player races you on the same board.",
                                Cover(index)};
    });
    screen.FocusFirst();
    app.SendAction(sdl::Action::Right);
    app.RunUntilIdle();
    // Index 1 gives "Game 2", which shows that the panel followed the move to the second cover
    // before its picture is compared.
    ASSERT_EQ(panel.Shown().title, "Game 2");
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, std::string(PADUI_GOLDEN_DIR) + "/details-panel-1080p.png"));
}

// Each test runs once per back end, and the golden names leave the back end out, so a golden
// changed for one must still match the other.
INSTANTIATE_TEST_SUITE_P(Backends, CaptionGoldens, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
