// SPDX-License-Identifier: Zlib
// Tiles: a picture fitted above an optional caption, focusable; where the caption goes in each
// placement; and a grid of more covers than the image cache holds, in which moving the focus
// opens no file.

#include "widgets/tile_widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "resources/draw.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/grid_widget.h"
#include "widgets/screen_widget.h"

namespace {

using padui_test::RecordingRenderer;
using sdl::Action;

// The global search paths and the shared image cache outlive a test, so the fixture fills them
// before each one and empties them after. Covers are real files in a temporary folder, but their
// content is no picture: the size of each one comes from the recording renderer.
class TileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        ImageSearchPaths.push_back(dir.Path());
        // Every picture reports 200 x 100 whatever its file holds, and the positions and scales
        // expected below are worked out from that.
        renderer.fileTextureSize = sdl::Size{200, 100};
    }
    void TearDown() override
    {
        // TearDown runs before the members below are destroyed, so the cached textures go while
        // the renderer and the SDL session still exist.
        ClearImageTextureCache();
        ResetSearchPaths(FontSearchPaths);
        ResetSearchPaths(ImageSearchPaths);
    }
    // Writes the file anew on each call and returns the bare name, which is found only because
    // SetUp put the folder in ImageSearchPaths.
    std::string Cover(int index)
    {
        const std::string file = "cover" + std::to_string(index) + ".png";
        padui_test::WriteFile(dir.File(file), "decoded by no one");
        return file;
    }

    // Declared first so that it is destroyed last, after the renderer.
    padui_test::SdlSession session;
    padui_test::TempDir dir;
    RecordingRenderer renderer;
};

TEST_F(TileTest, PictureFitsAboveTheCaptionWhichIsCentredInItsStrip)
{
    // 136 x 136 at (10, 20); the default font (24 px) gives a 36 px caption strip.
    struct Row {
        const char* caption;
        float pictureY;  // 200 x 100 scaled by 0.68 to 136 x 68, centred in what is left
    };
    // With no caption the picture is 68 high in 136, so it starts at 20 + (136 - 68) / 2 = 54.
    // With one, the 36 px strip leaves 100, and it starts at 20 + (100 - 68) / 2 = 36.
    for (const Row row : {Row{"", 54.0f}, Row{"Game", 36.0f}}) {
        sdl::TileWidget tile(Cover(0), row.caption);
        tile.SetPosition(sdl::Point{10, 20});
        tile.SetSize(sdl::Size{136, 136});
        renderer.calls.clear();
        tile.Draw(renderer);
        // An empty caption must cost nothing: no text is made or drawn, and only the two picture
        // calls remain.
        std::vector<std::string> expected{"CreateTextureFromFile", "RenderTextureScaled"};
        if (*row.caption != '\0') {
            expected.insert(expected.end(), {"RenderTextToTexture", "DrawTexture"});
        }
        ASSERT_EQ(renderer.Ops(), expected) << row.caption;
        EXPECT_FLOAT_EQ(renderer.calls[1].rect.x, 10.0f) << row.caption;
        EXPECT_FLOAT_EQ(renderer.calls[1].rect.y, row.pictureY) << row.caption;
        // The recorder keeps the scale in the width field for this call, so 0.68 is the factor 136
        // / 200 and not a width in pixels.
        EXPECT_FLOAT_EQ(renderer.calls[1].rect.w, 0.68f) << row.caption;
        if (*row.caption != '\0') {
            EXPECT_EQ(renderer.calls[2].text, "Game");
            // Across: 10 + (136 - 40) / 2 = 58. Down: the strip starts at 20 + 100 = 120, and 120
            // + (36 - 20) / 2 = 128.
            EXPECT_FLOAT_EQ(renderer.calls[3].rect.x, 58.0f);   // 40 wide, centred
            EXPECT_FLOAT_EQ(renderer.calls[3].rect.y, 128.0f);  // 20 high, centred in the strip
        }
        // Both rows use the same cover. Without this the second would find it cached and the
        // expected CreateTextureFromFile would be absent.
        ClearImageTextureCache();
    }
}

