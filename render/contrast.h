// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Contrast between colours as WCAG 2 defines it (relative luminance of sRGB), and the colour
/// that reaches a contrast with the least change: how the widgets derive placeholder and edge
/// colours from a theme instead of fixing them.

#include <vector>

#include "render_types.h"

namespace sdl {

/// The contrast ratio of two opaque colours (0xRRGGBB; alpha is ignored), from 1 to 21.
double ContrastRatio(Color a, Color b);

/// The colour nearest `from` on the straight way to `toward` (in steps of 1/64) whose contrast
/// against every colour of `against` is at least `ratio`; `toward` when no nearer one is.
/// 0xRRGGBB, alpha 0.
Color ColorWithContrast(Color from, Color toward, const std::vector<Color>& against, double ratio);

}  // namespace sdl
