// SPDX-License-Identifier: Zlib
// Image widgets that load in the background, drawn through each real back end: the
// placeholder until the picture arrives, the picture scaled down to its place, bad files
// logged, and loads cancelled for items scrolled away and for widgets that go.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "events/action.h"
#include "events/event_manager.h"
#include "events/loop_services.h"
#include "motion/motion_settings.h"
#include "render/itexture.h"
#include "render/offset_renderer.h"
#include "resources/draw.h"
#include "resources/file_search.h"
#include "resources/image_loader.h"
#include "resources/image_texture_cache.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"
#include "widgets/grid_widget.h"
#include "widgets/image_widget.h"
#include "widgets/prepare_frame.h"
#include "widgets/screen_stack.h"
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
    // A picture of 100000 x 100000 by its header: refused before anything is allocated for it.
    padui_test::WriteFile(dir.File("huge.png"),
                          std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29));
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
        {"huge.png",
         "ImageWidget: could not load image=" + dir.File("huge.png") +
             ", error=the declared size 100000 x 100000 is too large (at most 16384 a side and 67108864 pixels)\n",
         false},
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

TEST_P(BackgroundImage, APictureArrivingWhileItsViewGlidesShows)
{
    // A gliding list or a sliding screen draws its items through a moved renderer: the picture
    // that arrives then is made a texture through it too.
    BackendFixture fixture(GetParam(), 200, 150);
    sdl::ImageWidget widget;
    Prepare(widget, "split.png");
    sdl::OffsetRenderer gliding(fixture.Renderer(), sdl::Point{-20, 0});
    widget.Draw(gliding);
    Settle();
    fixture.Renderer().Clear();
    widget.Draw(gliding);
    EXPECT_TRUE(padui_test::Near(ReadPixel(81, 71), 0xFF0000));
    EXPECT_TRUE(padui_test::Near(ReadPixel(158, 108), 0x0000FF));
    EXPECT_EQ(ImageTextureCache.textures.size(), 1u);
}

// A grid of 40 covers of 30 x 30 (3600 bytes each) in a view two rows of five high, with the
// items made far around it and a budget of `budgetCovers` covers.
class CoverGrid {
public:
    CoverGrid(padui_test::TempDir& dir, std::size_t budgetCovers)
    {
        for (int i = 0; i < kCount; ++i) {
            covers.push_back("cover" + std::to_string(i) + ".png");
            padui_test::WriteSolidPng(dir.File(covers.back()), 30, 30, 0xFF00FF);
        }
        screen.SetSize(sdl::Size{500, 200});
        grid = &screen.Add<sdl::GridWidget>(5);
        grid->SetSize(sdl::Size{500, 200});
        grid->itemSize = sdl::Size{100, 100};
        grid->itemsKeptAround = 20;
        grid->textureBudgetBytes = budgetCovers * kCoverBytes;
        grid->SetDataSource(kCount, [this](std::int32_t index) {
            auto tile = std::make_unique<sdl::TileWidget>(covers[static_cast<size_t>(index)]);
            tile->loadsInBackground = true;
            return tile;
        });
        screen.FocusFirst();
    }
    std::size_t Held(std::int32_t index) const
    {
        const sdl::Widget* item = grid->ItemAt(index);
        return item == nullptr ? 0 : item->HeldTextureBytes();
    }

    static constexpr int kCount = 40;
    static constexpr std::size_t kCoverBytes = 30 * 30 * 4;
    std::vector<std::string> covers;
    sdl::ScreenWidget screen;
    sdl::GridWidget* grid = nullptr;
};

TEST_P(BackgroundImage, TheTextureBudgetLetsTheFarthestItemsGoFirstAndNeverThoseInSight)
{
    BackendFixture fixture(GetParam(), 500, 200);
    sdl::MotionSettings.reducedMotion = true;
    CoverGrid covers(dir, 16);
    // As the loop does: the layouts catch up, then the frame is drawn.
    const auto frame = [&] {
        sdl::PrepareFrame(covers.screen);
        covers.screen.Draw(fixture.Renderer());
    };
    const auto show = [&] {
        frame();
        Settle();
        frame();
        sdl::PrepareFrame(covers.screen);
    };
    show();
    const sdl::Rect view = covers.grid->GetAbsoluteRect();
    const auto inSight = [&](std::int32_t index) {
        const sdl::Widget* item = covers.grid->ItemAt(index);
        if (item == nullptr) {
            return false;
        }
        const sdl::Rect rect = item->GetAbsoluteRect();
        return rect.y + rect.h > view.y && rect.y < view.y + view.h;
    };
    // Down a row at a time to the last: the items in sight always hold their pictures; the
    // others keep theirs nearest first, up to the budget and never beyond it.
    for (int row = 1; row < 8; ++row) {
        ASSERT_TRUE(covers.screen.HandleAction(sdl::Action::Down));
        show();
        const std::int32_t current = covers.grid->CurrentIndex();
        std::size_t shown = 0;
        std::int64_t farthestKept = -1;
        std::int64_t nearestLetGo = CoverGrid::kCount;
        for (std::int32_t index = 0; index < CoverGrid::kCount; ++index) {
            const std::int64_t distance = std::abs(index - current);
            if (inSight(index)) {
                EXPECT_EQ(covers.Held(index), CoverGrid::kCoverBytes) << "row " << row << " item " << index;
                ++shown;
            } else if (covers.Held(index) > 0) {
                farthestKept = std::max(farthestKept, distance);
            } else if (index < current) {  // above: seen before, so let go
                nearestLetGo = std::min(nearestLetGo, distance);
            }
        }
        EXPECT_EQ(shown, 10u) << "row " << row;
        EXPECT_LT(farthestKept, nearestLetGo) << "row " << row;
        EXPECT_LE(covers.grid->HeldItemTextureBytes(), 16 * CoverGrid::kCoverBytes) << "row " << row;
    }
    // At the last row, six of the thirty above keep theirs: the budget is used, not exceeded.
    EXPECT_EQ(covers.grid->HeldItemTextureBytes(), 16 * CoverGrid::kCoverBytes);
    ASSERT_FALSE(inSight(29));
    EXPECT_EQ(covers.Held(29), CoverGrid::kCoverBytes);
    // Those kept show at once when they come back: no file is opened for them.
    const std::int64_t opened = Draw::FilesOpened();
    ASSERT_TRUE(covers.screen.HandleAction(sdl::Action::Up));
    frame();
    EXPECT_EQ(Draw::FilesOpened() - opened, 0);
    EXPECT_EQ(sdl::ImageLoader::Shared().Pending(), 0u);
    EXPECT_EQ(ReadPixel(450, 50), 0xFF00FFu);
    sdl::ResetMotionSettings();
}

