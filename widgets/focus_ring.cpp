// SPDX-License-Identifier: Zlib
#include "widgets/focus_ring.h"

#include <cstdint>

#include "app/settings.h"
#include "render/irenderer.h"

namespace sdl {

// Draws nested one-pixel outlines, each one pixel further in, and stops early when the rectangle
// is used up: 5 by 5 takes at most three.
void DrawFocusRing(IRenderer& renderer, const Rect& rect)
{
    const Theme& theme = Settings.theme;
    Rect ring = rect;
    for (std::int32_t i = 0; i < theme.focusOutlineWidth && ring.w > 0 && ring.h > 0; ++i) {
        renderer.DrawRect(ring, theme.focusOutlineColor);
        ring = Rect{ring.x + 1, ring.y + 1, ring.w - 2, ring.h - 2};
    }
}

}  // namespace sdl
