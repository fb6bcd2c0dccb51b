// SPDX-License-Identifier: Zlib
#include "tests/support/image_fixtures.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sstream>

#include "tests/support/backend_fixture.h"

namespace padui_test {

namespace {

// Makes solid and two-colour pictures as surfaces, image files and SVG text, and checks drawn
// rectangles by reading pixels back. The solid variants call the split ones with one colour twice,
// and the file writers hand a new surface to Save, which frees it. A caller of SplitSurface or
// SolidSurface must free the result itself. ExpectFilledRect reads through ReadPixel, so a window
// renderer must exist and its current target must hold the drawing.
Uint32 MapRgb(const SDL_Surface* surface, std::uint32_t rgb)
{
    return SDL_MapRGB(surface->format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                      static_cast<Uint8>(rgb));
}

void Save(SDL_Surface* surface, const std::string& path, bool png)
{
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    const int result = png ? IMG_SavePNG(surface, path.c_str()) : SDL_SaveBMP(surface, path.c_str());
    // Freed before the result is checked, because a failing ASSERT_EQ returns at once and would
    // leak the surface.
    SDL_FreeSurface(surface);
    ASSERT_EQ(result, 0) << path << ": " << SDL_GetError();
}

std::string Hex(std::uint32_t rgb)
{
    std::ostringstream text;
    text << std::hex << rgb;
    return text.str();
}

}  // namespace

SDL_Surface* SplitSurface(int width, int height, std::uint32_t left, std::uint32_t right)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr) {
        const SDL_Rect leftHalf{0, 0, width / 2, height};
        // Takes what the left half leaves, so no column stays unfilled: width 21 splits into 10
        // and 11.
        const SDL_Rect rightHalf{width / 2, 0, width - width / 2, height};
        SDL_FillRect(surface, &leftHalf, MapRgb(surface, left));
        SDL_FillRect(surface, &rightHalf, MapRgb(surface, right));
    }
    return surface;
}

SDL_Surface* SolidSurface(int width, int height, std::uint32_t rgb)
{
    return SplitSurface(width, height, rgb, rgb);
}

void WriteSolidPng(const std::string& path, int width, int height, std::uint32_t rgb)
{
    Save(SolidSurface(width, height, rgb), path, true);
}

void WriteSplitPng(const std::string& path, int width, int height, std::uint32_t left, std::uint32_t right)
{
    Save(SplitSurface(width, height, left, right), path, true);
}

void WriteSolidBmp(const std::string& path, int width, int height, std::uint32_t rgb)
{
    Save(SolidSurface(width, height, rgb), path, false);
}

std::string SvgDocument(const std::string& sizeAttributes, const std::string& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' " + sizeAttributes + ">" + body + "</svg>";
}

std::string SolidSvg(int width, int height, std::uint32_t rgb)
{
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    std::string colour = Hex(rgb);
    // Hex drops leading zeros, so 0x0000ff arrives as "ff" and becomes "0000ff". The colour must
    // fit in 24 bits, since the unsigned subtraction would wrap for more than six digits.
    colour.insert(0, 6 - colour.size(), '0');
    return SvgDocument("width='" + w + "' height='" + h + "'",
                       "<rect width='" + w + "' height='" + h + "' fill='#" + colour + "'/>");
}

void ExpectFilledRect(const sdl::Rect& rect, std::uint32_t rgb, std::uint32_t outside, int tolerance)
{
    const int left = static_cast<int>(rect.x);
    const int top = static_cast<int>(rect.y);
    // The last column inside, not one past it: x 10 and w 20 give 29, so the probes outside read
    // columns 9 and 30. The rectangle needs a free pixel to its left, to its right and below;
    // nothing is probed above it.
    const int right = left + static_cast<int>(rect.w) - 1;
    const int bottom = top + static_cast<int>(rect.h) - 1;
    const struct {
        int x;
        int y;
        std::uint32_t want;
    } probes[] = {{left, top, rgb},
                  {right, top, rgb},
                  {left, bottom, rgb},
                  {right, bottom, rgb},
                  {left - 1, top, outside},
                  {right + 1, bottom, outside},
                  {right, bottom + 1, outside}};
    for (const auto& probe : probes) {
        const std::uint32_t got = ReadPixel(probe.x, probe.y);
        EXPECT_TRUE(Near(got, probe.want, tolerance))
            << "at (" << probe.x << ", " << probe.y << "): got " << Hex(got) << ", want " << Hex(probe.want);
    }
}

}  // namespace padui_test
