// SPDX-License-Identifier: Zlib
#include "widgets/theme_change.h"

#include "events/event_manager.h"

namespace sdl {

// Swaps the global theme, then hands the old one down the widget tree. RestyleThemeFont picks the
// pair of theme fonts to compare a widget's font with, and RestyleFont goes through that pair
// field by field.
void ApplyTheme(Widget& root, const Theme& theme)
{
    // A copy, because the next line overwrites the values that widgets compare theirs with.
    const Theme previous = Settings.theme;
    Settings.theme = theme;
    // Comes after the assignment: RestyleThemeFont reads the new theme from Settings.theme.
    root.OnThemeChanged(previous);
    root.Layout();  // sizes that follow the text (natural sizes, preferred heights) change with it
    redrawRequested = true;
}

void RestyleFont(FontSpec& font, const FontSpec& previous, const FontSpec& current)
{
    RestyleValue(font.fileName, previous.fileName, current.fileName);
    RestyleValue(font.height, previous.height, current.height);
    RestyleValue(font.outline, previous.outline, current.outline);
    RestyleValue(font.color, previous.color, current.color);
    RestyleValue(font.bold, previous.bold, current.bold);
    RestyleValue(font.italic, previous.italic, current.italic);
    RestyleValue(font.underline, previous.underline, current.underline);
    RestyleValue(font.strikethrough, previous.strikethrough, current.strikethrough);
    RestyleValue(font.fallbackFonts, previous.fallbackFonts, current.fallbackFonts);
    RestyleValue(font.useBoldFace, previous.useBoldFace, current.useBoldFace);
    RestyleValue(font.weight, previous.weight, current.weight);
}

void RestyleThemeFont(FontSpec& font, const Theme& previous)
{
    const Theme& current = Settings.theme;
    const auto copiedFrom = [&font](const FontSpec& themeFont) {
        // Colour and style are left out, so a recoloured label still matches; a theme font of
        // height 0 never does.
        return themeFont.height > 0 && themeFont.height == font.height && themeFont.fileName == font.fileName;
    };
    // Title wins over an equal caption font. If the new title height is 0, a title label of 40
    // takes the default font's size, say 24.
    if (copiedFrom(previous.titleFont)) {
        RestyleFont(font, previous.titleFont, current.titleFont.height > 0 ? current.titleFont : current.defaultFont);
    } else if (copiedFrom(previous.captionFont)) {
        RestyleFont(font, previous.captionFont,
                    current.captionFont.height > 0 ? current.captionFont : current.defaultFont);
    } else {
        // Also reached without a match: a height of 50 set by the program stays while the default
        // goes from 24 to 28.
        RestyleFont(font, previous.defaultFont, current.defaultFont);
    }
}

}  // namespace sdl
