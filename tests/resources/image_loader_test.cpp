// SPDX-License-Identifier: Zlib
// The worker pool that decodes image files: results on the loop's thread, scaled down to fit,
// errors as text, cancelled loads never delivered. Run under ThreadSanitizer too.

#include "resources/image_loader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/allocation_limit.h"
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
            arrivals.push_back(name);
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
    std::vector<std::string> arrivals;  // names in the order their results came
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

TEST_F(ImageLoaderTest, LoadsAheadWaitBehindTheOthersAndEachResultReachesItsOwnLoad)
{
    // One worker, busy with a large picture while the others are queued: the loads in sight come
    // first, in order, a load ahead that was hurried among them, the other load ahead last. Each
    // result goes to its own load whatever the order, by colour.
    struct Row {
        const char* name;
        std::uint32_t colour;
    };
    const std::vector<Row> rows{
        {"large", 0x00FF00}, {"ahead", 0xFFFF00}, {"hurried", 0xFF00FF}, {"in sight", 0x00FFFF}};
    padui_test::WriteSolidPng(dir.File("large.png"), 2000, 2000, rows[0].colour);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        padui_test::WriteSolidPng(dir.File(std::string(rows[i].name) + ".png"), 20, 20, rows[i].colour);
    }
    sdl::ImageLoader loader(1);
    loader.Load(dir.File("large.png"), 0, 0, Keep("large"));
    loader.Load(dir.File("ahead.png"), 0, 0, Keep("ahead"), true);
    const sdl::ImageLoader::LoadId hurried = loader.Load(dir.File("hurried.png"), 0, 0, Keep("hurried"), true);
    loader.Load(dir.File("in sight.png"), 0, 0, Keep("in sight"));
    loader.Hurry(hurried);
    loader.Hurry(hurried);  // no longer ahead: nothing changes
    Settle(loader);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"large", "in sight", "hurried", "ahead"}));
    for (const Row& row : rows) {
        const Result& result = results[row.name];
        EXPECT_EQ(result.error, "") << row.name;
        EXPECT_EQ(result.leftPixel, row.colour) << row.name << " " << std::hex << result.leftPixel;
        EXPECT_EQ(result.rightPixel, row.colour) << row.name << " " << std::hex << result.rightPixel;
    }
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

// The header of a file that declares a picture of the given size, with nothing after it that
// could be decoded.
std::string PngDeclaring(std::uint32_t width, std::uint32_t height)
{
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((side >> shift) & 0xFF);
        }
    }
    return bytes + std::string("\x08\x06\0\0\0garbage", 12);
}

TEST_F(ImageLoaderTest, HugeDeclaredSizesAreRefusedBeforeDecoding)
{
    // JPEG: a quantisation table segment, then a frame of 65000 x 30000 (height first).
    const std::string jpeg("\xFF\xD8\xFF\xDB\x00\x04\x00\x00\xFF\xC0\x00\x0B\x08\x75\x30\xFD\xE8\x01\x01\x11\x00", 21);
    const std::string gif("GIF89a\xFF\xFF\xFF\xFF\x00\x00\x00", 13);
    std::string bmp("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
    bmp += std::string("\xA0\x86\x01\x00\x60\x79\xFE\xFF\x01\x00\x20\x00", 12);  // 100000 x -100000
    bmp += std::string(24, '\0');
    struct Row {
        const char* file;
        std::string bytes;
        const char* declared;
    };
    const std::vector<Row> rows{
        {"square.png", PngDeclaring(100000, 100000), "100000 x 100000"},
        {"tall.png", PngDeclaring(1, 16385), "1 x 16385"},
        {"area.png", PngDeclaring(16384, 4097), "16384 x 4097"},
        {"wide.jpg", jpeg, "65000 x 30000"},
        {"huge.gif", gif, "65535 x 65535"},
        {"huge.bmp", bmp, "100000 x 100000"},
    };
    sdl::ImageLoader loader(1);
    for (const Row& row : rows) {
        padui_test::WriteFile(dir.File(row.file), row.bytes);
        loader.Load(dir.File(row.file), 0, 0, Keep(row.file));
    }
    Settle(loader);
    for (const Row& row : rows) {
        const Result& result = results[row.file];
        EXPECT_EQ(result.error, std::string("the declared size ") + row.declared +
                                    " is too large (at most 16384 a side and 67108864 pixels)")
            << row.file;
        EXPECT_EQ(result.width, 0) << row.file;
    }
}

// The picture decodes (3 bytes a pixel) under a ceiling that the 4-byte copy scaling needs
// does not fit under: the load fails, rather than handing back the whole picture as fitted.
TEST_F(ImageLoaderTest, APictureThatCannotBeScaledDownIsAnErrorNotAFittedPicture)
{
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 600, 600, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 255, 0, 0));
    ASSERT_EQ(SDL_SaveBMP(picture, dir.File("deep.bmp").c_str()), 0);
    SDL_FreeSurface(picture);
    InstallAllocationLimit(1200000);
    padui_test::CapturedStdout out;
    std::string error;
    SDL_Surface* fitted = sdl::DecodeImageFile(dir.File("deep.bmp"), 100, 100, error);
    InstallAllocationLimit(kDefaultAllocationLimit);
    EXPECT_NE(out.Text().find("Warning: refused an allocation of "), std::string::npos) << out.Text();
    EXPECT_EQ(fitted, nullptr) << fitted->w << " x " << fitted->h;
    SDL_FreeSurface(fitted);
    EXPECT_EQ(error.rfind("the picture of 600 x 600 could not be scaled down to 100 x 100, error=", 0), 0u) << error;
}

TEST_F(ImageLoaderTest, AFileRewrittenWhileItLoadsIsReadWholeOrNot)
{
    // Two versions that differ in size and colour: a picture put together from both would show.
    padui_test::WriteSolidPng(dir.File("red.png"), 60, 30, 0xFF0000);
    padui_test::WriteSolidPng(dir.File("blue.png"), 30, 60, 0x0000FF);
    std::vector<std::string> versions;
    for (const char* name : {"red.png", "blue.png"}) {
        std::ifstream in(dir.File(name), std::ios::binary);
        versions.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string path = dir.File("changing.png");
    padui_test::WriteFile(path, versions[0]);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        for (std::size_t round = 0; !stop.load(); ++round) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(versions[round % 2].data(), static_cast<std::streamsize>(versions[round % 2].size()));
        }
    });
    sdl::ImageLoader loader(2);
    constexpr int kLoads = 60;
    for (int i = 0; i < kLoads; ++i) {
        loader.Load(path, 0, 0, Keep("load " + std::to_string(i)));
    }
    Settle(loader);
    stop = true;
    writer.join();
    ASSERT_EQ(results.size(), static_cast<std::size_t>(kLoads));
    for (const auto& [name, result] : results) {
        const bool red = result.width == 60 && result.height == 30 && result.leftPixel == 0xFF0000u &&
                         result.rightPixel == 0xFF0000u;
        const bool blue = result.width == 30 && result.height == 60 && result.leftPixel == 0x0000FFu &&
                          result.rightPixel == 0x0000FFu;
        EXPECT_TRUE(red || blue || (result.width == 0 && !result.error.empty()))
            << name << " " << result.width << "x" << result.height << " " << std::hex << result.leftPixel << " "
            << result.rightPixel;
    }
}

}  // namespace
