// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Full screen at the display's own size: once the window is made, a full-screen window takes
/// the display mode the program asked for (Settings.fullscreenWidth and fullscreenHeight), and
/// the screens are laid out at the size the window really has, a TV theme's scale with them,
/// before the first frame. A window of the configured size changes nothing.

namespace sdl {

class Widget;

/// Before the window is made, with Settings.fullscreen and Settings.fullscreenAtDisplaySize:
/// the settings' window size becomes the display's (its desktop mode, or its mode nearest to
/// fullscreenWidth x fullscreenHeight), `root` and a TV theme follow, so the window is made at
/// the size it will have. Otherwise nothing.
void FitToDisplay(Widget& root);

/// Fits the settings and `root` to the program's window as it was made (see the file comment).
/// A display without a mode near the size asked keeps the desktop's, with a logged line.
void FitToWindow(Widget& root);

}  // namespace sdl
