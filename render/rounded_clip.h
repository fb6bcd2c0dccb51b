// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A texture drawn inside a rounded rectangle (a cover picture on its rounded card), in pieces a
/// back end draws cheaply and exactly: the straight parts are the texture copied as ever under a
/// clip rectangle (so that those pixels are the ones an unclipped copy gives), the four curved
/// corners convex polygons drawn as textured triangles. The rounded rectangle is snapped as the
/// back ends' rounded fills snap theirs (whole pixels, the radius rounded and clamped to half
/// the shorter side), and its curves are chords inside the circle, so that no pixel the fill
/// leaves out is drawn.

#include <functional>
#include <vector>

#include "render_types.h"

namespace sdl {

class IRenderer;

/// One corner of a polygon: a window place and the texture place drawn there (0 to 1).
struct ClipVertex {
    float x = 0.0f;  ///< window x
    float y = 0.0f;  ///< window y
    float u = 0.0f;  ///< texture x, 0 at the destination's left edge, 1 at its right
    float v = 0.0f;  ///< texture y, 0 at the destination's top edge, 1 at its bottom
};

/// The pieces of a rounded rectangle a texture is drawn in.
struct RoundedClip {
    std::vector<Rect> bands;  ///< the straight parts, window coordinates
    std::vector<std::vector<ClipVertex>>
        corners;  ///< the curved parts inside the destination, each a fan (0, i, i + 1)
};

/// The pieces of `clip` with corners of `radius`, for a texture stretched into `destination`
/// (its corners' texture places follow from it); corners outside the destination are left out.
RoundedClip RoundedClipPieces(const Rect& destination, const Rect& clip, float radius);

/// Where a texture of `size` copied scaled at `position` lands in whole pixels: the corner and
/// the size truncated toward zero, as the back ends (and SDL's software renderer) place it.
Rect WholePixelDestination(const Point& position, const Size& size, float scaleX, float scaleY);

/// Runs `draw` once per band with drawing limited to the band (inside the clip rectangle in
/// force), then puts the clip rectangle back.
void DrawInEachBand(IRenderer& renderer, const std::vector<Rect>& bands, const std::function<void()>& draw);

}  // namespace sdl
