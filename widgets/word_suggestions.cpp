// SPDX-License-Identifier: Zlib
#include "widgets/word_suggestions.h"

#include <algorithm>
#include <utility>

namespace sdl {

namespace {

std::string FoldCase(const std::string& text)
{
    std::string folded = text;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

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
        foldedWords.push_back(FoldCase(word));
        longest = std::max(longest, word.size());
    }
}

std::vector<Suggestion> WordSuggestions::Find(const std::string& text, std::size_t caret, std::size_t limit) const
{
    std::vector<Suggestion> found;
    caret = std::min(caret, text.size());
    if (words.empty() || limit == 0) {
        return found;
    }
    // A typed part as long as the longest entry completes nothing, so only the end of a long
    // text is looked at: a keystroke costs the same however much the field holds.
    const std::size_t first = caret > longest ? caret - longest : 0;
    for (std::size_t start = first; start < caret && found.empty(); ++start) {
        if (!IsWordStart(text, start) || text[start] == ' ') {
            continue;
        }
        const std::string typed = FoldCase(text.substr(start, caret - start));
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
