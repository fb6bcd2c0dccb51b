// SPDX-License-Identifier: Zlib
// The back end on a program's renderer: whichever way a texture is made (a copied surface,
// as shaped text, rounded shapes and background-loaded covers are; an SVG; a streaming or
// render-target texture; through a texture renderer), it is linearly filtered although the
// program left SDL's scale-quality hint at nearest, and once the program has destroyed its
// renderer first, letting the texture go never touches what SDL freed (SDL reports an invalid
// texture; the address sanitizer builds see the use after free).

#include "render/sdl2/sdl_borrowed_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/native_handles.h"
#include "render/sdl2/sdl_texture.h"
#include "tests/support/sdl_test_env.h"

namespace {

using Made = std::unique_ptr<sdl::ITexture>;

sdl::ITexture* CopiedSurface(sdl::IRenderer& renderer)
{
    const sdl::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, 0xFF20A040);
    return renderer.CopySurfaceToTexture(*surface);
}

struct MakeCase {
    const char* name;
    std::function<Made(sdl::SDLBorrowedRenderer&)> make;
};

const MakeCase kMakes[] = {
    {"CopiedSurface", [](sdl::SDLBorrowedRenderer& renderer) { return Made(CopiedSurface(renderer)); }},
    {"Svg",
     [](sdl::SDLBorrowedRenderer& renderer) {
         return Made(renderer.CreateTextureFromSVG(
             "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>"));
     }},
    {"Streaming",
     [](sdl::SDLBorrowedRenderer& renderer) {
         return Made(renderer.CreateTexture(sdl::Size{8, 8}, "ARGB8888"));
     }},
    {"RenderTarget",
     [](sdl::SDLBorrowedRenderer& renderer) {
         return Made(renderer.CreateRenderTargetTexture(sdl::Size{8, 8}));
     }},
    {"CopiedSurfaceThroughATextureRenderer",
     [](sdl::SDLBorrowedRenderer& renderer) {
         const Made target(renderer.CreateRenderTargetTexture(sdl::Size{8, 8}));
         const std::unique_ptr<sdl::IRenderer> into(renderer.CreateTextureRenderer(*target));
         return Made(CopiedSurface(*into));
     }},
};

class BorrowedRendererTextures : public ::testing::TestWithParam<MakeCase> {};

TEST_P(BorrowedRendererTextures, AreLinearAndOutliveTheProgramsRendererSafely)
{
    padui_test::SdlSession session;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // the program's choice, for its own textures
    SDL_Window* window = SDL_CreateWindow("program", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* programs = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(programs, nullptr) << SDL_GetError();
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    bool alive = true;
    std::string textureError;
    std::string shapesError;
    padui_test::CapturedStdout output;
    {
        sdl::SDLBorrowedRenderer renderer(window, programs);
        Made texture = GetParam().make(renderer);
        SDL_Texture* native = texture ? static_cast<sdl::SDLTexture&>(*texture).GetNative() : nullptr;
        SDL_GetTextureScaleMode(native, &mode);
        // The rounded shapes' textures, kept by the renderer itself until it goes.
        renderer.FillRoundedRect(sdl::Rect{0, 0, 40, 40}, 12.0f, 0xFFFF3060);

        SDL_DestroyRenderer(programs);  // against the documented order
        alive = renderer.RendererAlive();
        SDL_ClearError();
        texture.reset();
        textureError = SDL_GetError();
    }
    shapesError = SDL_GetError();
    const std::string text = output.Text();
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
    EXPECT_FALSE(alive);
    EXPECT_EQ(textureError, "") << "the texture touched what its renderer freed";
    EXPECT_EQ(shapesError, "") << "the renderer's own shapes touched what SDL freed";
    EXPECT_EQ(padui_test::CountOf(text, "renderer was destroyed before"), 1) << text;
    SDL_DestroyWindow(window);
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}

INSTANTIATE_TEST_SUITE_P(Cases, BorrowedRendererTextures, ::testing::ValuesIn(kMakes),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