TEST_F(TileTest, FocusedTileShowsItsPictureUnderTheRing)
{
    sdl::TileWidget tile(Cover(0), "Game");
    tile.SetSize(sdl::Size{136, 136});
    EXPECT_TRUE(tile.IsFocusable());
    tile.SetFocused(true);
    tile.Draw(renderer);
    const std::vector<std::string> ops = renderer.Ops();
    ASSERT_GE(ops.size(), 3u);
    EXPECT_EQ(ops[1], "RenderTextureScaled");
    // A focus fill would show up as FillRect; focus may add only the outline, which has to be the
    // last call so that it lies over picture and caption.
    EXPECT_EQ(renderer.Count("FillRect"), 0);
    EXPECT_EQ(ops.back(), "DrawRect");
    EXPECT_EQ(renderer.calls.back().color, Settings.theme.focusOutlineColor);
}

// 40 covers, 25 of them on screen: more than the image cache keeps.
TEST_F(TileTest, MovingInAGridOfFortyCoversOpensNoFile)
{
    // The data source below holds this vector by reference, so it is declared before the screen
    // and outlives the grid's use of it.
    std::vector<std::string> covers;
    for (int i = 0; i < 40; ++i) {
        covers.push_back(Cover(i));
    }
    sdl::ScreenWidget screen;
    screen.SetSize(sdl::Size{500, 500});
    auto& grid = screen.Add<sdl::GridWidget>(5);
    grid.SetSize(sdl::Size{500, 500});
    grid.itemSize = sdl::Size{100, 100};
    grid.SetDataSource(40, [&covers](std::int32_t index) {
        return std::make_unique<sdl::TileWidget>(covers[static_cast<size_t>(index)], "Game");
    });
    screen.FocusFirst();
    // The counter runs on across tests, so only differences from a starting value mean anything.
    const std::int64_t start = Draw::FilesOpened();
    screen.Draw(renderer);
    // Five columns of 100 px in 500 x 500 show five rows, hence 25 of the 40 covers.
    ASSERT_EQ(Draw::FilesOpened() - start, 25);
    // This makes the test meaningful: the cache cannot hold all the covers in sight, so a draw
    // that depended on it alone would have to open some files again.
    ASSERT_GT(25, ImageTextureCache.capacity);
    // From index 0 these moves lead to 1, 6, 11, 10 and 5, all within the five rows already drawn,
    // so no new cover scrolls into sight and a file opened here could only be a repeat.
    for (const Action move : {Action::Right, Action::Down, Action::Down, Action::Left, Action::Up}) {
        const std::int32_t before = grid.CurrentIndex();
        ASSERT_TRUE(screen.HandleAction(move));
        ASSERT_NE(grid.CurrentIndex(), before);
        const std::int64_t opened = Draw::FilesOpened();
        screen.Draw(renderer);
        EXPECT_EQ(Draw::FilesOpened(), opened) << "after move " << static_cast<int>(move);
    }
    EXPECT_TRUE(grid.ItemAt(grid.CurrentIndex())->focused);
}

