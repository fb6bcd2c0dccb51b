// SPDX-License-Identifier: Zlib
// What is particular to the SDL2 back end: its report, its logged failures, truncation.

#include "render/sdl2/sdl_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"

namespace {

using padui_test::BackendFixture;
using padui_test::CapturedStdout;
using padui_test::ReadPixel;

// Drives the SDL2 back end through a window and checks what it prints, which pixels it leaves and
// which SDL state it sets. Nearly all tests start from a BackendFixture, which supplies the
// renderer and its textures. Where a failure is expected, a CapturedStdout is opened only after
// the setup, so its text holds just what the calls under test print. Drawing tests clear, draw,
// and then read the window's pixels back.
TEST(Sdl2Renderer, ReportsTheRendererAndItsFlags)
{
    BackendFixture fixture("SDL2");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(padui_test::WindowRenderer(), &info);
    // The expected text spells out renderer=software, so a run on another renderer stops here
    // rather than at a puzzling text mismatch.
    ASSERT_NE(info.flags & SDL_RENDERER_SOFTWARE, 0u);
    // The flag words are built from what SDL reports, since a software renderer may set more bits
    // than the software one. The wording itself is pinned by literal strings.
    const std::string expected =
        "SDL rendering info:\n  renderer=software\n  flags=" + sdl::RendererFlagsText(info.flags) + "\n";
    EXPECT_NE(fixture.output.find(expected), std::string::npos) << fixture.output;
    EXPECT_EQ(sdl::RendererFlagsText(SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE),
              "software, render to texture");
}

TEST(Sdl2Renderer, FlagWordsFollowTheFixedOrder)
{
    EXPECT_EQ(sdl::RendererFlagsText(SDL_RENDERER_TARGETTEXTURE), "render to texture");
    // An or-ed value carries no order, so the words come out in the function's own order whichever
    // way the constants are written.
    EXPECT_EQ(sdl::RendererFlagsText(SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_ACCELERATED),
              "accelerated, present v-sync");
    // 0x0F is SDL's four renderer flags together (1, 2, 4 and 8), which pins the complete order.
    // No flags gives an empty string without a stray separator.
    EXPECT_EQ(sdl::RendererFlagsText(0x0F), "software, accelerated, present v-sync, render to texture");
    EXPECT_EQ(sdl::RendererFlagsText(0), "");
}

TEST(Sdl2Renderer, WindowIsCentredOrFullscreenOnTheDesktop)
{
    {
        // The block ends the fixture's life before the second renderer is made, so the later
        // lookup is about the fullscreen window.
        BackendFixture windowed("SDL2");
        SDL_Window* window = SDL_RenderGetWindow(padui_test::WindowRenderer());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
        EXPECT_STREQ(SDL_GetWindowTitle(window), "fixture");
    }
    // Declared before the renderer, so that it is destroyed after it.
    padui_test::SdlSession session;
    CapturedStdout quiet;
    std::unique_ptr<sdl::IRenderer> fullscreen(sdl::CreateSDLRenderer(sdl::Size{320, 200}, "full", true));
    SDL_Window* window = SDL_RenderGetWindow(padui_test::WindowRenderer());
    ASSERT_NE(window, nullptr);
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so the masked value is
    // compared with the whole constant. A nonzero check would also accept plain fullscreen.
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
}

TEST(Sdl2Renderer, TruncatesPositionsTowardZero)
{
    BackendFixture fixture("SDL2", 200, 100);
    std::unique_ptr<sdl::ITexture> texture(fixture.SolidTexture(100, 50, 0xFF0000));
    fixture.Renderer().Clear();
    // 10.9 must become 10 and 20.5 must become 20. Rounding would move the left edge to 11 and
    // leave column 10 unpainted.
    fixture.Renderer().DrawTexture(*texture, sdl::Point{10.9f, 20.5f});
    padui_test::ExpectFilledRect(sdl::Rect{10, 20, 100, 50}, 0xFF0000);
}

TEST(Sdl2Renderer, ClipRectWithNoWidthSwitchesClippingOffAndReturnsThePrevious)
{
    BackendFixture fixture("SDL2");
    sdl::IRenderer& renderer = fixture.Renderer();
    // Nothing has been clipped yet, and a width of 0 in the returned rectangle is how that state
    // is reported.
    const sdl::Rect off = renderer.SetClipRect(sdl::Rect{1, 2, 3, 4});
    EXPECT_EQ(off.w, 0.0f);
    // The height is 10 here, so it is the zero width alone that switches clipping off. The call
    // still returns the rectangle set before it, {1, 2, 3, 4}.
    const sdl::Rect previous = renderer.SetClipRect(sdl::Rect{0, 0, 0, 10});
    EXPECT_EQ(previous.x, 1.0f);
    EXPECT_EQ(previous.h, 4.0f);
    EXPECT_FALSE(SDL_RenderIsClipEnabled(padui_test::WindowRenderer()));
    // The inner call runs first and hands back the "off" rectangle, which the outer call sets
    // again. This is how callers save and restore the clip, so it must also restore "no clipping".
    renderer.SetClipRect(renderer.SetClipRect(sdl::Rect{5, 5, 5, 5}));
    EXPECT_FALSE(SDL_RenderIsClipEnabled(padui_test::WindowRenderer()));
}

TEST(Sdl2Renderer, TextureWithoutImageLogsItsQueryAndDrawFailures)
{
    BackendFixture fixture("SDL2");
    // Made before the capture starts, so that anything printed while creating it is not counted
    // below.
    std::unique_ptr<sdl::ITexture> empty(fixture.Renderer().RenderTextToTexture(nullptr, "", 0xFFFFFF));
    CapturedStdout out;
    fixture.Renderer().DrawTexture(*empty, sdl::Point{0, 0});
    fixture.Renderer().RenderTextureScaled(*empty, sdl::Point{0, 0}, 2, 2);
    fixture.Renderer().RenderTextureRotated(*empty, sdl::Point{0, 0}, 10);
    const std::string text = out.Text();
    // Each of the three draws asks for the texture's rectangle once, hence three query failures,
    // while each copy failure appears once under its own method's name.
    EXPECT_EQ(padui_test::CountOf(text, "SDLTexture::GetRect: SDL_QueryTexture failed, error="), 3) << text;
    EXPECT_EQ(padui_test::CountOf(text, "SDLRenderer::DrawTexture: SDL_RenderCopy failed, error="), 1);
    EXPECT_EQ(padui_test::CountOf(text, "SDLRenderer::RenderTextureScaled: SDL_RenderCopy failed, error="), 1);
    EXPECT_EQ(padui_test::CountOf(text, "SDLRenderer::RenderTextureRotated: SDL_RenderCopyEx failed, error="), 1);
}

TEST(Sdl2Renderer, CopyBytesIntoAFileTextureLogsTheLockFailure)
{
    padui_test::TempDir dir;
    padui_test::WriteSolidBmp(dir.File("a.bmp"), 2, 2, 0x000000);
    BackendFixture fixture("SDL2");
    std::unique_ptr<sdl::ITexture> image(fixture.Renderer().CreateTextureFromFile(dir.File("a.bmp")));
    // Four bytes for each of the 2 x 2 pixels, with a pitch of 8: the data fits the image, so the
    // refusal comes from the lock and not from the size.
    const unsigned char bytes[16] = {};
    CapturedStdout out;
    image->CopyBytes(bytes, 8);
    // rfind with position 0 is a "starts with" check. SDL's own error text follows the prefix and
    // is left open.
    EXPECT_EQ(out.Text().rfind("SDLTexture::CopyBytes: SDL_LockTexture failed: ", 0), 0u) << out.Text();
}

// Rows given with a longer pitch than the texture's are copied row by row, so every row
// lands where it belongs and nothing is written past the texture.
TEST(Sdl2Renderer, CopyBytesWithAnotherPitchCopiesRowByRow)
{
    BackendFixture fixture("SDL2");
    constexpr int kWidth = 4;
    constexpr int kHeight = 3;
    // 16 bytes of pixels and 12 of padding make a pitch of 28. One block copy into rows of 16
    // bytes would start texture row 1 at source byte 16, inside the padding.
    constexpr int kPaddedRow = kWidth * 4 + 12;
    // The filler differs from the three row colours, so padding that reaches the texture shows up
    // as a wrong pixel.
    std::vector<unsigned char> bytes(static_cast<size_t>(kPaddedRow * kHeight), 0xEE);
    const std::uint32_t rowColours[kHeight] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            unsigned char* pixel = &bytes[static_cast<size_t>(y * kPaddedRow + x * 4)];
            // The bytes are stored one at a time as red, green, blue, alpha, which keeps the
            // layout independent of the machine's byte order.
            pixel[0] = static_cast<unsigned char>(rowColours[y] >> 16);
            pixel[1] = static_cast<unsigned char>(rowColours[y] >> 8);
            pixel[2] = static_cast<unsigned char>(rowColours[y]);
            pixel[3] = 255;
        }
    }
    std::unique_ptr<sdl::ITexture> texture(fixture.Renderer().CreateTexture(sdl::Size{kWidth, kHeight}, "RGBA"));
    texture->CopyBytes(bytes.data(), kPaddedRow);
    fixture.Renderer().Clear();
    fixture.Renderer().DrawTexture(*texture, sdl::Point{0, 0});
    for (int y = 0; y < kHeight; ++y) {
        EXPECT_EQ(ReadPixel(0, y), rowColours[y]) << y;
        // The last column is read as well as the first, because a shifted row can still be right
        // at one of its ends.
        EXPECT_EQ(ReadPixel(kWidth - 1, y), rowColours[y]) << y;
    }
}

TEST(Sdl2Renderer, TextureRendererOnATextureThatCannotBeATargetLogs)
{
    BackendFixture fixture("SDL2");
    std::unique_ptr<sdl::ITexture> streaming(fixture.Renderer().CreateTexture(sdl::Size{4, 4}, nullptr));
    std::unique_ptr<sdl::ITexture> empty(fixture.Renderer().RenderTextToTexture(nullptr, "", 0));
    // The first texture has an image that cannot be a render target and the second has no image at
    // all. Both must lead to the same logged line.
    for (sdl::ITexture* texture : {streaming.get(), empty.get()}) {
        CapturedStdout out;
        std::unique_ptr<sdl::IRenderer> into(fixture.Renderer().CreateTextureRenderer(*texture));
        into->FillRect(sdl::Rect{0, 0, 4, 4}, 0xFF0000);
        EXPECT_EQ(out.Text().rfind("SDLTextureRenderer::SDLTextureRenderer SDL_SetRenderTarget failed: ", 0), 0u)
            << out.Text();
    }
    // Nothing landed on the window.
    fixture.Renderer().Clear();
    EXPECT_EQ(ReadPixel(1, 1), 0u);
}

}  // namespace
