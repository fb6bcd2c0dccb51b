// SPDX-License-Identifier: Zlib
// Tiles: a picture fitted above an optional caption, focusable; and a grid of more covers than
// the image cache holds, in which moving the focus opens no file.

#include "widgets/tile_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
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

// Checks what TileWidget draws and how a grid of tiles uses the image cache. Each test writes
// cover files into a temporary directory that SetUp puts on the image search path, builds tiles
// from the bare file names and reads the calls noted by the recording renderer, which gives each
// file texture a size of 200 x 100. The search paths and the image cache are global, so TearDown
// puts them back before the next test.
class TileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        ImageSearchPaths.push_back(dir.Path());
        renderer.fileTextureSize = sdl::Size{200, 100};
    }
    void TearDown() override
    {
        // The cache outlives the fixture, so it is emptied here, while the renderer and the SDL
        // session still exist.
        ClearImageTextureCache();
        ResetSearchPaths(FontSearchPaths);
        ResetSearchPaths(ImageSearchPaths);
    }
    // Returns the bare name, not the path, so a tile finds the file only through ImageSearchPaths.
    std::string Cover(int index)
    {
        const std::string file = "cover" + std::to_string(index) + ".png";
        padui_test::WriteFile(dir.File(file), "decoded by no one");
        return file;
    }

    // Members are destroyed in reverse order, so the session, declared first, goes last.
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
    for (const Row row : {Row{"", 54.0f}, Row{"Game", 36.0f}}) {
        sdl::TileWidget tile(Cover(0), row.caption);
        tile.SetPosition(sdl::Point{10, 20});
        tile.SetSize(sdl::Size{136, 136});
        // The indexes below count from this draw, so calls left from the previous row must go.
        renderer.calls.clear();
        tile.Draw(renderer);
        std::vector<std::string> expected{"CreateTextureFromFile", "RenderTextureScaled"};
        if (*row.caption != '\0') {
            expected.insert(expected.end(), {"RenderTextToTexture", "DrawTexture"});
        }
        // This has to be fatal, because the lines below index the recorded calls.
        ASSERT_EQ(renderer.Ops(), expected) << row.caption;
        EXPECT_FLOAT_EQ(renderer.calls[1].rect.x, 10.0f) << row.caption;
        EXPECT_FLOAT_EQ(renderer.calls[1].rect.y, row.pictureY) << row.caption;
        EXPECT_FLOAT_EQ(renderer.calls[1].rect.w, 0.68f) << row.caption;
        if (*row.caption != '\0') {
            EXPECT_EQ(renderer.calls[2].text, "Game");
            EXPECT_FLOAT_EQ(renderer.calls[3].rect.x, 58.0f);   // 40 wide, centred
            EXPECT_FLOAT_EQ(renderer.calls[3].rect.y, 128.0f);  // 20 high, centred in the strip
        }
        // Both rows use cover0.png; with it still cached, the second row would record no
        // CreateTextureFromFile.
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
    EXPECT_EQ(renderer.Count("FillRect"), 0);
    EXPECT_EQ(ops.back(), "DrawRect");
    EXPECT_EQ(renderer.calls.back().color, Settings.theme.focusOutlineColor);
}

// 40 covers, 25 of them on screen: more than the image cache keeps.
TEST_F(TileTest, MovingInAGridOfFortyCoversOpensNoFile)
{
    // The data source captures this vector by reference, so it is declared before the screen and
    // outlives the grid.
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
    const std::int64_t start = Draw::FilesOpened();
    screen.Draw(renderer);
    ASSERT_EQ(Draw::FilesOpened() - start, 25);
    // If the cache could hold all 25 covers, the moves below would open no file whatever the grid
    // did.
    ASSERT_GT(25, ImageTextureCache.capacity);
    // With five items to a row and the focus starting on item 0, the path is 1, 6, 11, 10, 5,
    // which stays among the 25 covers already drawn.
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

}  // namespace