// Each placement under the TV look, on a 200 x 200 tile at (10, 20): the card, the scrim, and
// where the caption (20 px high in the recording renderer) is drawn, in which colour.
TEST_F(TileTest, CaptionPlacementsUnderTheTvLook)
{
    const Theme saved = Settings.theme;
    Settings.theme = sdl::TvTheme(sdl::TvVariant::Light);
    const Theme& theme = Settings.theme;
    // With a scale of 1 the focused rows would expect the same geometry as the unfocused ones and
    // prove nothing about growth.
    ASSERT_GT(theme.focusScale, 1.0f);
    const float strip = static_cast<float>(theme.captionFont.height) * 1.5f;
    // The tile's foot is at 20 + 200, the strip ends there, and the 20 px text is centred in it. A
    // strip of 36 would give 184 + 8 = 192.
    const float inStrip = 20.0f + 200.0f - strip + (strip - 20.0f) / 2.0f;
    const float grow = theme.focusScale - 1.0f;
    // A card grows about its centre, so half of the added height goes below. With a strip of 36
    // and a scale of 1.1 that is 164 * 0.1 / 2 = 8.2 px.
    const float belowGrowth = (200.0f - strip) * grow / 2.0f;  // how far a grown card's foot moves down
    struct Row {
        const char* name;
        sdl::CaptionPlacement placement;
        bool focused;
        float cardHeight;  // unfocused
        bool scrim;
        bool caption;
        float captionY;
        sdl::Color captionColor;
    };
    // A caption over the card keeps its place when the card grows, while one below it moves down
    // with the card's foot. Where no caption is expected, the zeros for its position and colour
    // are never compared.
    const Row rows[] = {
        {"over", sdl::CaptionPlacement::Over, false, 200.0f, true, true, inStrip, theme.captionFont.color},
        {"over focused", sdl::CaptionPlacement::Over, true, 200.0f, true, true, inStrip, theme.captionFont.color},
        {"below", sdl::CaptionPlacement::Below, false, 200.0f - strip, false, true, inStrip, theme.defaultFont.color},
        {"below focused", sdl::CaptionPlacement::Below, true, 200.0f - strip, false, true, inStrip + belowGrowth,
         theme.defaultFont.color},
        {"on focus, unfocused", sdl::CaptionPlacement::OnFocus, false, 200.0f, false, false, 0.0f, 0},
        {"on focus, focused", sdl::CaptionPlacement::OnFocus, true, 200.0f, true, true, inStrip,
         theme.captionFont.color},
        {"none", sdl::CaptionPlacement::None, true, 200.0f, false, false, 0.0f, 0},
    };
    for (const Row& row : rows) {
        sdl::TileWidget tile(Cover(0), "Game");
        tile.SetPosition(sdl::Point{10, 20});
        tile.SetSize(sdl::Size{200, 200});
        tile.SetCaptionPlacement(row.placement);
        EXPECT_EQ(tile.GetCaptionPlacement(), row.placement) << row.name;
        EXPECT_EQ(tile.GetAccessibleName(), "Game") << row.name;  // said in every placement
        tile.SetFocused(row.focused);
        renderer.calls.clear();
        tile.Draw(renderer);
        const std::vector<padui_test::Call> shapes = renderer.CallsOf("FillRoundedRect");
        ASSERT_FALSE(shapes.empty()) << row.name;
        // The card has to be the first rounded shape, since the scrim is drawn over it.
        const sdl::Rect card = shapes.front().rect;
        EXPECT_EQ(shapes.front().color, theme.cardColor) << row.name;
        const float scale = row.focused ? theme.focusScale : 1.0f;
        EXPECT_FLOAT_EQ(card.w, 200.0f * scale) << row.name;
        EXPECT_FLOAT_EQ(card.h, row.cardHeight * scale) << row.name;
        // The other half of the growth goes above: a 200 px card at a scale of 1.1 would start 10
        // px higher.
        EXPECT_FLOAT_EQ(card.y, 20.0f - (row.focused ? row.cardHeight * grow / 2.0f : 0.0f)) << row.name;
        // The scrim is recognised by its colour alone, so the theme's scrim and card colours must
        // differ for the rows that expect none to pass.
        const bool scrim = std::any_of(shapes.begin(), shapes.end(),
                                       [&](const padui_test::Call& call) { return call.color == theme.scrimColor; });
        EXPECT_EQ(scrim, row.scrim) << row.name;
        const std::vector<padui_test::Call> texts = renderer.CallsOf("DrawTexture");
        ASSERT_EQ(texts.size(), row.caption ? 1u : 0u) << row.name;
        if (row.caption) {
            EXPECT_FLOAT_EQ(texts[0].rect.y, row.captionY) << row.name;
            const std::vector<padui_test::Call> made = renderer.CallsOf("RenderTextToTexture");
            ASSERT_EQ(made.size(), 1u) << row.name;
            // Only the low 24 bits are compared; whatever the colour carries above them does not
            // count.
            EXPECT_EQ(made[0].color & 0xFFFFFFu, row.captionColor & 0xFFFFFFu) << row.name;
        }
        ClearImageTextureCache();
    }
    Settings.theme = saved;
}

