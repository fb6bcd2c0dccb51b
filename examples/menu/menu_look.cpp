// SPDX-License-Identifier: Zlib
#include "examples/menu/menu_look.h"

#include <cstdio>

#include "app/settings.h"

namespace menu {

namespace {

// Turns the command line into MenuOptions, then into the global Settings that the screens read.
// ApplyMenuOptions stores the window size before it calls MenuTheme, because MenuTheme takes its
// layout scale from that stored size. TvLookOn and Units look only at the theme held in Settings,
// so their answers follow whichever theme was stored there last.
bool ParseSize(const std::string& text, MenuOptions& options)
{
    int width = 0;
    int height = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "1280x720" converts two items, while "1280x720p" converts
    // three and is refused.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width < 160 || height < 120 ||
        width > 16384 || height > 16384) {
        return false;
    }
    options.width = width;
    options.height = height;
    return true;
}

bool ParsePercent(const std::string& text, int& percent)
{
    int value = 0;
    char tail = 0;
    // "150" converts one item; "150%" converts two, so the percent sign must be left off.
    if (std::sscanf(text.c_str(), "%d%c", &value, &tail) != 1 || value <= 0 || value > 1000) {
        return false;
    }
    percent = value;  // outside 100 to 200 the setting clamps it, and says so
    return true;
}

}  // namespace

bool ParseMenuOptions(const std::vector<std::string>& arguments, MenuOptions& options, std::string& error)
{
    // Options read before a faulty argument stay set, and a repeated option keeps its last value.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if ((argument == "--size" && hasValue && ParseSize(arguments[i + 1], options)) ||
                   (argument == "--theme" && hasValue && sdl::ParseTvVariant(arguments[i + 1], options.variant)) ||
                   (argument == "--text-size" && hasValue && ParsePercent(arguments[i + 1], options.textSize))) {
            ++i;  // the value is read
        } else {
            const bool takesValue = argument == "--size" || argument == "--theme" || argument == "--text-size";
            // A bad value is reported with its option, as "--size 12"; a final "--size" or an
            // unknown name stands alone.
            error = hasValue && takesValue ? argument + " " + arguments[i + 1] : argument;
            return false;
        }
    }
    return true;
}

void ApplyMenuOptions(const MenuOptions& options)
{
    Settings.windowWidth = options.width;
    Settings.windowHeight = options.height;
    Settings.fullscreen = options.fullscreen;
    Settings.fullscreenAtDisplaySize = true;  // the window is made at the display's size, the screens follow
    Settings.textScale = static_cast<float>(options.textSize) / 100.0f;
    Settings.theme = MenuTheme(options.variant);
}

Theme MenuTheme(sdl::TvVariant variant)
{
    const sdl::Size window{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)};
    return sdl::TvTheme(variant, sdl::LayoutScale(window));
}

bool TvLookOn()
{
    // The corner radius doubles as the marker, so a theme with square corners counts as the plain
    // look.
    return Settings.theme.cornerRadius > 0.0f;
}

float Units(float units)
{
    return static_cast<float>(sdl::LayoutPixels(units, Settings.theme.layoutScale));
}

}  // namespace menu
