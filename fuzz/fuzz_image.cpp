// SPDX-License-Identifier: Zlib
// Image files through Draw::LoadTexture (the header's size check, then the SDL2 back end's
// CreateTextureFromFile) on SDL's software renderer, then drawn.

#include <memory>

#include "fuzz/fuzz_support.h"
#include "render/sdl2/sdl_renderer.h"
#include "resources/draw.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    padui_fuzz::InitOnce();
    static sdl::SDLRenderer* renderer = new sdl::SDLRenderer(sdl::Size{64, 64}, "fuzz", false);
    const std::string path = padui_fuzz::WriteScratchFile("image", data, size);
    std::unique_ptr<sdl::ITexture> texture(Draw::LoadTexture(*renderer, path));
    if (!texture) {
        return 0;
    }
    renderer->DrawTexture(*texture, sdl::Point{1, 1});
    renderer->RenderTextureScaled(*texture, sdl::Point{0, 0}, 0.5f, 0.5f);
    return 0;
}
