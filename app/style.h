#pragma once
// Style records shared by the theme, the widgets and the font cache.

#include <cstdint>
#include <string>

#include "render/render_types.h"

/// A font file at a point size and how to draw with it.
struct FontSpec {
    std::string fileName;
    std::int32_t height = -1;
    std::int32_t outline = 0;
    sdl::Color color = 0x80000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

/// Space kept free between a widget's edges and its content, in pixels.
struct Insets {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

/// How a label renders and places its text.
struct TextStyle {
    TextStyle(const FontSpec& fontSpec, const std::string& horizontal, const std::string& vertical,
              const Insets& textInsets)
        : font(fontSpec), horizontalAlign(horizontal), verticalAlign(vertical), insets(textInsets)
    {
    }

    FontSpec font;
    bool ellipsis = false;
    std::string horizontalAlign;
    std::string verticalAlign;
    Insets insets;
};
