// SPDX-License-Identifier: Zlib
#include "widgets/focus_ring.h"

#include <cstdint>

#include "app/settings.h"
#include "render/irenderer.h"

namespace sdl {

namespace {
// Draws the theme's focus look in two layers, fill under the content and ring over it, and
// computes the rectangle enlarged by the focus scale. Settings.theme is read on each call, so
// nothing is cached here. A corner radius above zero selects the rounded calls, whose colours get
// their top byte set through kOpaque; square corners pass the colours unchanged.
constexpr Color kOpaque = 0xff000000;
}  // namespace

void DrawFocusRing(IRenderer& renderer, const Rect& rect)
{
    const Theme& theme = Settings.theme;
    if (theme.cornerRadius > 0.0f) {
        if (theme.focusOutlineWidth > 0) {
            renderer.DrawRoundedRect(rect, theme.cornerRadius, static_cast<float>(theme.focusOutlineWidth),
                                     theme.focusOutlineColor | kOpaque);
        }
        return;
    }
    Rect ring = rect;
    // Each pass steps in one pixel per side: width 3 on a 4 x 10 rectangle draws 4 x 10, then 2 x
    // 8, and stops at width 0.
    for (std::int32_t i = 0; i < theme.focusOutlineWidth && ring.w > 0 && ring.h > 0; ++i) {
        renderer.DrawRect(ring, theme.focusOutlineColor);
        ring = Rect{ring.x + 1, ring.y + 1, ring.w - 2, ring.h - 2};
    }
}

void DrawFocusFill(IRenderer& renderer, const Rect& rect)
{
    const Theme& theme = Settings.theme;
    if (theme.cornerRadius > 0.0f) {
        renderer.FillRoundedRect(rect, theme.cornerRadius, theme.focusFillColor | kOpaque);
    } else {
        renderer.FillRect(rect, theme.focusFillColor);
    }
}

void DrawMenuFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    if (layer == FocusLayer::UnderContent) {
        DrawFocusFill(renderer, rect);
    } else {
        DrawFocusRing(renderer, rect);
    }
}

Rect FocusScaled(const Rect& rect)
{
    return FocusScaled(rect, 1.0f);
}

Rect FocusScaled(const Rect& rect, float growth)
{
    const float grow = (Settings.theme.focusScale - 1.0f) * growth;
    // Half the gain goes to each side: scale 1.1 at growth 0.5 turns a width of 200 into 210,
    // starting 5 further left.
    const float growX = rect.w * grow * 0.5f;
    const float growY = rect.h * grow * 0.5f;
    return Rect{rect.x - growX, rect.y - growY, rect.w + 2.0f * growX, rect.h + 2.0f * growY};
}

}  // namespace sdl