TEST_P(BackgroundImage, TheBudgetLeavesThePageLoadedAheadAlone)
{
    // A budget smaller than a screen: the pictures loaded ahead are kept, not loaded again and again.
    BackendFixture fixture(GetParam(), 500, 200);
    sdl::MotionSettings.reducedMotion = true;
    CoverGrid covers(dir, 1);
    covers.grid->loadAhead = 10;
    for (int frame = 0; frame < 2; ++frame) {
        sdl::PrepareFrame(covers.screen);
        covers.screen.Draw(fixture.Renderer());
        Settle();
    }
    ASSERT_TRUE(covers.screen.HandleAction(sdl::Action::Down));  // rows 0 and 1 in sight, 2 and 3 ahead
    for (int frame = 0; frame < 3; ++frame) {
        sdl::PrepareFrame(covers.screen);
        covers.screen.Draw(fixture.Renderer());
        Settle();
    }
    sdl::PrepareFrame(covers.screen);
    EXPECT_EQ(sdl::ImageLoader::Shared().Pending(), 0u);
    for (std::int32_t index = 0; index < 20; ++index) {
        EXPECT_EQ(covers.Held(index), CoverGrid::kCoverBytes) << index;
    }
    EXPECT_EQ(covers.Held(20), 0u);
    sdl::ResetMotionSettings();
}

TEST_P(BackgroundImage, WithoutABudgetItemsOutOfSightHoldNoTextures)
{
    BackendFixture fixture(GetParam(), 500, 200);
    sdl::MotionSettings.reducedMotion = true;
    CoverGrid covers(dir, 0);
    covers.screen.Draw(fixture.Renderer());
    Settle();
    covers.screen.Draw(fixture.Renderer());
    covers.grid->SetCurrentIndex(39);
    covers.screen.Draw(fixture.Renderer());
    for (std::int32_t index = 0; index < 10; ++index) {
        EXPECT_EQ(covers.Held(index), 0u) << index;
    }
    sdl::ResetMotionSettings();
}

TEST_P(BackgroundImage, LoadsOfAScreenPoppedMidwayAreDroppedAndTheScreenBelowGetsItsOwn)
{
    BackendFixture fixture(GetParam(), 500, 200);
    sdl::MotionSettings.reducedMotion = true;
    padui_test::WriteSolidPng(dir.File("below.png"), 40, 40, 0x00FFFF);
    padui_test::WriteSolidPng(dir.File("above.png"), 40, 40, 0xFF00FF);
    sdl::ScreenStack stack;
    stack.SetSize(sdl::Size{500, 200});
    const auto push = [&stack](const std::string& image, int count) {
        auto& screen = stack.Push<sdl::ScreenWidget>();
        auto& grid = screen.Add<sdl::GridWidget>(5);
        grid.SetSize(sdl::Size{500, 200});
        grid.itemSize = sdl::Size{100, 100};
        grid.SetDataSource(count, [image](std::int32_t) {
            auto tile = std::make_unique<sdl::TileWidget>(image);
            tile->loadsInBackground = true;
            tile->placeholderColor = kPlaceholderFill;
            return tile;
        });
        return &grid;
    };
    sdl::GridWidget* below = push("below.png", 5);
    stack.Draw(fixture.Renderer());
    push("above.png", 10);
    stack.Draw(fixture.Renderer());
    ASSERT_EQ(sdl::ImageLoader::Shared().Pending(), 15u);  // five tiles below, ten above
    stack.Pop();  // while its pictures are on their way, or done and queued for the loop
    EXPECT_EQ(sdl::ImageLoader::Shared().Pending(), 5u);
    Settle();
    stack.Draw(fixture.Renderer());
    fixture.Renderer().Clear();
    stack.Draw(fixture.Renderer());
    // Only the screen below's picture became a texture; every tile of it shows it.
    ASSERT_EQ(ImageTextureCache.textures.size(), 1u);
    EXPECT_EQ(ImageTextureCache.textures.begin()->first.substr(0, 9), "below.png");
    for (std::int32_t index = 0; index < 5; ++index) {
        EXPECT_FALSE(static_cast<const sdl::TileWidget*>(below->ItemAt(index))->IsLoading()) << index;
        EXPECT_EQ(ReadPixel(index * 100 + 50, 50), 0x00FFFFu) << index;
    }
    sdl::ResetMotionSettings();
}

INSTANTIATE_TEST_SUITE_P(Backends, BackgroundImage, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
