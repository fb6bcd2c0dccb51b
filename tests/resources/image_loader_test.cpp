// SPDX-License-Identifier: Zlib
// The worker pool that decodes image files: results on the loop's thread, scaled down to fit,
// errors as text, cancelled loads never delivered. Run under ThreadSanitizer too.

#include "resources/image_loader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>

#include "events/event_manager.h"
#include "events/loop_services.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/sdl_test_env.h"

namespace {

struct Result {
    int width = 0;
    int height = 0;
    std::uint32_t leftPixel = 0;
    std::uint32_t rightPixel = 0;
    std::string error;
    std::thread::id thread;
};

// 0xRRGGBB of one pixel of a surface in any format.
std::uint32_t PixelOf(SDL_Surface& surface, int x, int y)
{
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch;
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    SDL_FreeSurface(rgb);
    return pixel;
}

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        padui_test::WriteSplitPng(dir.File("wide.png"), 400, 200, 0xFF0000, 0x0000FF);
        padui_test::WriteSplitPng(dir.File("small.png"), 40, 20, 0xFF0000, 0x0000FF);
        padui_test::WriteFile(dir.File("corrupt.png"), std::string("\x89PNG\r\n\x1a\n garbage", 17));
    }
    void TearDown() override { sdl::DropPostedWork("ImageLoaderTest"); }

    // What a load delivers, kept by name; the delivery asks for a frame, which ends the wait.
    sdl::ImageLoader::Delivery Keep(const std::string& name)
    {
        return [this, name](std::shared_ptr<SDL_Surface> surface, const std::string& error) {
            Result& result = results[name];
            result.error = error;
            result.thread = std::this_thread::get_id();
            if (surface) {
                result.width = surface->w;
                result.height = surface->h;
                result.leftPixel = PixelOf(*surface, surface->w / 4, surface->h / 2);
                result.rightPixel = PixelOf(*surface, surface->w * 3 / 4, surface->h / 2);
            }
            sdl::redrawRequested = true;
        };
    }
    // Runs the loop's passes until the loader has nothing on its way.
    static void Settle(const sdl::ImageLoader& loader)
    {
        while (loader.Pending() > 0) {
            SDL_Event event;
            ASSERT_EQ(sdl::WaitForEvent(event), 1);
        }
    }

    padui_test::SdlSession session;
    padui_test::TempDir dir;
    std::map<std::string, Result> results;
};

TEST_F(ImageLoaderTest, DeliversOnTheLoopThreadScaledDownToFitWithErrorsAsText)
{
    sdl::ImageLoader loader(2);
    loader.Load(dir.File("wide.png"), 100, 100, Keep("wide"));
    loader.Load(dir.File("small.png"), 100, 100, Keep("small"));
    loader.Load(dir.File("wide.png"), 0, 0, Keep("unbounded"));
    loader.Load(dir.File("corrupt.png"), 100, 100, Keep("corrupt"));
    loader.Load(dir.File("missing.png"), 100, 100, Keep("missing"));
    loader.Load(dir.Path(), 100, 100, Keep("folder"));
    Settle(loader);
    ASSERT_EQ(results.size(), 6u);
    for (const auto& [name, result] : results) {
        EXPECT_EQ(result.thread, std::this_thread::get_id()) << name;
    }
    struct Expected {
        const char* name;
        int width;
        int height;
    };
    for (const Expected& row :
         {Expected{"wide", 100, 50}, Expected{"small", 40, 20}, Expected{"unbounded", 400, 200}}) {
        const Result& result = results[row.name];
        EXPECT_EQ(result.error, "") << row.name;
        EXPECT_EQ(result.width, row.width) << row.name;
        EXPECT_EQ(result.height, row.height) << row.name;
        EXPECT_TRUE(padui_test::Near(result.leftPixel, 0xFF0000)) << row.name << std::hex << result.leftPixel;
        EXPECT_TRUE(padui_test::Near(result.rightPixel, 0x0000FF)) << row.name << std::hex << result.rightPixel;
    }
    for (const char* bad : {"corrupt", "missing", "folder"}) {
        EXPECT_NE(results[bad].error, "") << bad;
        EXPECT_EQ(results[bad].width, 0) << bad;
    }
}

TEST_F(ImageLoaderTest, CancelledLoadsAreNeverDelivered)
{
    sdl::ImageLoader loader(1);
    const sdl::ImageLoader::LoadId first = loader.Load(dir.File("wide.png"), 50, 50, Keep("first"));
    const sdl::ImageLoader::LoadId second = loader.Load(dir.File("small.png"), 50, 50, Keep("second"));
    loader.Load(dir.File("small.png"), 50, 50, Keep("third"));
    EXPECT_NE(first, second);
    // The first may be decoding already, the second still waits: neither arrives.
    loader.Cancel(first);
    loader.Cancel(second);
    loader.Cancel(second);  // twice is harmless
    EXPECT_EQ(loader.Pending(), 1u);
    // One worker takes the jobs in order: once the third arrived, nothing else is on its way.
    Settle(loader);
    EXPECT_EQ(results.count("first"), 0u);
    EXPECT_EQ(results.count("second"), 0u);
    EXPECT_EQ(results.count("third"), 1u);
}

TEST_F(ImageLoaderTest, ResultsOnTheirWayWhenTheLoaderGoesAreDropped)
{
    {
        sdl::ImageLoader loader(2);
        for (int i = 0; i < 6; ++i) {
            loader.Load(dir.File("wide.png"), 0, 0, Keep("load " + std::to_string(i)));
        }
    }
    SDL_Event event;
    while (sdl::PollForEvent(event) == 1) {
    }
    EXPECT_TRUE(results.empty());
}

}  // namespace
