// SPDX-License-Identifier: Zlib
#include "app/text_scale.h"

#include <algorithm>
#include <cmath>

#include "app/log.h"
#include "app/tv_theme.h"

// Clamps the user's text size and multiplies a theme's fonts by it. The theme records the factor
// its fonts already carry, so ApplyTextScale multiplies by the ratio of the new factor to the
// recorded one, and a repeated call with the same factor changes nothing.
inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace {

float Clamped(float factor)
{
    // NaN is tested first because std::clamp would hand it back unchanged.
    return std::isnan(factor) ? kSmallestTextScale : std::clamp(factor, kSmallestTextScale, kLargestTextScale);
}

void Scale(FontSpec& font, float by)
{
    if (font.height > 0) {
        font.height = std::max(1, static_cast<int>(std::lround(static_cast<double>(font.height) * by)));
    }
}

}  // namespace

float TextScale()
{
    static float reported = kSmallestTextScale;
    const float asked = Settings.textScale;
    const float used = Clamped(asked);
    // NaN never equals itself, so a repeated NaN needs its own test. Just the last reported value
    // is kept: 3, 3, 2.5, 3 logs three times.
    if (used != asked && !(asked == reported || (std::isnan(asked) && std::isnan(reported)))) {
        reported = asked;
        Log("Settings.textScale %g is outside 1 to 2 (100 %% to 200 %%); %g is used\n", static_cast<double>(asked),
            static_cast<double>(used));
    }
    return used;
}

void ApplyTextScale(Theme& theme, float factor)
{
    const float to = Clamped(factor);
    const float from = theme.textScale > 0.0f && !std::isnan(theme.textScale) ? theme.textScale : 1.0f;
    if (to == from) {
        return;
    }
    // From 1 to 1.5 a height of 24 becomes 36; from 1.5 to 2 the ratio 1.333 makes that 48.
    const float by = to / from;
    for (FontSpec* font : {&theme.defaultFont, &theme.titleFont, &theme.captionFont}) {
        Scale(*font, by);
    }
    theme.textScale = to;
}

float TextLayoutPixels(float units, const Theme& theme)
{
    return static_cast<float>(sdl::LayoutPixels(units, theme.layoutScale * theme.textScale));
}

}  // namespace padui_names
