// SPDX-License-Identifier: Zlib
#pragma once
// nanosvg's types, and the toolkit's own names for the nanosvg calls it makes. nanosvg itself
// is compiled once, in nanosvg_impl.cpp, with internal linkage: its own functions (nsvgParse
// ...) are not in the library, so call these instead.

#include <cstdio>

#include <nanosvg.h>
#include <nanosvgrast.h>

namespace sdl {

/// nsvgParse: parses (and changes) the NUL-terminated document; null when it cannot.
NSVGimage* NanoSvgParse(char* input, const char* units, float dpi);
/// nsvgDelete.
void NanoSvgDelete(NSVGimage* image);
/// nsvgCreateRasterizer: null when out of memory.
NSVGrasterizer* NanoSvgCreateRasterizer();
/// nsvgDeleteRasterizer.
void NanoSvgDeleteRasterizer(NSVGrasterizer* rasterizer);
/// nsvgRasterize into `pixels` (RGBA, `stride` bytes a row).
void NanoSvgRasterize(NSVGrasterizer* rasterizer, NSVGimage* image, float tx, float ty, float scale,
                      unsigned char* pixels, int width, int height, int stride);

}  // namespace sdl
