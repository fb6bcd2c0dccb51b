// SPDX-License-Identifier: Zlib
#include "render/shape_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "app/log.h"
#include "app/native_handles.h"
#include "render/itexture.h"

namespace sdl {

namespace {

// Sub-samples per pixel along each axis when a curve's coverage is measured.
constexpr int kSamples = 4;

// Turns rounded rectangles and gradients into modulated texture draws and blended rectangles on
// whole pixels. The public calls snap the rectangle, limit radius and thickness to what fits, then
// place cached corner or strip textures. Kept looks those up, making one on a miss and sometimes
// emptying the cache first, so a texture pointer is good only until the next lookup.
struct PixelBox {
    int x;
    int y;
    int w;
    int h;
};

// The casts drop the fraction: x 10.9 becomes 10, and a width of 0.6 becomes 0, which the drawing
// calls treat as empty.
PixelBox Snapped(const Rect& rect)
{
    return PixelBox{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                    static_cast<int>(rect.h)};
}

Rect ToRect(int x, int y, int w, int h)
{
    return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

// Negative values count as 0; halves round up, so 2.5 gives 3.
int Rounded(float value)
{
    return static_cast<int>(std::lround(std::max(value, 0.0f)));
}

// The share of a pixel's sub-samples that lie in the ring between inner and outer radius
// about (cx, cy), as an alpha value.
std::uint32_t Coverage(int px, int py, float cx, float cy, float outer, float inner)
{
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625 and
            // 0.875, measured from the arc's centre.
            const float x = static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples - cx;
            const float y = static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples - cy;
            const float distance = std::sqrt(x * x + y * y);
            inside += (distance <= outer && distance >= inner) ? 1 : 0;
        }
    }
    // Adding half the divisor rounds to nearest: 8 of 16 samples give (2040 + 8) / 16 = 128, and
    // all 16 give 255.
    return static_cast<std::uint32_t>((inside * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
}

// A surface of width x height whose pixels (0xAARRGGBB) come from `pixel`; null when SDL cannot make it.
SurfaceHandle MakeSurface(int width, int height, const std::function<Color(int, int)>& pixel)
{
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log("ShapePainter: SDL_CreateRGBSurfaceWithFormat failed, error=%s\n", SDL_GetError());
        return surface;
    }
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond width * 4.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = pixel(x, y);
        }
    }
    return surface;
}

}  // namespace

ITexture* ShapePainter::Kept(const Key& key, const std::function<ITexture*()>& make)
{
    const auto found = textures.find(key);
    if (found != textures.end()) {
        return found->second.get();
    }
    // Clearing destroys every kept texture, so it must come before the new one is made and stored,
    // and no caller may still hold an earlier pointer.
    if (textures.size() >= kMaxTextures) {
        textures.clear();
    }
    std::unique_ptr<ITexture> made(make());
    // A texture without an image reports zero width. It is dropped rather than stored, so the next
    // call with this key tries again.
    if (!made || made->GetRect().w <= 0.0f) {
        return nullptr;
    }
    return textures.emplace(key, std::move(made)).first->second.get();
}

// White with the curve's coverage as alpha, so one texture serves every colour.
ITexture* ShapePainter::Corner(int radius, int ring, int corner)
{
    // The closing -1, against -2 in Strip, keeps a corner's key from matching a gradient's when
    // the other numbers agree.
    const Key key{radius, static_cast<std::uint32_t>(ring), 0u, corner, -1};
    return Kept(key, [&]() -> ITexture* {
        const auto r = static_cast<float>(radius);
        // The arc's centre lies at the texture corner nearest the shape's middle: (r, r) for the
        // top left, (0, 0) for the bottom right.
        const float cx = (corner == 0 || corner == 3) ? r : 0.0f;
        const float cy = (corner == 0 || corner == 1) ? r : 0.0f;
        // No distance is below -1, so a ring of 0 passes the inner test everywhere and gives a
        // filled quarter disc.
        const float inner = ring > 0 ? r - static_cast<float>(ring) : -1.0f;
        const SurfaceHandle surface = MakeSurface(
            radius, radius, [&](int x, int y) { return (Coverage(x, y, cx, cy, r, inner) << 24) | 0xffffffu; });
        return surface ? target.CopySurfaceToTexture(*surface) : nullptr;
    });
}

