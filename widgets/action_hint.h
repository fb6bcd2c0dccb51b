// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// What a widget tells the hint bar about an action it takes now.

#include <string>
#include <vector>

#include "../events/action.h"

namespace sdl {

/// An action that means something now, and the word that says what it does ("Select",
/// "Back", "Search"): shown after the action's button and spoken on request.
struct ActionHint {
    Action action = Action::None;  ///< what the player presses for it
    std::string word;              ///< what it does, in the program's language
};

/// Two hints are the same when action and word are.
inline bool operator==(const ActionHint& a, const ActionHint& b)
{
    return a.action == b.action && a.word == b.word;
}

/// The words of the hints in their order, as narration says them: "Select, Back, Search"
/// (hints without a word left out).
inline std::string HintWords(const std::vector<ActionHint>& hints)
{
    std::string words;
    for (const ActionHint& hint : hints) {
        if (!hint.word.empty()) {
            words += (words.empty() ? "" : ", ") + hint.word;
        }
    }
    return words;
}

}  // namespace sdl
