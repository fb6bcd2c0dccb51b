// SPDX-License-Identifier: Zlib
#include "render/surface_sources.h"

#include <SDL_ttf.h>

#include <cstdio>

#include "app/native_handles.h"
#include "render/svg/svg_surface.h"

namespace sdl {

// SDL_ttf is not called for an empty text, and the colour's own alpha is dropped in favour of 255.
SDL_Surface* RenderTextSurface(TTF_Font* font, const std::string& text, const Color& color)
{
    if (text.empty()) {
        return nullptr;
    }
    const SDL_Color textColor{RedOf(color), GreenOf(color), BlueOf(color), 255};
    return TTF_RenderUTF8_Blended(font, text.c_str(), textColor);
}

SvgRasterOptions SvgOptions(int width, int height)
{
    SvgRasterOptions options;
    options.width = width;
    options.height = height;
    return options;
}

SvgRasterOptions SvgOptions(int width, int height, const Color& currentColor)
{
    SvgRasterOptions options = SvgOptions(width, height);
    // Holds '#', six hex digits and the terminator: red 255, green 128, blue 0 give #ff8000. Alpha
    // has no place in it.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", RedOf(currentColor), GreenOf(currentColor), BlueOf(currentColor));
    options.currentColor = hex;
    return options;
}

ITexture* TextureFromSvg(const std::string& svg, const SvgRasterOptions& options,
                         const std::function<ITexture*(SDL_Surface*)>& fromSurface)
{
    // The surface is handed on untested and is not freed here. The handle frees the pixels when
    // this function returns or throws, so nothing fromSurface keeps may point into them.
    unsigned char* pixels = nullptr;
    SDL_Surface* surface = CreateSurfaceFromSVG(svg, options, &pixels);
    const MallocHandle<unsigned char> ownedPixels(pixels);  // freed after the surface, whatever happens
    return fromSurface(surface);
}

}  // namespace sdl
