// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The TV look: a theme for screens seen from across a room, in three variants, with sizes given
/// in layout units at a 1920 x 1080 reference and scaled to the window. The type scale (title
/// 64, body 40, caption 30 units), the spacing grid (8 units), corner radius (16 units) and
/// focus ring (4 units) are stated here once; TvTheme turns them into pixels.

#include <string>

#include "../render/render_types.h"
#include "settings.h"

namespace sdl {

/// The TV look's colour schemes. Text reaches 4.5:1 against what lies behind it in Dark and
/// Light and 7:1 in HighContrast.
enum class TvVariant { Dark, Light, HighContrast };

/// The variant's name as a command line gives it: "dark", "light" or "high-contrast".
const char* TvVariantName(TvVariant variant);

/// The variant named `name` (see TvVariantName) into `variant`; false, and `variant` left
/// alone, for any other name.
bool ParseTvVariant(const std::string& name, TvVariant& variant);

/// Pixels per layout unit for a window of that size: the layout at 1920 x 1080 fitted whole
/// (the smaller of width / 1920 and height / 1080); 1 for an empty size.
float LayoutScale(const Size& window);

/// Layout units in whole pixels at the scale (rounded, at least 1 for a positive length).
int LayoutPixels(float units, float scale);

/// The TV look in the variant, its sizes in pixels at `scale` (see LayoutScale). The fields
/// of the default theme are set too: defaultFont is the body font, focus colours the variant's.
/// Its texts have the user's text size (TextScale, app/text_scale.h).
Theme TvTheme(TvVariant variant, float scale = 1.0f);

/// When `theme` is a TV look (its tvVariant set) made at another scale than a window of that
/// size has: its sizes (fonts, ring, corners, grid) at the window's scale, each where it still
/// holds what the variant gives at the old scale, so what the program changed stays. False,
/// and the theme left alone, otherwise.
bool FollowWindowScale(Theme& theme, const Size& window);

/// Puts the TV look's fields of a theme back to the values that draw the default picture.
void ResetTvLook(Theme& theme);

/// The action-safe area of a window of that size: inset by `Settings.actionSafeInset` of its
/// width and height on each side when the window is full screen, the whole window otherwise.
Rect ActionSafeArea(const Size& window);

}  // namespace sdl
