#include "render/svg/svg_surface.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/log.h"
#include "render/svg/nanosvg_include.h"

namespace sdl {

namespace {

char* CopyText(const std::string& svg)
{
    const size_t length = std::strlen(svg.c_str());
    auto* copy = static_cast<char*>(std::malloc(length + 1));
    if (copy != nullptr) {
        std::memcpy(copy, svg.c_str(), length + 1);
    }
    return copy;
}

// True when a declared size can be rasterised: finite, not negative, and within the limits.
bool IsSaneSize(float width, float height)
{
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0.0f || height < 0.0f) {
        return false;
    }
    if (width >= static_cast<float>(kMaxSvgSide + 1) || height >= static_cast<float>(kMaxSvgSide + 1)) {
        return false;
    }
    const long long pixels = static_cast<long long>(width) * static_cast<long long>(height);
    return pixels <= kMaxSvgPixels;
}

}  // namespace

SDL_Surface* CreateSurfaceFromSVG(const std::string& svg, unsigned char** pixels)
{
    char* text = CopyText(svg);
    if (text == nullptr) {
        return nullptr;
    }
    NSVGimage* image = nsvgParse(text, "px", 96.0f);
    if (image == nullptr) {
        Log("CreateSurfaceFromSVG nsvgParse failed\n");
        std::free(text);
        return nullptr;
    }
    if (!IsSaneSize(image->width, image->height)) {
        Log("CreateSurfaceFromSVG: refused image of size %g x %g (limit %d x %d, %lld pixels)\n",
            static_cast<double>(image->width), static_cast<double>(image->height), kMaxSvgSide, kMaxSvgSide,
            kMaxSvgPixels);
        nsvgDelete(image);
        std::free(text);
        return nullptr;
    }
    const int width = static_cast<int>(image->width);
    const int height = static_cast<int>(image->height);
    const size_t stride = static_cast<size_t>(width) * 4;

    *pixels = static_cast<unsigned char*>(std::malloc(stride * static_cast<size_t>(height)));
    if (*pixels == nullptr) {
        nsvgDelete(image);
        std::free(text);
        return nullptr;
    }
    NSVGrasterizer* rasterizer = nsvgCreateRasterizer();
    if (rasterizer == nullptr) {
        Log("CreateSurfaceFromSVG nsvgCreateRasterizer failed\n");
        nsvgDelete(image);
        std::free(text);
        return nullptr;
    }
    nsvgRasterize(rasterizer, image, 0.0f, 0.0f, 1.0f, *pixels, width, height, static_cast<int>(stride));
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(*pixels, width, height, 32, static_cast<int>(stride),
                                                    0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    nsvgDeleteRasterizer(rasterizer);
    nsvgDelete(image);
    std::free(text);
    return surface;
}

}  // namespace sdl
