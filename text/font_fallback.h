// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Finds a font for a character the label's own font lacks.

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "../app/native_handles.h"
#include "../app/style.h"

/// SDL_ttf's font, only declared so that this header pulls in no SDL_ttf header.
typedef struct _TTF_Font TTF_Font;
/// fontconfig's types, only declared so that this header pulls in no fontconfig header.
typedef struct _FcCharSet FcCharSet;

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// Releases a fontconfig character set (a reference of it).
struct CharSetRelease {
    /// Drops the reference.
    void operator()(FcCharSet* set) const;
};
/// A fontconfig character set this code holds a reference of.
using CharSetPtr = std::unique_ptr<FcCharSet, CharSetRelease>;

}  // namespace padui_names

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// Finds a font for a character the label's own font lacks, in this order: the FontSpec's
/// fallbackFonts, the theme's fallbackFonts, then fontconfig's fonts for the character and its
/// script's language. Each candidate is checked for the glyph itself (fontconfig also offers
/// fonts that lack it). The answer for a character is kept, so it is looked up once per
/// list of fallbacks; the fonts themselves live in the font cache. fontconfig sorts its fonts
/// once per language, and each font's coverage is read once: a page of thousands of distinct
/// characters costs a set look-up per candidate, not a sort and a font opened per character.
class FontFallback {
public:
    /// The font at the FontSpec's height and style that has the character, or null when no
    /// installed font has it. The FontSpec's own font is not asked: the caller has done that.
    TTF_Font* FontFor(const FontSpec& fontSpec, char32_t character, const char* script);
    /// Logs, once per character in the life of the process, that no font has it; text is
    /// where it was first met.
    void ReportMissing(char32_t character, const std::string& text);
    /// How many characters have been looked up among the system's fonts; each is looked up once.
    std::size_t SystemQueries() const { return systemQueries; }
    /// How many times fontconfig has sorted the system's fonts: once per language asked for
    /// (and once for emoji), not per character.
    std::size_t FontSorts() const { return fontSorts; }
    /// How many times each system font's coverage was read (its character set, and the font
    /// opened to check glyphs): once per font, whatever the number of characters asked.
    const std::map<std::string, std::size_t>& CoverageReads() const { return coverageReads; }
    /// Forgets every answer and what was reported (the fonts stay in the font cache).
    void Forget();

private:
    /// A font's coverage, read once: fontconfig's character set, and the font opened (when a
    /// character first reaches it) to check that a glyph claimed is really there.
    struct Coverage {
        CharSetPtr charSet;
        sdl::FontHandle probe;
        bool probed = false;
    };
    /// A system font in fontconfig's order.
    struct Candidate {
        std::string file;
        Coverage* coverage = nullptr;  ///< in the coverage map, which outlives the candidates
    };

    std::string FileFor(const FontSpec& fontSpec, char32_t character, const char* script);
    std::string SystemFileFor(const FontSpec& fontSpec, char32_t character, const char* script);
    const std::vector<Candidate>& SortedFor(char32_t character, const char* script);
    Coverage& CoverageOf(const std::string& file, FcCharSet* charSet);
    static TTF_Font* ProbeOf(const Candidate& candidate, int height);

    /// The answer per list of fallbacks (the key) and character; "" when none has it.
    std::map<std::string, std::unordered_map<char32_t, std::string>> answers;
    std::set<char32_t> reported;
    std::map<std::string, Coverage> coverage;  ///< by font file
    /// fontconfig's fonts in its order, by language ("" for none, "und-zsye" for emoji).
    std::map<std::string, std::vector<Candidate>> sorted;
    std::map<std::string, std::size_t> coverageReads;
    std::size_t systemQueries = 0;
    std::size_t fontSorts = 0;
};

/// The one fallback finder every label's text goes through.
extern FontFallback fontFallback;

}  // namespace padui_names
