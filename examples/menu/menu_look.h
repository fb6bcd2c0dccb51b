// SPDX-License-Identifier: Zlib
#pragma once
// How the example menu looks and how big it is: the command line (--size WxH, --fullscreen,
// --theme NAME, --text-size PERCENT), the TV look applied to the settings, and the screens'
// measures in layout units.

#include <string>
#include <vector>

#include "app/tv_theme.h"

namespace menu {

// What the command line asked for.
struct MenuOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    sdl::TvVariant variant = sdl::TvVariant::Dark;
    int textSize = 100;  // percent: the user's text size, 100 to 200
};

// Reads the arguments (without the program name) into `options`; false with `error` naming
// the argument at fault for anything it does not understand.
bool ParseMenuOptions(const std::vector<std::string>& arguments, MenuOptions& options, std::string& error);

// Puts the window and the TV look for `options` into the settings: full screen takes the size
// of the display (asked of SDL) when SDL knows it, then the theme is scaled to the window and
// its texts to the text size. Applied again (with another text size, say), the screens made
// afterwards have the new look.
void ApplyMenuOptions(const MenuOptions& options);

// The TV look in `variant` at the window's scale and the text size in the settings.
Theme MenuTheme(sdl::TvVariant variant);

// The theme's TV look in the settings (set by ApplyMenuOptions; the default theme has none).
bool TvLookOn();

// Layout units (at 1920 x 1080) in whole pixels at the theme's scale.
float Units(float units);

}  // namespace menu
