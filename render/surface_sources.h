// SPDX-License-Identifier: Zlib
#pragma once
// Where the back ends' surfaces come from: text (SDL2_ttf), image files (SDL2_image) and
// SVG text. Each back end turns the surface into its own kind of texture.

#include <functional>
#include <string>

#include "render/render_types.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace sdl {

class ITexture;

// One line of UTF-8 text, anti-aliased and opaque; null for an empty text.
SDL_Surface* RenderTextSurface(TTF_Font* font, const std::string& text, const Color& color);

// The surface of an SVG document, drawn at width x height pixels (0 x 0: its declared size),
// handed to `fromSurface`, whose result is returned; the pixel buffer behind the surface is
// freed afterwards, whatever happened.
ITexture* TextureFromSvg(const std::string& svg, int width, int height,
                         const std::function<ITexture*(SDL_Surface*)>& fromSurface);

}  // namespace sdl
