// SPDX-License-Identifier: Zlib
// Image widgets that load in the background, drawn through each real back end: the
// placeholder until the picture arrives, the picture scaled down to its place, bad files
// logged, and loads cancelled for items scrolled away and for widgets that go.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "events/action.h"
#include "events/event_manager.h"
#include "events/loop_services.h"
#include "render/itexture.h"
#include "resources/draw.h"
#include "resources/file_search.h"
#include "resources/image_loader.h"
#include "resources/image_texture_cache.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"
#include "widgets/grid_widget.h"
#include "widgets/image_widget.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

using padui_test::BackendFixture;
using padui_test::CapturedStdout;
using padui_test::ReadPixel;

constexpr std::uint32_t kPlaceholderFill = 0x00FF00;

class BackgroundImage : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        // 400 x 200: red left half, blue right half.
        padui_test::WriteSplitPng(dir.File("split.png"), 400, 200, 0xFF0000, 0x0000FF);
        ImageSearchPaths.push_back(dir.Path());
        sdl::redrawRequested = false;
    }
    void TearDown() override
    {
        ClearImageTextureCache();
        ResetSearchPaths(ImageSearchPaths);
        sdl::redrawRequested = false;
    }
    // Runs the loop's passes until no background load is on its way; true when the last pass
    // asked for a frame.
    static bool Settle()
    {
        bool frameQueued = false;
        SDL_Event event;
        while (sdl::ImageLoader::Shared().Pending() > 0) {
            if (sdl::WaitForEvent(event) == 1 && event.type == sdl::RedrawEvent) {
                frameQueued = true;
            }
        }
        // The frame the last result asked for may wait behind other events.
        while (sdl::PollForEvent(event) == 1) {
            frameQueued = frameQueued || event.type == sdl::RedrawEvent;
        }
        return frameQueued;
    }
    static void Prepare(sdl::ImageWidget& widget, const std::string& image)
    {
        widget.imageName = image;
        widget.SetMode("scaled");
        widget.loadsInBackground = true;
        widget.placeholderColor = kPlaceholderFill;
        widget.SetPosition(sdl::Point{100, 50});
        widget.SetSize(sdl::Size{80, 80});  // the picture at 80 x 40, centred: y 70..109
    }
    padui_test::TempDir dir;
};

TEST_P(BackgroundImage, PlaceholderFirstThenThePictureScaledDownToItsPlace)
{
    BackendFixture fixture(GetParam(), 200, 150);
    sdl::ImageWidget widget;
    Prepare(widget, "split.png");
    const std::int64_t opened = Draw::FilesOpened();
    fixture.Renderer().Clear();
    widget.Draw(fixture.Renderer());
    EXPECT_TRUE(widget.IsLoading());
    EXPECT_EQ(ReadPixel(101, 51), kPlaceholderFill);
    EXPECT_EQ(ReadPixel(178, 128), kPlaceholderFill);
    EXPECT_TRUE(ImageTextureCache.textures.empty());
    widget.Draw(fixture.Renderer());  // a frame before it arrives starts no second load
    EXPECT_EQ(sdl::ImageLoader::Shared().Pending(), 1u);

    EXPECT_TRUE(Settle());  // its arrival queued a frame
    EXPECT_FALSE(widget.IsLoading());
    fixture.Renderer().Clear();
    widget.Draw(fixture.Renderer());
    EXPECT_TRUE(padui_test::Near(ReadPixel(101, 71), 0xFF0000));
    EXPECT_TRUE(padui_test::Near(ReadPixel(178, 108), 0x0000FF));
    EXPECT_EQ(ReadPixel(140, 60), 0u);
    ASSERT_EQ(ImageTextureCache.textures.size(), 1u);
    const sdl::Rect made = ImageTextureCache.textures.begin()->second->GetRect();
    EXPECT_EQ(made.w, 80.0f);  // not 400 x 200
    EXPECT_EQ(made.h, 40.0f);
    EXPECT_EQ(Draw::FilesOpened() - opened, 1);

    // A plain widget of the same file still loads it on the frame, at its own size.
    sdl::ImageWidget plain;
    plain.imageName = "split.png";
    plain.SetMode("scaled");
    plain.SetSize(sdl::Size{80, 80});
    plain.Draw(fixture.Renderer());
    EXPECT_EQ(ImageTextureCache.textures.at("split.png")->GetRect().w, 400.0f);
}

