// SVG text through the parser and the rasteriser.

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
    return 0;
}
