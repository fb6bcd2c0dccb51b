// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The theme's focus outline: `focusOutlineWidth` one-pixel rings in `focusOutlineColor`, from
/// the rectangle's edge inwards, so that what lies inside stays visible; and its focus fill.

#include "../render/render_types.h"
#include "widget.h"

namespace sdl {

class IRenderer;

/// Draws the theme's focus outline inside `rect`, in window coordinates, leaving its middle
/// untouched; with the TV look's corner radius the ring is rounded and anti-aliased.
void DrawFocusRing(IRenderer& renderer, const Rect& rect);

/// Fills `rect` with the theme's focus fill, with rounded corners under the TV look.
void DrawFocusFill(IRenderer& renderer, const Rect& rect);

/// The focus look of the menu's rows and buttons, one layer of it: the fill under the content,
/// the ring over it.
void DrawMenuFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer);

/// `rect` grown about its centre by the TV look's focus scale (unchanged at scale 1).
Rect FocusScaled(const Rect& rect);
/// `rect` grown about its centre by `growth` (0 to 1) of the way to the focus scale: unchanged
/// at 0, FocusScaled(rect) at 1 (a focused widget's FocusGrowth while its highlight arrives).
Rect FocusScaled(const Rect& rect, float growth);

}  // namespace sdl
