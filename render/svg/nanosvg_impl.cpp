// SPDX-License-Identifier: Zlib
// The one translation unit that compiles nanosvg's parser and rasteriser, with internal
// linkage: a program that links a nanosvg of its own (many do, through other libraries) gets
// no clash, and the toolkit reaches nanosvg only through the functions at the end.
// The copy that ships with SDL2_image marks a callback SDLCALL, so SDL's headers come first.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define NSVG_EXPORT static  // NOLINT(cppcoreguidelines-macro-usage): nanosvg's own switch
#define NANOSVG_IMPLEMENTATION
#define NANOSVGRAST_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"  // the parts of nanosvg the toolkit does not call
#include <nanosvg.h>
#include <nanosvgrast.h>
#pragma GCC diagnostic pop

// After nanosvg's definitions: its header is included once, and what it declares is static.
#include "render/svg/nanosvg_include.h"

namespace sdl {

NSVGimage* NanoSvgParse(char* input, const char* units, float dpi)
{
    return nsvgParse(input, units, dpi);
}

void NanoSvgDelete(NSVGimage* image)
{
    nsvgDelete(image);
}

NSVGrasterizer* NanoSvgCreateRasterizer()
{
    return nsvgCreateRasterizer();
}

void NanoSvgDeleteRasterizer(NSVGrasterizer* rasterizer)
{
    nsvgDeleteRasterizer(rasterizer);
}

void NanoSvgRasterize(NSVGrasterizer* rasterizer, NSVGimage* image, float tx, float ty, float scale,
                      unsigned char* pixels, int width, int height, int stride)
{
    nsvgRasterize(rasterizer, image, tx, ty, scale, pixels, width, height, stride);
}

}  // namespace sdl
