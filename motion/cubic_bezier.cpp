// SPDX-License-Identifier: Zlib
#include "motion/cubic_bezier.h"

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {

// One coordinate of the curve at parameter t, with end points 0 and 1.
double Coordinate(double t, double c1, double c2)
{
    const double u = 1.0 - t;
    return 3.0 * u * u * t * c1 + 3.0 * u * t * t * c2 + t * t * t;
}

double Derivative(double t, double c1, double c2)
{
    const double u = 1.0 - t;
    return 3.0 * u * u * c1 + 6.0 * u * t * (c2 - c1) + 3.0 * t * t * (1.0 - c2);
}

// The parameter at which the curve reaches `x` in time. Newton's method converges in a few
// steps on these curves; where the slope vanishes, bisection (x rises with t, since both time
// controls lie in [0, 1]) finishes the job.
double ParameterAt(double x, double x1, double x2)
{
    double t = x;
    for (int i = 0; i < 8; ++i) {
        const double error = Coordinate(t, x1, x2) - x;
        if (std::fabs(error) < 1e-7) {
            return t;
        }
        const double slope = Derivative(t, x1, x2);
        if (std::fabs(slope) < 1e-6) {
            break;
        }
        t = std::clamp(t - error / slope, 0.0, 1.0);
    }
    double low = 0.0;
    double high = 1.0;
    t = x;
    for (int i = 0; i < 40 && high - low > 1e-9; ++i) {
        (Coordinate(t, x1, x2) < x ? low : high) = t;
        t = (low + high) / 2.0;
    }
    return t;
}

}  // namespace

float CubicBezier::Ease(float time) const
{
    if (time <= 0.0f) {
        return 0.0f;
    }
    if (time >= 1.0f) {
        return 1.0f;
    }
    const double t = ParameterAt(time, std::clamp(x1, 0.0f, 1.0f), std::clamp(x2, 0.0f, 1.0f));
    return static_cast<float>(Coordinate(t, y1, y2));
}

}  // namespace sdl
