// SPDX-License-Identifier: Zlib
#include "render/surface_sources.h"

#include <SDL_ttf.h>

#include "app/native_handles.h"
#include "render/svg/svg_surface.h"

namespace sdl {

SDL_Surface* RenderTextSurface(TTF_Font* font, const std::string& text, const Color& color)
{
    if (text.empty()) {
        return nullptr;
    }
    const SDL_Color textColor{RedOf(color), GreenOf(color), BlueOf(color), 255};
    return TTF_RenderUTF8_Blended(font, text.c_str(), textColor);
}

ITexture* TextureFromSvg(const std::string& svg, int width, int height,
                         const std::function<ITexture*(SDL_Surface*)>& fromSurface)
{
    unsigned char* pixels = nullptr;
    SDL_Surface* surface = CreateSurfaceFromSVG(svg, width, height, &pixels);
    const MallocHandle<unsigned char> ownedPixels(pixels);  // freed after the surface, whatever happens
    return fromSurface(surface);
}

}  // namespace sdl
