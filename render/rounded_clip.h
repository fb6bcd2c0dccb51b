// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The part of a texture's rectangle that lies inside a rounded rectangle, as a convex polygon
/// for a back end to draw as triangles (a cover picture inside its rounded card). The rounded
/// rectangle is snapped as the back ends' rounded fills snap theirs (whole pixels, the radius
/// rounded and clamped to half the shorter side), and its curves are chords inside the circle,
/// so that no pixel the fill leaves out is drawn.

#include <vector>

#include "render_types.h"

namespace sdl {

/// One corner of the polygon: a window place and the texture place drawn there (0 to 1).
struct ClipVertex {
    float x = 0.0f;  ///< window x
    float y = 0.0f;  ///< window y
    float u = 0.0f;  ///< texture x, 0 at the destination's left edge, 1 at its right
    float v = 0.0f;  ///< texture y, 0 at the destination's top edge, 1 at its bottom
};

/// The polygon, in order round its edge, of `destination` (truncated to whole pixels, as the
/// back ends place a stretched texture) inside `clip` with corners of `radius`; empty when
/// they do not meet. Draw it as the fan (0, i, i + 1).
std::vector<ClipVertex> RoundedClipPolygon(const Rect& destination, const Rect& clip, float radius);

}  // namespace sdl
