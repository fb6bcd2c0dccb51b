// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Easing curves: how far along an animation is, as a fraction of its way, at a fraction of its
/// time. A curve is a cubic Bézier from (0, 0) to (1, 1) with two control points, as style
/// sheets write them: cubic-bezier(x1, y1, x2, y2).

namespace sdl {

/// A cubic Bézier easing curve through (0, 0), (x1, y1), (x2, y2) and (1, 1).
struct CubicBezier {
    float x1 = 0.0f;  ///< first control point, time (0 to 1)
    float y1 = 0.0f;  ///< first control point, progress
    float x2 = 1.0f;  ///< second control point, time (0 to 1)
    float y2 = 1.0f;  ///< second control point, progress

    /// The progress at `time`, both as fractions: 0 at 0 and exactly 1 at 1 or later.
    float Ease(float time) const;
};

/// The standard curve: leaves gently and settles slowly, most of the way done by half time.
constexpr CubicBezier kStandardEasing{0.2f, 0.0f, 0.0f, 1.0f};
/// Constant speed.
constexpr CubicBezier kLinearEasing{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace sdl
