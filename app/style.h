// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Style records shared by the theme, the widgets and the font cache.

#include <cstdint>
#include <string>
#include <vector>

#include "../render/render_types.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// A font file at a point size and how to draw with it.
struct FontSpec {
    std::string fileName;           ///< found through the font search paths
    std::int32_t height = -1;       ///< point size
    std::int32_t outline = 0;       ///< outline thickness in pixels; 0 for none
    sdl::Color color = 0x80000000;  ///< text colour
    bool bold = false;              ///< style flags, set on the shared font right before each use
    bool italic = false;            ///< see bold
    bool underline = false;         ///< see bold
    bool strikethrough = false;     ///< see bold
    /// Font files asked, in order, for a character this font lacks, before the theme's list
    /// and the fonts installed on the machine.
    std::vector<std::string> fallbackFonts;
    /// Bold drawn with the family's own bold face where it has one (a file beside this one
    /// named the usual way, else fontconfig's), SDL_ttf's synthesised emboldening only where it
    /// has none. Off: bold shares this file's font and is synthesised, as it always was. The
    /// TV look turns it on for its titles, whose synthesised letters touch at large sizes.
    bool useBoldFace = false;
    /// The weight of the family's face to draw with, as fontconfig counts weights
    /// (FC_WEIGHT_LIGHT 50, FC_WEIGHT_REGULAR 80, FC_WEIGHT_MEDIUM 100, FC_WEIGHT_SEMIBOLD 180,
    /// FC_WEIGHT_BOLD 200, FC_WEIGHT_BLACK 210): the family's face nearest to it, found through
    /// fontconfig, and SDL_ttf's synthesised bold only where the family has no face nearer than
    /// its regular one and the weight asked is semibold or heavier. When set it decides and
    /// `bold` is not read. 0 (the default): as `bold` and useBoldFace say.
    std::int32_t weight = 0;
};

/// Space kept free between a widget's edges and its content, in pixels.
struct Insets {
    std::int32_t left = 0;    ///< left edge
    std::int32_t top = 0;     ///< top edge
    std::int32_t right = 0;   ///< right edge
    std::int32_t bottom = 0;  ///< bottom edge
};

/// How a label renders and places its text.
struct TextStyle {
    /// Alignments are words: "left", "center" or "right"; "top", "center" or "bottom".
    TextStyle(const FontSpec& fontSpec, const std::string& horizontal, const std::string& vertical,
              const Insets& textInsets)
        : font(fontSpec), horizontalAlign(horizontal), verticalAlign(vertical), insets(textInsets)
    {
    }

    FontSpec font;                ///< the font and how to draw with it
    bool ellipsis = false;        ///< text too long ends in "..." instead of being cut
    std::string horizontalAlign;  ///< "left", "center" or "right"
    std::string verticalAlign;    ///< "top", "center" or "bottom"
    Insets insets;                ///< space kept free around the text
};

}  // namespace padui_names
