// SPDX-License-Identifier: Zlib
// What is particular to the SDLGPU back end: window flags and sizes, anchors, clipping,
// texture renderers and its silence about textures without images.

#include "render/sdlgpu/sdlgpu_renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "app/settings.h"
#include "platform/gpu/gpu.h"
#include "render/render_factory.h"
#include "render/sdlgpu/sdlgpu_texture.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"

namespace {

using padui_test::BackendFixture;
using padui_test::CapturedStdout;
using padui_test::ReadPixel;

// Checks the SDLGPU back end on live windows: their size and flags, the clip rectangle, and
// drawing to the window and into textures. OpenWindow finds the window through its SDL renderer
// and gives null when there is no renderer, so tests that need the window assert on the result
// first. The two death tests start a renderer that cannot open and expect the process to end; one
// of them covers the SDL2 back end through the factory.
SDL_Window* OpenWindow()
{
    SDL_Renderer* renderer = padui_test::WindowRenderer();
    return renderer != nullptr ? SDL_RenderGetWindow(renderer) : nullptr;
}

TEST(SdlGpuRenderer, WindowCarriesTheTitleAndTheRequestedSize)
{
    BackendFixture fixture("SDLGPU", 320, 200);
    SDL_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "fixture");
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
}

TEST(SdlGpuRenderer, FullscreenWindowCoversTheDesktop)
{
    // Declared first so that it outlives the renderer, as locals are destroyed in reverse order.
    padui_test::SdlSession session;
    std::unique_ptr<sdl::IRenderer> renderer(sdl::CreateSDLGPURenderer(sdl::Size{320, 200}, "full", true));
    SDL_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
}

TEST(SdlGpuRenderer, WidthsBeyondSixteenBitsAreCutToTheirLowBits)
{
    // 65636 is 0x10064, whose low sixteen bits are 0x0064, or 100. The height fits and is not
    // affected.
    BackendFixture fixture("SDLGPU", 65536.0f + 100.0f, 50.0f);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(OpenWindow(), &w, &h);
    EXPECT_EQ(w, 100);
}

TEST(SdlGpuRenderer, FirstClipRectReturnsTheWindowSize)
{
    BackendFixture fixture("SDLGPU", 320, 200);
    // The first call has no earlier rectangle to return and gives the full window, where the SDL2
    // back end gives a width of 0.
    const sdl::Rect first = fixture.Renderer().SetClipRect(sdl::Rect{0, 0, 10, 10});
    EXPECT_EQ(first.w, 320.0f);
    EXPECT_EQ(first.h, 200.0f);
    // Passing the first result back is the usual save and restore, so it has to be a valid clip
    // rectangle. The call returns the 10 x 10 one it replaces.
    const sdl::Rect second = fixture.Renderer().SetClipRect(first);
    EXPECT_EQ(second.w, 10.0f);
}

TEST(SdlGpuRenderer, DrawTextureLeavesTheAnchorAtTheTopLeft)
{
    BackendFixture fixture("SDLGPU", 200, 100);
    std::unique_ptr<sdl::ITexture> texture(fixture.SolidTexture(100, 50, 0xFF0000));
    // The cast holds only because the fixture was built with "SDLGPU", so its textures are of this
    // class.
    GPU_Image* image = static_cast<sdl::SDLGPUTexture&>(*texture).GetImage();
    fixture.Renderer().Clear();
    fixture.Renderer().DrawTexture(*texture, sdl::Point{10, 20});
    // -1 is not an expected anchor, so a call that wrote nothing would be noticed.
    float ax = -1;
    float ay = -1;
    GPU_GetAnchor(image, &ax, &ay);
    EXPECT_EQ(ax, 0.0f);
    EXPECT_EQ(ay, 0.0f);
    // With the anchor at the image's centre, the same draw would cover x from -40 to 60 and y from
    // -5 to 45.
    padui_test::ExpectFilledRect(sdl::Rect{10, 20, 100, 50}, 0xFF0000);
}

TEST(SdlGpuRenderer, TextureWithoutImageReportsNothingAndZeroSize)
{
    BackendFixture fixture("SDLGPU");
    // Capturing starts before the texture is made, so creating it must be as silent as measuring
    // it.
    CapturedStdout out;
    std::unique_ptr<sdl::ITexture> empty(fixture.Renderer().RenderTextToTexture(nullptr, "", 0xFFFFFF));
    const sdl::Rect rect = empty->GetRect();
    EXPECT_EQ(rect.w + rect.h + rect.x + rect.y, 0.0f);
    EXPECT_EQ(out.Text(), "");
}

TEST(SdlGpuRenderer, DestroyingATextureRendererKeepsTheWindowDrawing)
{
    BackendFixture fixture("SDLGPU");
    std::unique_ptr<sdl::ITexture> target(fixture.Renderer().CreateRenderTargetTexture(sdl::Size{8, 8}));
    {
        std::unique_ptr<sdl::IRenderer> into(fixture.Renderer().CreateTextureRenderer(*target));
        into->Clear();
        // Calls to the two renderers alternate on purpose: each must reach its own target although
        // the other was used just before.
        fixture.Renderer().Clear();
        into->FillRect(sdl::Rect{0, 0, 8, 8}, 0x00FF00);
        fixture.Renderer().FillRect(sdl::Rect{50, 0, 4, 4}, 0x0000FF);
    }
    ASSERT_NE(OpenWindow(), nullptr);
    // The texture covers x 0 to 7, so the blue square at x 50 remains from the time when both
    // renderers were alive.
    fixture.Renderer().DrawTexture(*target, sdl::Point{0, 0});
    EXPECT_EQ(ReadPixel(4, 4), 0x00FF00u);
    EXPECT_EQ(ReadPixel(51, 1), 0x0000FFu);
}

TEST(SdlGpuRendererDeathTest, LayerThatCannotStartExitsWithMinusOne)
{
    // The threadsafe style runs the test binary again for the child, so it does not inherit SDL
    // state from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An exit status keeps only its low eight bits, so exit(-1) is seen as 255. The message is
    // matched against stderr, which is why the child redirects its stdout there.
    EXPECT_EXIT(
        {
            padui_test::RedirectStdoutToStderr();
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            sdl::CreateSDLGPURenderer(sdl::Size{10, 10}, "t", false);
        },
        ::testing::ExitedWithCode(255), "GPU_Init failed");
}

TEST(Sdl2RendererDeathTest, WindowThatCannotOpenExitsWithMinusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The environment and rendererName are changed in the child process only, so later tests keep
    // their settings. rendererName has to be set before the factory is called, as the factory
    // chooses the back end.
    EXPECT_EXIT(
        {
            padui_test::RedirectStdoutToStderr();
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            SDL_VideoInit(nullptr);
            rendererName = "SDL2";
            sdl::RenderFactory::CreateRenderer(sdl::Size{10, 10}, "t", false);
        },
        ::testing::ExitedWithCode(255), "SDL_CreateWindow failed: ");
}

}  // namespace
