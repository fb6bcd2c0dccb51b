// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Completions of what is being typed, from a word list the program gives (words, names or
/// whole titles, which may hold spaces).
///
/// The rule, stated once here. The typed part is the text from a word start before the caret
/// up to the caret; the earliest word start that gives any completion wins, so a title typed
/// word by word keeps completing as a whole. Matching ignores case and accents as
/// text/text_match.h folds them ("poke" completes "Pokémon"). Completions come in
/// two groups: first the entries that begin with the typed part, in the list's own order (a
/// program puts what it wants first, first); then the entries with a later word that begins
/// with it ("mar" finds "Super Mario"), shortest first. An entry equal to the typed part is no
/// completion. With an empty typed part, or no list, there is none.

#include <cstddef>
#include <string>
#include <vector>

namespace sdl {

/// One completion: the entry, and where in the text the part it replaces begins.
struct Suggestion {
    std::string text;             ///< the entry from the list
    std::size_t replaceFrom = 0;  ///< byte offset in the edited text; the part up to the caret is replaced
};

/// Finds completions of the text before the caret in a word list.
class WordSuggestions {
public:
    /// The list to complete from, in the program's order; empty hides suggestions.
    void SetWords(std::vector<std::string> newWords);
    /// The list, in the program's order.
    const std::vector<std::string>& Words() const { return words; }
    /// At most `limit` completions for the text with its caret at byte `caret`.
    std::vector<Suggestion> Find(const std::string& text, std::size_t caret, std::size_t limit) const;

private:
    std::vector<std::string> words;
    std::vector<std::string> foldedWords;  ///< the words folded for matching
    std::size_t longest = 0;               ///< bytes of the longest folded word
};

}  // namespace sdl
