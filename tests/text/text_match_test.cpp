// SPDX-License-Identifier: Zlib
// Matching as people search, in several languages: case and accents do not count, and every
// match is given in the text's own bytes.

#include "text/text_match.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

enum class Kind { Prefix, Find };

struct MatchCase {
    const char* name;
    Kind kind;
    std::string text;
    std::string query;
    std::optional<sdl::TextRange> expected;  // in the text's bytes
};

const std::optional<sdl::TextRange> kNone = std::nullopt;

sdl::TextRange Bytes(std::size_t begin, std::size_t end)
{
    return sdl::TextRange{begin, end};
}

TEST(TextMatch, CaseAndAccentsDoNotCountAndMatchesMapBackToTheText)
{
    const MatchCase cases[] = {
        // French: accents of either case.
        {"french prefix", Kind::Prefix, "Éléphant", "élé", Bytes(0, 5)},
        {"french without accents", Kind::Prefix, "Éléphant", "ELEPH", Bytes(0, 7)},
        {"pokemon", Kind::Prefix, "Pokémon", "pokemon", Bytes(0, 8)},
        {"pokemon longer query", Kind::Prefix, "Pokémon", "pokemons", kNone},
        // German: umlauts, and ß is "ss" both ways.
        {"german umlaut", Kind::Prefix, "Österreich", "OSTER", Bytes(0, 6)},
        {"german sharp s", Kind::Prefix, "Straße", "strasse", Bytes(0, 7)},
        {"german ss finds sharp s", Kind::Find, "Die Straße", "SSE", Bytes(8, 11)},
        {"german sharp s finds ss", Kind::Find, "STRASSE", "straße", Bytes(0, 7)},
        {"half of sharp s covers it", Kind::Find, "Maß", "s", Bytes(2, 4)},
        {"capital sharp s", Kind::Prefix, "\xE1\xBA\x9E", "ss", Bytes(0, 3)},  // ẞ
        // Turkish with the standard's default folding: İ is i, dotless ı stays apart.
        {"turkish dotted capital", Kind::Prefix, "İstanbul", "istanbul", Bytes(0, 9)},
        {"turkish capitals", Kind::Prefix, "ISTANBUL", "istanbul", Bytes(0, 8)},
        {"turkish dotless stays apart", Kind::Find, "Kırıkkale", "kirik", kNone},
        {"turkish capital I is no dotless i", Kind::Find, "Kırıkkale", "KIR", kNone},
        {"turkish dotless lower", Kind::Prefix, "Kırıkkale", "kır", Bytes(0, 4)},
        // Spanish: ñ is n.
        {"spanish tilde", Kind::Find, "El Niño", "NINO", Bytes(3, 8)},
        {"spanish tilde in query", Kind::Find, "Pinata", "piñata", Bytes(0, 6)},
        // Greek: final sigma folds with the others, tonos goes.
        {"greek capitals", Kind::Prefix, "Οδυσσεύς", "ΟΔΥΣΣΕΥΣ", Bytes(0, 16)},
        {"greek final sigma", Kind::Find, "Οδυσσεύς", "υσ", Bytes(4, 8)},
        {"greek sigma finds final", Kind::Find, "Οδυσσεύς", "ευσ", Bytes(10, 16)},
        // Japanese: full-width Latin and half-width kana are the plain forms.
        {"full-width latin", Kind::Find, "ＦＩＦＡ ２３", "fifa 23", Bytes(0, 19)},
        {"half-width kana with voicing mark", Kind::Prefix, "ｶﾞｲﾄﾞ", "ガイド", Bytes(0, 15)},
        {"hiragana and katakana stay apart", Kind::Find, "ガイド", "がいど", kNone},
        // Vietnamese: two marks on one letter, precomposed or not.
        {"vietnamese precomposed", Kind::Prefix, "Tiếng Việt", "tieng viet", Bytes(0, 14)},
        {"vietnamese decomposed", Kind::Prefix, "Vie\xCC\xA3\xCC\x82t", "VIET", Bytes(0, 8)},
        {"a match covers the marks after it", Kind::Find, "Vie\xCC\xA3\xCC\x82t", "ie", Bytes(1, 7)},
        // Marks that spell a syllable count.
        {"devanagari vowel sign counts", Kind::Find, "किताब", "कताब", kNone},
        {"devanagari", Kind::Find, "मेरी किताब", "किताब", Bytes(13, 28)},
        // Edges.
        {"empty query", Kind::Prefix, "Zelda", "", Bytes(0, 0)},
        {"empty text", Kind::Find, "", "a", kNone},
        {"ascii", Kind::Find, "Super Mario", "MARIO", Bytes(6, 11)},
        {"malformed byte matches itself", Kind::Find,
         "a\xFF"
         "b",
         "\xFF"
         "B",
         Bytes(1, 3)},
    };
    for (const MatchCase& row : cases) {
        const sdl::TextMatch text(row.text);
        const std::optional<sdl::TextRange> found =
            row.kind == Kind::Prefix ? text.MatchPrefix(row.query) : text.Find(row.query);
        ASSERT_EQ(found.has_value(), row.expected.has_value()) << row.name;
        if (found) {
            EXPECT_EQ(found->begin, row.expected->begin) << row.name;
            EXPECT_EQ(found->end, row.expected->end) << row.name;
        }
    }
}

TEST(TextMatch, FindStartsAtTheGivenByteAndFindsEachPlace)
{
    const sdl::TextMatch text("Été, été, ÉTÉ");
    const std::string query = sdl::TextMatch::Fold("ete");
    std::vector<sdl::TextRange> places;
    for (std::optional<sdl::TextRange> at = text.FindFolded(query); at; at = text.FindFolded(query, at->end)) {
        places.push_back(*at);
    }
    const std::vector<sdl::TextRange> expected = {Bytes(0, 5), Bytes(7, 12), Bytes(14, 19)};
    EXPECT_EQ(places, expected);
}

TEST(TextMatch, TheFoldedInitialIsTheFirstCharactersBaseLetter)
{
    const struct {
        std::string text;
        std::string initial;
    } cases[] = {
        {"Éléphant", "e"},
        {"ñandú", "n"},
        {"Österreich", "o"},
        {"\xE1\xBA\x9E", "ss"},                               // ẞ
        {"E\xCC\x81t\xC3\xA9", "e"},                          // a decomposed É
        {"Ἀθῆναι", "α"},                                      // breathing mark and capital
        {"ｶﾞｲﾄﾞ", "カ"},                                      // half-width, voiced
        {"1942", "1"},                                        //
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok", "👍🏽"},  // an emoji with its skin tone
        {"", ""},                                             //
        {"\xCC\x81", ""},                                     // a lone accent folds to nothing
    };
    for (const auto& row : cases) {
        EXPECT_EQ(sdl::FoldedInitial(row.text), row.initial) << row.text;
    }
}

}  // namespace
