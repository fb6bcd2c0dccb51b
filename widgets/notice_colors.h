// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The colours the progress bar, the busy indicator, the toast and the context menu take from
/// the theme, in one place so that the four read alike in each variant of the TV look and in
/// the default theme. All of them are 0xAARRGGBB and opaque unless said.

#include "../app/settings.h"

namespace sdl {

/// The accent of a bar's fill and a spinner's dots: the focus ring's colour.
Color NoticeAccentColor(const Theme& theme);
/// A bar's track: the theme's chip colour, or a dark grey where it has none.
Color NoticeTrackColor(const Theme& theme);
/// Behind a toast's text and a menu's actions: the theme's card colour, or a near black.
Color NoticePanelColor(const Theme& theme);
/// The edge round a panel: the text colour where the theme asks high contrast (the panel is
/// as black as the backdrop there), none (alpha 0) otherwise.
Color NoticeEdgeColor(const Theme& theme);
/// The thickness of that edge in pixels: the focus ring's width, at least 2.
float EdgeThickness(const Theme& theme);

}  // namespace sdl
