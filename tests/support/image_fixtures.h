// SPDX-License-Identifier: Zlib
#pragma once
// Image files, surfaces and SVG documents for the tests, made on the spot, and expectations on
// the pixels that drawing left in the window renderer's current target.

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "render/render_types.h"

namespace padui_test {

// A width x height RGB surface whose left half is one colour and right half another (0xRRGGBB).
SDL_Surface* SplitSurface(int width, int height, std::uint32_t left, std::uint32_t right);
SDL_Surface* SolidSurface(int width, int height, std::uint32_t rgb);

// Image files of one colour, or split in halves; fail the test when they cannot be written.
void WriteSolidPng(const std::string& path, int width, int height, std::uint32_t rgb);
void WriteSplitPng(const std::string& path, int width, int height, std::uint32_t left, std::uint32_t right);
void WriteSolidBmp(const std::string& path, int width, int height, std::uint32_t rgb);

// An SVG document with the size attributes and body given, and one filled with a colour.
std::string SvgDocument(const std::string& sizeAttributes, const std::string& body = "");
std::string SolidSvg(int width, int height, std::uint32_t rgb);

// What CreateSurfaceFromSVG returns (the surface over its RGBA pixels), freed when it goes.
struct RasterisedSvg {
    SDL_Surface* surface = nullptr;
    unsigned char* pixels = nullptr;
    RasterisedSvg() = default;
    RasterisedSvg(const RasterisedSvg&) = delete;
    RasterisedSvg& operator=(const RasterisedSvg&) = delete;
    ~RasterisedSvg()
    {
        SDL_FreeSurface(surface);
        std::free(pixels);
    }
    // 0xRRGGBBAA, straight alpha.
    std::uint32_t At(int x, int y) const
    {
        const unsigned char* p = pixels + (y * surface->w + x) * 4;
        return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    }
};

// Expects `rgb` (within `tolerance` per channel) at the four inner corners of the rectangle and
// `outside` at the pixels just left of, right of and below it.
void ExpectFilledRect(const sdl::Rect& rect, std::uint32_t rgb, std::uint32_t outside = 0, int tolerance = 0);

}  // namespace padui_test
