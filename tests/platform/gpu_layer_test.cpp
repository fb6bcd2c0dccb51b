// SPDX-License-Identifier: Zlib
// The GPU-style layer's effects, each proven with pixels read back from SDL's software renderer.

#include "platform/gpu/gpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/image_fixtures.h"
#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::ReadPixel;

// Each test draws through the GPU calls into a small real window and compares single pixels, read
// back as 0xRRGGBB, with the colours the geometry predicts. The fixture opens a 64 x 48 window
// before each test and closes it afterwards, so the tests share no window. Source pictures are
// mostly painted through an image's own target, which is freed before the image is blitted to the
// window. Probes sit just inside and just outside the expected edges, so a shift of a pixel or two
// fails.
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};

// The session member is built before SetUp and destroyed after TearDown, so SDL video is up for
// both GPU_Init and GPU_Quit. TearDown runs even when the assertion in SetUp fails.
class GpuLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = GPU_Init(64, 48, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // Set before any image is made, since images take the default anchor; with it, blit
        // positions in the tests name the top left corner unless a test sets another anchor.
        GPU_SetDefaultAnchor(0.0f, 0.0f);
        GPU_Clear(window);
    }
    void TearDown() override { GPU_Quit(); }

    // An image whose left half is `left` and right half `right`, made through a target.
    GPU_Image* TwoColourImage(Uint16 w, Uint16 h, SDL_Color left, SDL_Color right)
    {
        GPU_Image* image = GPU_CreateImage(w, h, GPU_FORMAT_RGBA);
        GPU_Target* into = GPU_LoadTarget(image);
        // Rectangles are given by two corners, not by a size: a width of 10 paints 0 to 5 here and
        // 5 to 10 below.
        GPU_RectangleFilled(into, 0, 0, w / 2.0f, h, left);
        GPU_RectangleFilled(into, w / 2.0f, 0, w, h, right);
        GPU_FreeTarget(into);
        return image;
    }

    padui_test::SdlSession session{SDL_INIT_VIDEO};
    GPU_Target* window = nullptr;
};

TEST_F(GpuLayerTest, InitGivesAWindowTargetOfTheRequestedSize)
{
    EXPECT_EQ(window->w, 64);
    EXPECT_EQ(window->h, 48);
    EXPECT_EQ(window->image, nullptr);
    // Asks SDL itself for the size, so the real window is checked and not only the target's
    // record.
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window->context->windowID);
    ASSERT_NE(sdlWindow, nullptr);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(sdlWindow, &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_EQ(GPU_Init(10, 10, SDL_WINDOW_SHOWN), nullptr);  // one window only
}

TEST_F(GpuLayerTest, DefaultAnchorPutsTheTopLeftCornerAtTheBlitPosition)
{
    GPU_Image* image = TwoColourImage(10, 6, kRed, kBlue);
    // Starts at a value the anchor can't have here, so a call that wrote nothing would fail.
    float ax = -1;
    float ay = -1;
    GPU_GetAnchor(image, &ax, &ay);
    EXPECT_EQ(ax, 0.0f);
    EXPECT_EQ(ay, 0.0f);
    // 10 x 6 at (20, 10) covers x 20..29 and y 10..15: two probes hit opposite corners, the other
    // two lie one pixel outside.
    GPU_BlitScale(image, nullptr, window, 20, 10, 1, 1);
    EXPECT_EQ(ReadPixel(20, 10), 0xFF0000u);
    EXPECT_EQ(ReadPixel(29, 15), 0x0000FFu);
    EXPECT_EQ(ReadPixel(19, 10), 0u);
    EXPECT_EQ(ReadPixel(30, 15), 0u);
    GPU_FreeImage(image);
}

