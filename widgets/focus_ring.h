// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The theme's focus outline: `focusOutlineWidth` one-pixel rings in `focusOutlineColor`, from
/// the rectangle's edge inwards, so that what lies inside stays visible.

#include "../render/render_types.h"

namespace sdl {

class IRenderer;

/// Draws the theme's focus outline inside `rect`, in window coordinates, leaving its middle untouched.
void DrawFocusRing(IRenderer& renderer, const Rect& rect);

}  // namespace sdl
