// SPDX-License-Identifier: Zlib
// SVG text through the preparation step, the parser and the rasteriser, at the document's own
// size and at a requested one (which rewrites the root's size and viewBox).

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "render/svg/svg_surface.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    padui_fuzz::InitOnce();
    const std::string svg(reinterpret_cast<const char*>(data), size);
    unsigned char* pixels = nullptr;
    SDL_Surface* surface = sdl::CreateSurfaceFromSVG(svg, &pixels);
    SDL_FreeSurface(surface);
    std::free(pixels);
    pixels = nullptr;
    surface = sdl::CreateSurfaceFromSVG(svg, 24, 24, &pixels);
    SDL_FreeSurface(surface);
    std::free(pixels);
    return 0;
}