TEST_F(GpuLayerTest, RotationAndScalingHappenAboutTheAnchor)
{
    GPU_Image* image = TwoColourImage(20, 10, kRed, kBlue);
    // The anchor is a fraction of the image's size: half of 20 x 10 puts the point (10, 5) of the
    // image at the blit position.
    GPU_SetAnchor(image, 0.5f, 0.5f);
    GPU_BlitRotate(image, nullptr, window, 32, 24, 180.0f);  // covers 22..41 x 19..28, halves swapped
    EXPECT_EQ(ReadPixel(24, 24), 0x0000FFu);
    EXPECT_EQ(ReadPixel(39, 24), 0xFF0000u);
    GPU_Clear(window);
    // Covers x 12..51 and y 14..33, so x = 11 must stay black.
    GPU_BlitScale(image, nullptr, window, 32, 24, 2.0f, 2.0f);  // 40 x 20 centred on (32, 24)
    EXPECT_EQ(ReadPixel(13, 15), 0xFF0000u);
    EXPECT_EQ(ReadPixel(50, 32), 0x0000FFu);
    EXPECT_EQ(ReadPixel(11, 24), 0u);
    GPU_FreeImage(image);
}

TEST_F(GpuLayerTest, ImageTargetDrawsIntoItsImageWhileTheWindowKeepsDrawing)
{
    GPU_Image* image = GPU_CreateImage(8, 8, GPU_FORMAT_RGBA);
    GPU_Target* into = GPU_LoadTarget(image);
    ASSERT_NE(into, nullptr);
    GPU_Clear(into);
    GPU_RectangleFilled(window, 0, 0, 4, 4, kGreen);  // interleaved with drawing into the image
    GPU_RectangleFilled(into, 0, 0, 8, 8, kRed);
    GPU_RectangleFilled(window, 60, 40, 64, 48, kBlue);
    GPU_FreeTarget(into);  // the image stays
    GPU_BlitScale(image, nullptr, window, 30, 20, 1, 1);
    EXPECT_EQ(ReadPixel(1, 1), 0x00FF00u);
    EXPECT_EQ(ReadPixel(62, 46), 0x0000FFu);
    EXPECT_EQ(ReadPixel(33, 23), 0xFF0000u);
    EXPECT_EQ(ReadPixel(20, 20), 0u);
    GPU_FreeImage(image);
}

TEST_F(GpuLayerTest, SurfaceImagesCanBecomeTargetsKeepingTheirPixels)
{
    SDL_Surface* surface = padui_test::SolidSurface(6, 6, 0x00FF00);
    GPU_Image* image = GPU_CopyImageFromSurface(surface);
    SDL_FreeSurface(surface);  // the image keeps its own copy
    ASSERT_NE(image, nullptr);
    GPU_Target* into = GPU_LoadTarget(image);
    ASSERT_NE(into, nullptr);
    // Only columns 0 to 2 are painted, so the green at (4, 4) must come from the surface.
    GPU_RectangleFilled(into, 0, 0, 3, 6, kRed);
    GPU_FreeTarget(into);
    GPU_BlitScale(image, nullptr, window, 0, 0, 1, 1);
    EXPECT_EQ(ReadPixel(1, 1), 0xFF0000u);
    EXPECT_EQ(ReadPixel(4, 4), 0x00FF00u);
    GPU_FreeImage(image);
}

TEST_F(GpuLayerTest, ClipRectReturnsThePreviousAndIsKeptPerTarget)
{
    const GPU_Rect first = GPU_SetClipRect(window, GPU_Rect{0, 0, 10, 10});
    // A width of zero is how the answer shows that no clip was set before.
    EXPECT_EQ(first.w, 0.0f);
    GPU_Image* image = GPU_CreateImage(8, 8, GPU_FORMAT_RGBA);
    GPU_Target* into = GPU_LoadTarget(image);
    GPU_RectangleFilled(into, 0, 0, 8, 8, kBlue);  // unclipped: its own target
    GPU_RectangleFilled(window, 0, 0, 64, 48, kRed);
    // Besides returning the 10 x 10 clip, this opens the whole window again; the blit at (40, 30)
    // below would otherwise be cut away.
    const GPU_Rect previous = GPU_SetClipRect(window, GPU_Rect{0, 0, 64, 48});
    EXPECT_EQ(previous.w, 10.0f);
    EXPECT_EQ(previous.h, 10.0f);
    EXPECT_EQ(ReadPixel(5, 5), 0xFF0000u);
    EXPECT_EQ(ReadPixel(15, 5), 0u);
    GPU_FreeTarget(into);
    GPU_BlitScale(image, nullptr, window, 40, 30, 1, 1);
    EXPECT_EQ(ReadPixel(47, 37), 0x0000FFu);
    GPU_FreeImage(image);
}

