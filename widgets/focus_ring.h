#pragma once
// The theme's focus outline: `focusOutlineWidth` one-pixel rings in `focusOutlineColor`, from
// the rectangle's edge inwards, so that what lies inside stays visible.

#include "render/render_types.h"

namespace sdl {

class IRenderer;

void DrawFocusRing(IRenderer& renderer, const Rect& rect);

}  // namespace sdl
