// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The few Unicode properties one line of text needs: code points with their byte offsets,
/// where a user-perceived character (grapheme cluster) ends, and which script a character is in.
/// The answers are the Unicode standard's, from ICU; ASCII text is answered without it.

#include <cstddef>
#include <string>
#include <vector>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace StringUtils {

/// One code point of a UTF-8 text and the bytes it came from.
struct CodePoint {
    char32_t value = 0;     ///< U+FFFD for a malformed byte sequence
    std::size_t begin = 0;  ///< its first byte in the text
    std::size_t end = 0;    ///< one past its last byte
};

/// Every code point of the text in order; each malformed byte becomes one U+FFFD, so the byte
/// ranges always cover the whole text.
std::vector<CodePoint> DecodeUtf8(const std::string& text);

/// Byte offsets where the text may be cut without splitting a user-perceived character: 0,
/// every grapheme cluster start and the text's length, by the standard's extended grapheme
/// clusters. A cluster keeps together a base with its combining marks and variation selectors,
/// emoji joined by ZWJ (with skin tones and tags), a pair of regional indicators (a flag), Indic
/// consonants joined by a virama (a conjunct, in the six scripts whose conjuncts the standard
/// keeps together), Thai vowel and tone marks, and the conjoining jamo of one Hangul syllable.
std::vector<std::size_t> GraphemeCutPositions(const std::string& text);

/// Whether the character attaches to the one before it (a mark, a joiner, a selector, a skin
/// tone): never the start of a cluster.
bool ExtendsCluster(char32_t value);

/// Whether the character is a regional indicator (two of them make a flag).
bool IsRegionalIndicator(char32_t value);

/// Whether the character only steers how text is drawn (joiners, selectors, direction marks,
/// tags) and needs no glyph of its own.
bool IsDefaultIgnorable(char32_t value);

/// The ISO 15924 tag of the character's script ("Latn", "Arab", "Hani", ...), or null for a
/// character common to scripts (digits, punctuation, spaces, symbols, marks), which takes
/// the script of its neighbours. Kana are given "Hani" with the ideographs they are set with.
const char* ScriptOf(char32_t value);

/// A language fontconfig can use to pick among fonts of a script (Han glyphs differ by
/// language), or null.
const char* LanguageOfScript(const char* script);

/// Whether the character is an emoji picture (fonts draw them in colour): an extended
/// pictographic character, a skin tone or a regional indicator of a flag.
bool IsEmoji(char32_t value);

}  // namespace StringUtils

}  // namespace padui_names