TEST_P(BackgroundImage, BadFilesAreLoggedAndKeepThePlaceholder)
{
    BackendFixture fixture(GetParam(), 200, 150);
    padui_test::WriteFile(dir.File("corrupt.png"), std::string("\x89PNG\r\n\x1a\n garbage", 17));
    padui_test::WriteFile(dir.File("empty.png"), "");
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("folder.png")));
    padui_test::WriteSolidPng(dir.File("wait.png"), 10, 10, 0xFFFF00);
    struct Row {
        const char* image;
        std::string logged;
        bool givenPlaceholder;
    };
    const std::vector<Row> rows{
        {"corrupt.png", "ImageWidget: could not load image=" + dir.File("corrupt.png") + ", error=", false},
        {"empty.png", "ImageWidget: could not load image=" + dir.File("empty.png") + ", error=", true},
        {"missing.png", "Draw::LoadTexture: could not find image=missing.png\n", false},
        {"folder.png", "Draw::LoadTexture: could not find image=folder.png\n", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.image);
        sdl::ImageWidget widget;
        Prepare(widget, row.image);
        if (row.givenPlaceholder) {
            widget.placeholderImage = "wait.png";
        }
        const std::uint32_t expected = row.givenPlaceholder ? 0xFFFF00 : kPlaceholderFill;
        CapturedStdout out;
        widget.Draw(fixture.Renderer());
        Settle();
        fixture.Renderer().Clear();
        widget.Draw(fixture.Renderer());
        widget.Draw(fixture.Renderer());  // a failed file is not tried on every frame
        const std::string text = out.Text();
        const std::size_t at = text.find(row.logged);
        EXPECT_NE(at, std::string::npos) << text;
        EXPECT_EQ(text.find(row.logged, at + 1), std::string::npos) << text;
        EXPECT_EQ(ReadPixel(140, 90), expected);
        EXPECT_FALSE(widget.IsLoading());
    }
}

TEST_P(BackgroundImage, LoadsForItemsScrolledAwayOrGoneAreCancelled)
{
    BackendFixture fixture(GetParam(), 500, 200);
    std::vector<std::string> covers;
    for (int i = 0; i < 40; ++i) {
        covers.push_back("cover" + std::to_string(i) + ".png");
        padui_test::WriteSolidPng(dir.File(covers.back()), 30, 30, 0x102030u * static_cast<std::uint32_t>(i % 7));
    }
    sdl::ScreenWidget screen;
    screen.SetSize(sdl::Size{500, 200});
    auto& grid = screen.Add<sdl::GridWidget>(5);
    grid.SetSize(sdl::Size{500, 200});
    grid.itemSize = sdl::Size{100, 100};
    grid.SetDataSource(40, [&covers](std::int32_t index) {
        auto tile = std::make_unique<sdl::TileWidget>(covers[static_cast<size_t>(index)]);
        tile->loadsInBackground = true;
        return tile;
    });
    screen.FocusFirst();
    sdl::ImageLoader& loader = sdl::ImageLoader::Shared();
    screen.Draw(fixture.Renderer());
    EXPECT_EQ(loader.Pending(), 10u);  // two rows of five in sight

    grid.SetCurrentIndex(39);  // the last two rows: the first ten go out of sight
    screen.Draw(fixture.Renderer());
    EXPECT_EQ(loader.Pending(), 10u);
    for (std::int32_t index = 0; index < 10; ++index) {
        const auto* tile = static_cast<const sdl::TileWidget*>(grid.ItemAt(index));
        EXPECT_TRUE(tile == nullptr || !tile->IsLoading()) << index;
    }
    EXPECT_TRUE(Settle());
    for (std::int32_t index = 30; index < 40; ++index) {
        EXPECT_FALSE(static_cast<const sdl::TileWidget*>(grid.ItemAt(index))->IsLoading()) << index;
    }
    screen.Draw(fixture.Renderer());
    EXPECT_EQ(ImageTextureCache.textures.size(), 10u);

    // A widget that goes takes its load with it; what was on its way is dropped unseen.
    auto going = std::make_unique<sdl::ImageWidget>();
    Prepare(*going, "split.png");
    going->Draw(fixture.Renderer());
    EXPECT_EQ(loader.Pending(), 1u);
    going.reset();
    EXPECT_EQ(loader.Pending(), 0u);
    sdl::ImageWidget staying;
    Prepare(staying, "split.png");
    staying.Draw(fixture.Renderer());
    EXPECT_TRUE(Settle());
    staying.Draw(fixture.Renderer());
    EXPECT_EQ(ImageTextureCache.textures.size(), 11u);
}

