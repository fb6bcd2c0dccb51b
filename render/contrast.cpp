// SPDX-License-Identifier: Zlib
#include "render/contrast.h"

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {

// Finds how far a colour must move toward another to stand out from a set of backgrounds.
// ColorWithContrast steps along the way, blends the channels with Mix and tests each blend with
// ContrastRatio, which compares the luminances built from linearised channels.
double Linear(std::uint8_t channel)
{
    const double c = static_cast<double>(channel) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color color)
{
    return 0.2126 * Linear(RedOf(color)) + 0.7152 * Linear(GreenOf(color)) + 0.0722 * Linear(BlueOf(color));
}

std::uint32_t Mix(std::uint8_t from, std::uint8_t to, int step, int steps)
{
    // Multiplying before dividing keeps the fraction, and the quotient truncates toward zero: 10
    // to 20 at step 10 of 64 gives 11.
    const int value = from + (static_cast<int>(to) - static_cast<int>(from)) * step / steps;
    return static_cast<std::uint32_t>(std::clamp(value, 0, 255));
}

}  // namespace

double ContrastRatio(Color a, Color b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color ColorWithContrast(Color from, Color toward, const std::vector<Color>& against, double ratio)
{
    constexpr int kSteps = 64;
    for (int step = 0; step <= kSteps; ++step) {
        const Color mixed = (Mix(RedOf(from), RedOf(toward), step, kSteps) << 16) |
                            (Mix(GreenOf(from), GreenOf(toward), step, kSteps) << 8) |
                            Mix(BlueOf(from), BlueOf(toward), step, kSteps);
        // With no backgrounds this holds at step 0, so `from` comes back without its alpha.
        const bool reaches = std::all_of(against.begin(), against.end(),
                                         [&](Color behind) { return ContrastRatio(mixed, behind) >= ratio; });
        if (reaches) {
            return mixed;
        }
    }
    // Step 64 was already `toward` itself, so here even that fell short.
    return toward & 0xFFFFFFu;
}

}  // namespace sdl