// Without the TV look the caption keeps its strip under the picture (Below as Over); None gives
// the picture the whole tile and OnFocus keeps the strip free while the tile is not focused.
TEST_F(TileTest, CaptionPlacementsInThePlainLook)
{
    struct Row {
        const char* name;
        sdl::CaptionPlacement placement;
        bool focused;
        float pictureY;  // as in the first test: 54 without a strip, 36 with one
        bool caption;
    };
    // OnFocus gives 36 in both states, so the picture does not jump when the focus arrives and the
    // caption appears. Only None gives the strip's 36 px back to the picture, which then starts at
    // 54.
    const Row rows[] = {
        {"over", sdl::CaptionPlacement::Over, false, 36.0f, true},
        {"below", sdl::CaptionPlacement::Below, false, 36.0f, true},
        {"on focus, unfocused", sdl::CaptionPlacement::OnFocus, false, 36.0f, false},
        {"on focus, focused", sdl::CaptionPlacement::OnFocus, true, 36.0f, true},
        {"none", sdl::CaptionPlacement::None, true, 54.0f, false},
    };
    for (const Row& row : rows) {
        sdl::TileWidget tile(Cover(0), "Game");
        tile.SetPosition(sdl::Point{10, 20});
        tile.SetSize(sdl::Size{136, 136});
        tile.SetCaptionPlacement(row.placement);
        tile.SetFocused(row.focused);
        renderer.calls.clear();
        tile.Draw(renderer);
        const std::vector<padui_test::Call> pictures = renderer.CallsOf("RenderTextureScaled");
        ASSERT_EQ(pictures.size(), 1u) << row.name;
        EXPECT_FLOAT_EQ(pictures[0].rect.y, row.pictureY) << row.name;
        const std::vector<padui_test::Call> texts = renderer.CallsOf("DrawTexture");
        ASSERT_EQ(texts.size(), row.caption ? 1u : 0u) << row.name;
        if (row.caption) {
            // The same 128 as in the first test for every row with a caption: focus does not move
            // the text in this look.
            EXPECT_FLOAT_EQ(texts[0].rect.y, 128.0f) << row.name;
        }
        ClearImageTextureCache();
    }
}

// A grid's placement reaches the tiles it has and those its data source makes later; a
// view's own children added after it get it too.
TEST_F(TileTest, GridsGiveTheirTilesTheirCaptionPlacement)
{
    sdl::GridWidget grid(4);
    grid.SetSize(sdl::Size{400, 200});
    grid.itemSize = sdl::Size{100, 100};
    grid.SetDataSource(
        100, [this](std::int32_t index) { return std::make_unique<sdl::TileWidget>(Cover(0), std::to_string(index)); });
    // The tiles are made here, and ItemAt(0) is dereferenced below without a null check, so this
    // has to come first.
    grid.PrepareForFrame();
    // With no placement set on the grid, a tile keeps its own default, Over.
    EXPECT_FALSE(grid.TileCaptions().has_value());
    EXPECT_EQ(dynamic_cast<sdl::TileWidget*>(grid.ItemAt(0))->GetCaptionPlacement(), sdl::CaptionPlacement::Over);
    grid.SetTileCaptions(sdl::CaptionPlacement::Below);
    // Checked without another PrepareForFrame: the setter itself has to reach tiles that already
    // exist.
    EXPECT_EQ(dynamic_cast<sdl::TileWidget*>(grid.ItemAt(0))->GetCaptionPlacement(), sdl::CaptionPlacement::Below);
    // Four columns and two rows are in sight, so item 99, in row 24 counted from 0, is far outside
    // the first view.
    grid.SetCurrentIndex(99);  // far away: made now
    grid.PrepareForFrame();
    EXPECT_EQ(dynamic_cast<sdl::TileWidget*>(grid.ItemAt(99))->GetCaptionPlacement(), sdl::CaptionPlacement::Below);

    sdl::GridWidget own(2);
    own.SetSize(sdl::Size{200, 200});
    own.SetTileCaptions(sdl::CaptionPlacement::None);
    auto& added = own.Add<sdl::TileWidget>(Cover(0), "Later");
    // The check comes after the frame is prepared, so it holds whether the placement is handed
    // over by Add or by this call.
    own.PrepareForFrame();
    EXPECT_EQ(added.GetCaptionPlacement(), sdl::CaptionPlacement::None);
}

}  // namespace