TEST_P(BackgroundImage, TheNextPageInTheDirectionOfTravelLoadsAhead)
{
    BackendFixture fixture(GetParam(), 500, 200);
    std::vector<std::string> covers;
    for (int i = 0; i < 30; ++i) {
        covers.push_back("cover" + std::to_string(i) + ".png");
        padui_test::WriteSolidPng(dir.File(covers.back()), 30, 30, 0x00FFFF);
    }
    sdl::ScreenWidget screen;
    screen.SetSize(sdl::Size{500, 200});
    auto& grid = screen.Add<sdl::GridWidget>(5);
    grid.SetSize(sdl::Size{500, 200});
    grid.itemSize = sdl::Size{100, 100};
    grid.loadAhead = 10;  // two rows of five: a page
    grid.SetDataSource(30, [&covers](std::int32_t index) {
        auto tile = std::make_unique<sdl::TileWidget>(covers[static_cast<size_t>(index)]);
        tile->loadsInBackground = true;
        tile->placeholderColor = kPlaceholderFill;
        return tile;
    });
    screen.FocusFirst();
    const auto loading = [&grid](std::int32_t from, std::int32_t to) {
        std::int32_t count = 0;
        for (std::int32_t index = from; index <= to; ++index) {
            const auto* tile = static_cast<const sdl::TileWidget*>(grid.ItemAt(index));
            count += tile != nullptr && tile->IsLoading() ? 1 : 0;
        }
        return count;
    };
    screen.Draw(fixture.Renderer());
    EXPECT_EQ(loading(10, 29), 0);                        // no move yet, no direction
    ASSERT_TRUE(screen.HandleAction(sdl::Action::Down));  // to the second row, still in sight
    EXPECT_EQ(loading(10, 19), 10);
    EXPECT_EQ(loading(20, 29), 0);
    Settle();

    // Two rows further down, the page loaded ahead shows at once.
    ASSERT_TRUE(screen.HandleAction(sdl::Action::Down));
    ASSERT_TRUE(screen.HandleAction(sdl::Action::Down));
    ASSERT_EQ(grid.CurrentIndex(), 15);
    const std::int64_t opened = Draw::FilesOpened();
    fixture.Renderer().Clear();
    screen.Draw(fixture.Renderer());
    EXPECT_EQ(Draw::FilesOpened() - opened, 0);  // the page after it was asked for on the moves
    EXPECT_EQ(loading(20, 29), 10);
    EXPECT_EQ(ReadPixel(50, 50), 0x00FFFFu);
    EXPECT_EQ(ReadPixel(450, 150), 0x00FFFFu);

    // Turning back loads the page above ahead (its textures gone with the cache's).
    Settle();
    ClearImageTextureCache();
    ASSERT_TRUE(screen.HandleAction(sdl::Action::Up));
    ASSERT_EQ(grid.CurrentIndex(), 10);
    EXPECT_EQ(loading(0, 9), 10);
    EXPECT_EQ(loading(20, 29), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, BackgroundImage, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
