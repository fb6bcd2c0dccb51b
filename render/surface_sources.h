// SPDX-License-Identifier: Zlib
#pragma once
// Where the back ends' surfaces come from: text (SDL2_ttf), image files (SDL2_image) and
// SVG text. Each back end turns the surface into its own kind of texture.

#include <functional>
#include <string>

#include "render/render_types.h"
#include "render/svg/svg_surface.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace sdl {

class ITexture;

// One line of UTF-8 text, anti-aliased and opaque; null for an empty text.
SDL_Surface* RenderTextSurface(TTF_Font* font, const std::string& text, const Color& color);

// How the back ends draw an SVG document: at width x height pixels (0 x 0: its declared size),
// and with currentColor standing for a colour of the program's where one is given.
SvgRasterOptions SvgOptions(int width, int height);
SvgRasterOptions SvgOptions(int width, int height, const Color& currentColor);

// The surface of an SVG document, drawn as `options` ask, handed to `fromSurface`, whose
// result is returned; the pixel buffer behind the surface is freed afterwards, whatever
// happened.
ITexture* TextureFromSvg(const std::string& svg, const SvgRasterOptions& options,
                         const std::function<ITexture*(SDL_Surface*)>& fromSurface);

}  // namespace sdl