ITexture* ShapePainter::Strip(Color from, Color to, int length, GradientAxis axis)
{
    const bool vertical = axis == GradientAxis::Vertical;
    const Key key{length, from, to, vertical ? 0 : 1, -2};
    return Kept(key, [&]() -> ITexture* {
        // One pixel wide across the gradient; drawing stretches it to the rectangle's other side.
        const SurfaceHandle surface = MakeSurface(vertical ? 1 : length, vertical ? length : 1, [&](int x, int y) {
            return GradientColorAt(from, to, vertical ? y : x, length);
        });
        return surface ? target.CopySurfaceToTexture(*surface) : nullptr;
    });
}

void ShapePainter::DrawCorners(const Rect& box, int radius, int ring, const Color& color)
{
    const PixelBox b = Snapped(box);
    // Both arrays run clockwise from the top left, matching the corner numbers that Corner
    // expects.
    const int left[] = {b.x, b.x + b.w - radius, b.x + b.w - radius, b.x};
    const int top[] = {b.y, b.y, b.y + b.h - radius, b.y + b.h - radius};
    for (int corner = 0; corner < 4; ++corner) {
        // Each texture is drawn before the next lookup, which may empty the cache.
        ITexture* texture = Corner(radius, ring, corner);
        if (texture != nullptr) {
            target.DrawTextureModulated(*texture, ToRect(left[corner], top[corner], radius, radius), color);
        }
    }
}

void ShapePainter::FillRoundedRect(const Rect& rect, float radius, const Color& color)
{
    const PixelBox b = Snapped(rect);
    if (b.w <= 0 || b.h <= 0 || AlphaOf(color) == 0) {
        return;
    }
    // The radius stops at half the shorter side: 30 x 11 with radius 20 gives 5, leaving one row
    // between the corners.
    const int r = std::min({Rounded(radius), b.w / 2, b.h / 2});
    if (r == 0) {
        target.FillRectBlended(ToRect(b.x, b.y, b.w, b.h), color);
        return;
    }
    DrawCorners(rect, r, 0, color);
    // The middle column takes the full height and the side pieces only the rows between the
    // corners, so no pixel is blended twice.
    target.FillRectBlended(ToRect(b.x + r, b.y, b.w - 2 * r, b.h), color);
    if (b.h > 2 * r) {
        target.FillRectBlended(ToRect(b.x, b.y + r, r, b.h - 2 * r), color);
        target.FillRectBlended(ToRect(b.x + b.w - r, b.y + r, r, b.h - 2 * r), color);
    }
}

void ShapePainter::DrawRoundedRect(const Rect& rect, float radius, float thickness, const Color& color)
{
    const PixelBox b = Snapped(rect);
    if (b.w <= 0 || b.h <= 0 || AlphaOf(color) == 0) {
        return;
    }
    // At least 1, so a box one pixel wide or high still gets an outline.
    const int half = std::max(std::min(b.w / 2, b.h / 2), 1);
    const int t = std::min(std::max(Rounded(thickness), 1), half);
    // The radius is raised to the thickness so that the ring fits in its corner squares: 40 x 20
    // with radius 2 and thickness 4 gives t = 4 and r = 4.
    const int r = std::min(std::max(Rounded(radius), t), half);
    DrawCorners(rect, r, t, color);
    const int across = b.w - 2 * r;
    const int down = b.h - 2 * r;
    if (across > 0) {
        target.FillRectBlended(ToRect(b.x + r, b.y, across, t), color);
        target.FillRectBlended(ToRect(b.x + r, b.y + b.h - t, across, t), color);
    }
    if (down > 0) {
        target.FillRectBlended(ToRect(b.x, b.y + r, t, down), color);
        target.FillRectBlended(ToRect(b.x + b.w - t, b.y + r, t, down), color);
    }
}

void ShapePainter::FillGradient(const Rect& rect, const Color& from, const Color& to, GradientAxis axis)
{
    const PixelBox b = Snapped(rect);
    const int length = axis == GradientAxis::Vertical ? b.h : b.w;
    // Returning here also keeps a zero or negative length from reaching Strip.
    if (b.w <= 0 || b.h <= 0) {
        return;
    }
    ITexture* strip = Strip(from, to, length, axis);
    if (strip != nullptr) {
        // Opaque white modulation leaves the strip's own colours and alpha unchanged.
        target.DrawTextureModulated(*strip, ToRect(b.x, b.y, b.w, b.h), 0xffffffff);
    }
}

}  // namespace sdl
