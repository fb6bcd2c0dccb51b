// SPDX-License-Identifier: Zlib
// Completions from a word list: entries that begin with what is typed in the list's order,
// then entries with a later word that begins with it, shortest first; the earliest word start
// that completes wins, so titles with spaces complete as a whole.

#include "text/word_suggestions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SuggestCase {
    const char* name;
    std::string text;
    std::size_t caret;
    std::size_t limit;
    std::vector<std::string> expected;
    std::size_t replaceFrom;  // of the first suggestion
};

class WordSuggestionsFind : public ::testing::TestWithParam<SuggestCase> {};

TEST_P(WordSuggestionsFind, CompletesThePartBeforeTheCaret)
{
    const SuggestCase& c = GetParam();
    sdl::WordSuggestions words;
    words.SetWords({"Super Mario World", "Mario Kart", "Metroid", "Mario", "Super Metroid", "Zelda", "Mar"});
    const std::vector<sdl::Suggestion> found = words.Find(c.text, c.caret, c.limit);
    std::vector<std::string> texts;
    for (const sdl::Suggestion& s : found) {
        texts.push_back(s.text);
    }
    EXPECT_EQ(texts, c.expected);
    if (!found.empty()) {
        EXPECT_EQ(found.front().replaceFrom, c.replaceFrom);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordSuggestionsFind,
    ::testing::Values(SuggestCase{"PrefixesInListOrderThenInnerWordsShortestFirst",
                                  "mar",
                                  3,
                                  5,
                                  {"Mario Kart", "Mario", "Super Mario World"},
                                  0},
                      SuggestCase{"TheLimitKeepsTheFirst", "mar", 3, 2, {"Mario Kart", "Mario"}, 0},
                      SuggestCase{
                          "ACaseDifferenceStillMatches", "SUPER M", 7, 5, {"Super Mario World", "Super Metroid"}, 0},
                      SuggestCase{"TheLastWordCompletesWhenTheWholeTextCannot", "play zel", 8, 5, {"Zelda"}, 5},
                      SuggestCase{"OnlyTheTextBeforeTheCaretCounts", "zeXYZ", 2, 5, {"Zelda"}, 0},
                      SuggestCase{"AnEntryEqualToTheTextIsNoCompletion", "zelda", 5, 5, {}, 0},
                      SuggestCase{"NothingTypedNothingSuggested", "", 0, 5, {}, 0},
                      SuggestCase{"AfterASpaceNothingIsTyped", "mario ", 6, 5, {"Mario Kart", "Super Mario World"}, 0},
                      SuggestCase{"NoMatch", "qq", 2, 5, {}, 0}),
    [](const ::testing::TestParamInfo<SuggestCase>& row) { return std::string(row.param.name); });

// Case and accents do not count, in any language; what is replaced is still measured in the
// edited text's own bytes.
TEST(WordSuggestions, CaseAndAccentsDoNotCount)
{
    sdl::WordSuggestions words;
    words.SetWords({"Pokémon Snap", "Éléphant", "Österreich Tour", "Straße", "Super Pokémon"});
    const struct {
        std::string text;
        std::vector<std::string> expected;
        std::size_t replaceFrom;
    } cases[] = {
        {"poke", {"Pokémon Snap", "Super Pokémon"}, 0},
        {"élé", {"Éléphant"}, 0},
        {"ELE", {"Éléphant"}, 0},
        {"oster", {"Österreich Tour"}, 0},
        {"STRAS", {"Straße"}, 0},
        {"strasse", {}, 0},                                  // equal to the entry once folded
        {"ｐｏｋｅ", {"Pokémon Snap", "Super Pokémon"}, 0},  // full-width, three bytes a letter
        {"play éle", {"Éléphant"}, 5},
    };
    for (const auto& row : cases) {
        const std::vector<sdl::Suggestion> found = words.Find(row.text, row.text.size(), 5);
        std::vector<std::string> texts;
        for (const sdl::Suggestion& s : found) {
            texts.push_back(s.text);
            EXPECT_EQ(s.replaceFrom, row.replaceFrom) << row.text;
        }
        EXPECT_EQ(texts, row.expected) << row.text;
    }
}

TEST(WordSuggestions, NoListNoSuggestions)
{
    sdl::WordSuggestions words;
    EXPECT_TRUE(words.Find("mar", 3, 5).empty());
}

}  // namespace
