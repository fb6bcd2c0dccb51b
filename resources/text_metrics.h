// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Measures text with a TrueType font borrowed from the font cache.

#include "i_text_metrics.h"

/// SDL_ttf's font, only declared so that this header pulls in no SDL_ttf header.
typedef struct _TTF_Font TTF_Font;

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// Measures text with a TrueType font borrowed from the font cache.
class TextMetrics : public StringUtils::ITextMetrics {
public:
    /// The font must outlive the object.
    explicit TextMetrics(TTF_Font* borrowedFont) : font(borrowedFont) {}

    int MeasureText(const std::string& text, int& width, int& height) override;

private:
    TTF_Font* font;  ///< borrowed, never closed here
};

}  // namespace padui_names