TEST_F(GpuLayerTest, RgbaModulatesColourAndAlpha)
{
    // White, so that the modulated result is the set colour itself.
    GPU_Image* image = TwoColourImage(8, 8, SDL_Color{255, 255, 255, 255}, SDL_Color{255, 255, 255, 255});
    GPU_SetRGBA(image, 255, 0, 0, 128);
    GPU_BlitScale(image, nullptr, window, 0, 0, 1, 1);
    // Red at alpha 128 over black gives 255 * 128 / 255 = 128; the tolerance leaves room for the
    // blend's rounding.
    EXPECT_NEAR(static_cast<int>(ReadPixel(4, 4) >> 16), 128, 3);
    EXPECT_EQ(ReadPixel(4, 4) & 0xFFFF, 0u);
    GPU_FreeImage(image);
}

TEST_F(GpuLayerTest, UpdateImageBytesReplacesThePixelsAndRefusesShortRows)
{
    GPU_Image* image = GPU_CreateImage(2, 2, GPU_FORMAT_RGBA);
    const unsigned char bytes[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // A row is 2 pixels of 4 bytes, so 8 bytes lead from one row to the next: red and green above,
    // blue and white below.
    GPU_UpdateImageBytes(image, nullptr, bytes, 8);
    GPU_BlitScale(image, nullptr, window, 0, 0, 1, 1);
    EXPECT_EQ(ReadPixel(0, 0), 0xFF0000u);
    EXPECT_EQ(ReadPixel(1, 0), 0x00FF00u);
    EXPECT_EQ(ReadPixel(0, 1), 0x0000FFu);
    EXPECT_EQ(ReadPixel(1, 1), 0xFFFFFFu);

    GPU_SetDebugLevel(GPU_DEBUG_LEVEL_3);
    // Must exist before the call whose message it catches. The 4 bytes a row passed next are half
    // of what two pixels need.
    padui_test::CapturedStdout out;
    GPU_UpdateImageBytes(image, nullptr, bytes, 4);
    EXPECT_NE(out.Text().find("GPU_UpdateImageBytes failed"), std::string::npos);
    GPU_FreeImage(image);
}

// A surface wider or taller than the records' 16 bits hold is refused with one line, never
// wrapped round to a small image.
TEST_F(GpuLayerTest, SurfacesLargerThanTheRecordsHoldAreRefused)
{
    GPU_SetDebugLevel(GPU_DEBUG_LEVEL_3);
    // 65535 is the largest 16-bit value. Cut to 16 bits, 65836 would become 300 and 70000 would
    // become 4464, both believable sizes, which is why the refusal is checked by its message too.
    const struct {
        int w;
        int h;
        bool refused;
    } cases[] = {{65535, 1, false}, {65536 + 300, 1, true}, {1, 70000, true}};
    for (const auto& c : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        // Made anew for each case, so the line count below covers that case's output alone.
        padui_test::CapturedStdout out;
        GPU_Image* image = GPU_CopyImageFromSurface(surface);
        const std::string said = out.Text();
        SDL_FreeSurface(surface);
        if (c.refused) {
            EXPECT_EQ(image, nullptr) << c.w << " x " << c.h;
            EXPECT_NE(said.find("GPU_CopyImageFromSurface failed: " + std::to_string(c.w) + " x " +
                                std::to_string(c.h) + " is larger than an image holds"),
                      std::string::npos)
                << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else if (image != nullptr) {  // the software renderer may have no texture that wide
            EXPECT_EQ(image->w, c.w);
            EXPECT_EQ(image->h, c.h);
        }
        GPU_FreeImage(image);
    }
    GPU_SetDebugLevel(GPU_DEBUG_LEVEL_0);
}

TEST_F(GpuLayerTest, QuitClosesTheWindow)
{
    // Read before quitting, because the target and its context belong to the layer being shut
    // down.
    const Uint32 id = window->context->windowID;
    GPU_Quit();
    EXPECT_EQ(SDL_GetWindowFromID(id), nullptr);
    // The old pointer is replaced at once, and TearDown's GPU_Quit closes this second window.
    window = GPU_Init(32, 32, SDL_WINDOW_SHOWN);  // and it can start again
    ASSERT_NE(window, nullptr);
}

}  // namespace
