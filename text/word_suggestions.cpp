// SPDX-License-Identifier: Zlib
#include "text/word_suggestions.h"

#include <algorithm>
#include <utility>

#include "text/text_match.h"

namespace sdl {

namespace {

// What one folded byte can take of the typed text: a code point is at most four bytes and
// folds to at least one, but for the marks and invisible characters folding drops.
constexpr std::size_t kTypedBytesPerFoldedByte = 4;

bool IsWordStart(const std::string& text, std::size_t at)
{
    return at == 0 || text[at - 1] == ' ';
}

// Whether a later word of the entry (after a space) begins with the typed part.
bool LaterWordStartsWith(const std::string& entry, const std::string& typed)
{
    for (std::size_t space = entry.find(' '); space != std::string::npos; space = entry.find(' ', space + 1)) {
        if (entry.compare(space + 1, typed.size(), typed) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void WordSuggestions::SetWords(std::vector<std::string> newWords)
{
    words = std::move(newWords);
    foldedWords.clear();
    foldedWords.reserve(words.size());
    longest = 0;
    for (const std::string& word : words) {
        foldedWords.push_back(TextMatch::Fold(word));
        longest = std::max(longest, foldedWords.back().size());
    }
}

std::vector<Suggestion> WordSuggestions::Find(const std::string& text, std::size_t caret, std::size_t limit) const
{
    std::vector<Suggestion> found;
    caret = std::min(caret, text.size());
    if (words.empty() || limit == 0) {
        return found;
    }
    // A typed part that folds longer than the longest entry completes nothing, so only the end
    // of a long text is looked at: a keystroke costs the same however much the field holds.
    const std::size_t window = longest * kTypedBytesPerFoldedByte;
    const std::size_t first = caret > window ? caret - window : 0;
    for (std::size_t start = first; start < caret && found.empty(); ++start) {
        if (!IsWordStart(text, start) || text[start] == ' ') {
            continue;
        }
        const std::string typed = TextMatch::Fold(std::string_view(text).substr(start, caret - start));
        std::vector<std::size_t> inside;  // entries matched at a later word
        for (std::size_t i = 0; i < foldedWords.size(); ++i) {
            const std::string& entry = foldedWords[i];
            if (entry.size() <= typed.size()) {
                continue;  // equal to what is typed, or shorter: nothing to complete
            }
            if (entry.compare(0, typed.size(), typed) == 0) {
                if (found.size() < limit) {
                    found.push_back(Suggestion{words[i], start});
                }
            } else if (LaterWordStartsWith(entry, typed)) {
                inside.push_back(i);
            }
        }
        std::stable_sort(inside.begin(), inside.end(),
                         [this](std::size_t a, std::size_t b) { return words[a].size() < words[b].size(); });
        for (std::size_t i = 0; i < inside.size() && found.size() < limit; ++i) {
            found.push_back(Suggestion{words[inside[i]], start});
        }
    }
    return found;
}

}  // namespace sdl
