// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Finding what a person typed in a text the way they expect: "pokemon" finds "Pokémon",
/// "OSTER" finds "Österreich", "strasse" finds "Straße", with the match given in the text's
/// own bytes so that it can be highlighted.
///
/// The rule, stated once here. Both texts are folded code point by code point: compatibility
/// forms become plain ones (full-width "Ａ" is "a", half-width "ｶ" is "カ"), case is folded by
/// the standard's full default folding ("ß" is "ss", final "ς" is "σ", "İ" is "i"; no language's
/// own rules, so a dotless "ı" stays apart from "i"), characters that draw nothing are dropped,
/// and diacritic marks are dropped after decomposition ("é" is "e", "ệ" is "e", "ñ" is "n",
/// "が" is "か") while the marks that spell a syllable (an Indic vowel sign) stay. ASCII text
/// folds without the Unicode library. A match covers whole code points of the text and the
/// dropped marks that follow them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdl {

/// Bytes [begin, end) of a text.
struct TextRange {
    std::size_t begin = 0;  ///< the first byte
    std::size_t end = 0;    ///< one past the last byte

    /// Ranges are equal when both ends are.
    bool operator==(const TextRange& other) const { return begin == other.begin && end == other.end; }
};

/// A text folded once for matching, with the way back from its folded bytes to its own.
class TextMatch {
public:
    /// Folds the text (UTF-8; a malformed byte stands for itself).
    explicit TextMatch(std::string_view text);

    /// The folded text.
    const std::string& Folded() const { return folded; }

    /// The text's bytes the query covers when the text begins with it, or nothing. An empty
    /// query (or one that folds to nothing) begins every text and covers no byte.
    std::optional<TextRange> MatchPrefix(std::string_view query) const;
    /// The text's bytes of the first place at or after byte `from` where the query occurs.
    std::optional<TextRange> Find(std::string_view query, std::size_t from = 0) const;
    /// Find with a query folded already by Fold, for one query against many texts.
    std::optional<TextRange> FindFolded(std::string_view foldedQuery, std::size_t from = 0) const;

    /// The text's bytes that folded bytes [foldedBegin, foldedEnd) came from: whole code points,
    /// with the marks folding dropped after the last.
    TextRange OriginalRange(std::size_t foldedBegin, std::size_t foldedEnd) const;

    /// A text folded as matching folds it.
    static std::string Fold(std::string_view text);

private:
    std::string folded;
    std::vector<std::size_t> sourceBegin;  ///< per folded byte, where its code point begins in the text
    std::vector<std::size_t> sourceEnd;    ///< per folded byte, where its code point ends in the text
    std::size_t textSize = 0;
};

/// The first user-perceived character of a text, folded as matching folds it ("Éléphant"
/// gives "e", "Ñandú" "n", "ẞ" "ss"), for jumping to the titles that begin with a letter; ""
/// for an empty text or one whose first character folds to nothing.
std::string FoldedInitial(std::string_view text);

}  // namespace sdl
