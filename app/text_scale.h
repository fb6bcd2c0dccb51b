// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The user's text size (WCAG 1.4.4: text resized to 200 % without loss of content): one
/// setting, SettingsRecord::textScale, from 1.0 (100 %) to 2.0 (200 %), that makes every text
/// of the theme bigger, and the room the layouts give text with it. It is applied in one place,
/// ApplyTextScale, when a theme is made (TvTheme applies it) or when the program applies it
/// to its theme; screens made afterwards have the new size, and screens on show take it when
/// the program applies the theme with Application::ApplyTheme (widgets/theme_change.h). Layouts that hold text multiply
/// their text's room (row heights, field widths) by the theme's textScale, through TextLayoutPixels.

#include <cstdint>

#include "settings.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// The smallest and the largest text size.
constexpr float kSmallestTextScale = 1.0f;
/// See kSmallestTextScale.
constexpr float kLargestTextScale = 2.0f;

/// Settings.textScale clamped to 1 to 2 (1 for a value that is not a number), with one logged
/// line for each value outside that it met.
float TextScale();

/// Every text of `theme` (its default, title and caption fonts) at `factor` times the size
/// it has at 100 %, from the size theme.textScale says it has now; theme.textScale becomes
/// `factor` (clamped to 1 to 2). Blank fonts stay blank.
void ApplyTextScale(Theme& theme, float factor);

/// Layout units that hold text, in whole pixels: at the theme's layout scale times its text scale.
float TextLayoutPixels(float units, const Theme& theme);

}  // namespace padui_names
