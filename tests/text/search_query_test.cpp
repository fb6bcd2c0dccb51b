// SPDX-License-Identifier: Zlib
// The query form of a typed text: the white space around the words goes, runs inside them
// become one space, the words themselves stay as they were typed.

#include "text/search_query.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QueryCase {
    const char* name;
    std::string text;
    std::string query;
};

TEST(SearchQuery, KeepsTheWordsAndOneSpaceBetweenThem)
{
    const QueryCase cases[] = {
        {"empty", "", ""},
        {"only spaces", "   ", ""},
        {"a word is kept as typed", "Pokémon", "Pokémon"},
        {"a chosen suggestion's trailing space", "Game 10 ", "Game 10"},
        {"leading spaces", "  game", "game"},
        {"a run inside becomes one space", "game    10", "game 10"},
        {"tabs and line ends", "\tgame\n\r10\t", "game 10"},
        {"no-break and ideographic spaces", "\u00a0Game\u00a0\u00a01\u3000", "Game 1"},
        {"between words of another script", "\u65e5\u672c\u3000\u3000\u8a9e ", "\u65e5\u672c \u8a9e"},
        {"a zero-width space is not white space", "a\u200bb", "a\u200bb"},
        {"a malformed byte stands for itself", "  \xff  x ", "\xff x"},
        {"a text cut inside a character", "game \xc3", "game \xc3"},
    };
    for (const QueryCase& c : cases) {
        EXPECT_EQ(sdl::SearchQuery(c.text), c.query) << c.name;
    }
}

}  // namespace
