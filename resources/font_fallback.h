// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Finds a font for a character the label's own font lacks.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "../app/style.h"

/// SDL_ttf's font, only declared so that this header pulls in no SDL_ttf header.
typedef struct _TTF_Font TTF_Font;

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// Finds a font for a character the label's own font lacks, in this order: the FontSpec's
/// fallbackFonts, the theme's fallbackFonts, then fontconfig's fonts for the character and its
/// script's language. Each candidate is checked for the glyph itself (fontconfig also offers
/// fonts that lack it). The answer for a character is kept, so it is looked up once per
/// list of fallbacks; the fonts themselves live in the font cache.
class FontFallback {
public:
    /// The font at the FontSpec's height and style that has the character, or null when no
    /// installed font has it. The FontSpec's own font is not asked: the caller has done that.
    TTF_Font* FontFor(const FontSpec& fontSpec, char32_t character, const char* script);
    /// Logs, once per character in the life of the process, that no font has it; text is
    /// where it was first met.
    void ReportMissing(char32_t character, const std::string& text);
    /// How many times fontconfig has been asked; a character is asked about once.
    std::size_t SystemQueries() const { return systemQueries; }
    /// Forgets every answer and what was reported (the fonts stay in the font cache).
    void Forget();

private:
    std::string FileFor(const FontSpec& fontSpec, char32_t character, const char* script);
    std::string SystemFileFor(const FontSpec& fontSpec, char32_t character, const char* script);

    /// The answer per list of fallbacks (the key) and character; "" when none has it.
    std::map<std::string, std::unordered_map<char32_t, std::string>> answers;
    std::set<char32_t> reported;
    std::size_t systemQueries = 0;
};

/// The one fallback finder every label's text goes through.
extern FontFallback fontFallback;

}  // namespace padui_names
