// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Rectangle arithmetic for layout and clipping.

#include <algorithm>

#include "render_types.h"

namespace sdl {

/// Whether two rectangles share some area.
inline bool Overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// The area two rectangles share; zero width or height when none.
inline Rect Intersection(const Rect& a, const Rect& b)
{
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace sdl
