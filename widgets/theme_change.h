// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Switching the theme while the program runs (dark to light, another text size): the new
/// theme goes into Settings.theme and every widget on screen takes it in the same frame,
/// keeping the focus, its values and its scroll position. Widgets that copied a theme value
/// when they were made (a label's font, a field's colours) take the new one only where they
/// still hold the old theme's value: what the program set on a widget itself stays.
///
/// @code
///   sdl::ApplyTheme(application.Root(), sdl::TvTheme(sdl::TvVariant::Light, scale));
/// @endcode

#include "../app/restyle_value.h"
#include "../app/settings.h"
#include "widget.h"

namespace sdl {

/// Puts `theme` into Settings.theme, tells every widget under `root` (OnThemeChanged, with
/// the theme before), lays the tree out again for the new text sizes and asks for one frame.
void ApplyTheme(Widget& root, const Theme& theme);

/// RestyleValue for each field of a font: a label whose colour the program set keeps that
/// colour and still takes the new theme's size.
void RestyleFont(FontSpec& font, const FontSpec& previous, const FontSpec& current);

/// RestyleFont from the theme font `font` was copied from: of the previous theme's fonts
/// (title, caption, default) the first with its file and size, the default font when none
/// has them; it follows the same font of the theme in force.
void RestyleThemeFont(FontSpec& font, const Theme& previous);

}  // namespace sdl
