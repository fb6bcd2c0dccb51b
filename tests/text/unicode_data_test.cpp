// SPDX-License-Identifier: Zlib
// The Unicode answers against the standard's own data files (Debian's unicode-data, which
// scripts/setup installs): every grapheme break case, every emoji code point.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/unicode_text.h"

namespace {

// Checks the answers of StringUtils in two ways: against data files read at run time, and against
// short tables written into the tests. ReadBreakCases turns the break file into texts with
// expected byte offsets, which are compared with GraphemeCutPositions. ReadEmojiData fills
// per-code-point flags, which CountEmoji then walks beside IsEmoji. A data file that cannot be
// opened skips its test, while one that opens but yields no usable entries fails it. The script
// and language tests need no file.
const char kGraphemeBreakTest[] = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";
const char kEmojiData[] = "/usr/share/unicode/emoji/emoji-data.txt";

// Encodes one code point by choosing the lead byte from its size and then adding six bits per
// following byte. For 0x308, 0x308 >> 6 is 0x0C and the low six bits are 0x08, giving CC 88.
std::string Utf8(char32_t value)
{
    std::string bytes;
    if (value < 0x80) {
        bytes += static_cast<char>(value);
    } else if (value < 0x800) {
        bytes += static_cast<char>(0xC0 | (value >> 6));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        bytes += static_cast<char>(0xE0 | (value >> 12));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (value >> 18));
        bytes += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (value & 0x3F));
    }
    return bytes;
}

// One line of the break test: "÷ 0020 × 0308 ÷" (÷ a break, × none), then a comment.
struct BreakCase {
    int line = 0;
    std::string text;
    // Byte offsets into text, not code point counts, in rising order. Offset 0 and the text's full
    // size are among them when the line starts and ends with a break sign.
    std::vector<std::size_t> cuts;
};

// The line "÷ 0020 × 0308 ÷" becomes the three bytes 20 CC 88 with cuts {0, 3}: the first sign is
// met while text is empty, the last after both characters are in.
std::vector<BreakCase> ReadBreakCases(std::ifstream& file)
{
    std::vector<BreakCase> cases;
    std::string line;
    // Counts every line, including comments and blanks, so the number in a failure message is the
    // line's real place in the data file.
    for (int number = 1; std::getline(file, line); ++number) {
        // Without a '#', find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        BreakCase row;
        row.line = number;
        for (std::string word; words >> word;) {
            if (word == "\xC3\xB7") {  // ÷
                row.cuts.push_back(row.text.size());
            } else if (word != "\xC3\x97") {  // ×
                // The "no break" sign needs no record, since a missing offset already says it. Any
                // other word must be hexadecimal, as std::stoul throws when it can convert
                // nothing.
                row.text += Utf8(static_cast<char32_t>(std::stoul(word, nullptr, 16)));
            }
        }
        // Blank lines and lines holding only a comment leave no cuts and are dropped.
        if (!row.cuts.empty()) {
            cases.push_back(row);
        }
    }
    return cases;
}

TEST(UnicodeData, EveryGraphemeBreakTestCasePasses)
{
    std::ifstream file(kGraphemeBreakTest);
    if (!file) {
        GTEST_SKIP() << kGraphemeBreakTest << " is missing: install unicode-data (scripts/setup)";
    }
    const std::vector<BreakCase> cases = ReadBreakCases(file);
    ASSERT_FALSE(cases.empty()) << kGraphemeBreakTest << " holds no case";
    int failed = 0;
    for (const BreakCase& row : cases) {
        std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(row.text);
        if (cuts != row.cuts) {
            // A mismatch does not stop the loop, so one run reports every failing line and then
            // the total.
            ++failed;
            ADD_FAILURE() << kGraphemeBreakTest << " line " << row.line;
        }
    }
    EXPECT_EQ(failed, 0) << "of " << cases.size() << " cases";
}

// Code point ranges of emoji-data.txt, by property: "1F600..1F64F ; Emoji_Presentation # ...".
struct EmojiData {
    std::vector<bool> pictographic = std::vector<bool>(0x110000, false);
    // Wider than pictographic: it separates code points the data mentions in some way from those
    // it leaves out altogether.
    std::vector<bool> listed = std::vector<bool>(0x110000, false);  // under any property
};

EmojiData ReadEmojiData(std::ifstream& file)
{
    EmojiData data;
    std::string line;
    while (std::getline(file, line)) {
        line = line.substr(0, line.find('#'));
        // Lines without a semicolon, such as blanks and pure comments, carry no range and are
        // passed over.
        const std::size_t semicolon = line.find(';');
        if (semicolon == std::string::npos) {
            continue;
        }
        const std::string range = line.substr(0, semicolon);
        std::istringstream property(line.substr(semicolon + 1));
        std::string name;
        property >> name;
        const std::size_t dots = range.find("..");
        // std::stoul stops at the first character that is not a hexadecimal digit, so
        // "1F600..1F64F " gives 0x1F600 here and the part after the dots gives 0x1F64F. An entry
        // without dots is a range of one.
        const unsigned long first = std::stoul(range, nullptr, 16);
        const unsigned long last = dots == std::string::npos ? first : std::stoul(range.substr(dots + 2), nullptr, 16);
        // Both ends are included. The values index the tables directly, so they must stay below
        // 0x110000.
        for (unsigned long value = first; value <= last; ++value) {
            data.listed[value] = true;
            // A code point may come up again under another property. Flags are only ever set, so
            // the order of the lines does not matter.
            if (name == "Extended_Pictographic") {
                data.pictographic[value] = true;
            }
        }
    }
    return data;
}

struct EmojiCount {
    int pictographic = 0;  // in the data
    int missed = 0;        // of those, not taken for emoji
    int taken = 0;         // taken for emoji, but in no list of the data
};

EmojiCount CountEmoji(const EmojiData& data)
{
    EmojiCount count;
    for (char32_t value = 0; value < 0x110000; ++value) {
        const bool emoji = StringUtils::IsEmoji(value);
        if (data.pictographic[value]) {
            ++count.pictographic;
            count.missed += emoji ? 0 : 1;
        } else if (!data.listed[value]) {
            // A code point that is listed but not pictographic adds to neither missed nor taken,
            // whatever IsEmoji says about it.
            count.taken += emoji ? 1 : 0;
        }
    }
    return count;
}

// Every extended pictographic code point is an emoji; no code point the emoji data leaves
// out (letters, digits' neighbours, symbols with no picture) is one.
TEST(UnicodeData, EmojiAreTheStandardsPictographicCharacters)
{
    std::ifstream file(kEmojiData);
    if (!file) {
        GTEST_SKIP() << kEmojiData << " is missing: install unicode-data (scripts/setup)";
    }
    const EmojiCount count = CountEmoji(ReadEmojiData(file));
    // With no pictographic entries read, missed would be 0 without anything having been checked.
    ASSERT_GT(count.pictographic, 0) << kEmojiData << " lists no Extended_Pictographic code point";
    EXPECT_EQ(count.missed, 0) << "of " << count.pictographic << " extended pictographic code points";
    EXPECT_EQ(count.taken, 0);
    // Components of emoji sequences that fonts draw in colour all the same.
    EXPECT_TRUE(StringUtils::IsEmoji(U'\U0001F1EF'));  // a regional indicator
    EXPECT_TRUE(StringUtils::IsEmoji(U'\U0001F3FD'));  // a skin tone
    // The data lists '#' and the digits under emoji properties though they are not pictographic,
    // so CountEmoji passes over them and they need checks of their own.
    EXPECT_FALSE(StringUtils::IsEmoji(U'#'));
    EXPECT_FALSE(StringUtils::IsEmoji(U'7'));
}

TEST(UnicodeData, ScriptsAreTheStandardsAndKanaGoWithTheIdeographs)
{
    // Hiragana, katakana and an ideograph all expect "Hani". The combining accent, digit,
    // punctuation mark and emoji expect null.
    const struct {
        char32_t value;
        const char* script;  // null: common to scripts
    } cases[] = {
        {U'a', "Latn"},      {U'\u0628', "Arab"},  {U'\u0B95', "Taml"}, {U'\u10D0', "Geor"}, {U'\u1200', "Ethi"},
        {U'\u0531', "Armn"}, {U'\u1780', "Khmr"},  {U'\u0C95', "Knda"}, {U'\u0D15', "Mlym"}, {U'\u0A15', "Guru"},
        {U'\u0F40', "Tibt"}, {U'\u1000', "Mymr"},  {U'\u3042', "Hani"}, {U'\u30AB', "Hani"}, {U'\u4E00', "Hani"},
        {U'\u1100', "Hang"}, {U'\u0301', nullptr}, {U'1', nullptr},     {U'!', nullptr},     {U'\U0001F600', nullptr},
    };
    for (const auto& row : cases) {
        const char* script = StringUtils::ScriptOf(row.value);
        if (row.script == nullptr) {
            // The cast makes the code point print as a number, in hexadecimal, rather than as a
            // character type.
            EXPECT_EQ(script, nullptr) << std::hex << static_cast<std::uint32_t>(row.value);
        } else {
            EXPECT_STREQ(script, row.script) << std::hex << static_cast<std::uint32_t>(row.value);
        }
    }
}

TEST(UnicodeData, FontsAreAskedForTheScriptsLikelyLanguage)
{
    const struct {
        const char* script;
        const char* language;
    } cases[] = {
        {"Arab", "ar"}, {"Hebr", "he"}, {"Deva", "hi"}, {"Beng", "bn"}, {"Thai", "th"}, {"Hang", "ko"},
        {"Hani", "ja"}, {"Grek", "el"}, {"Cyrl", "ru"}, {"Taml", "ta"}, {"Geor", "ka"}, {"Ethi", "am"},
    };
    for (const auto& row : cases) {
        EXPECT_STREQ(StringUtils::LanguageOfScript(row.script), row.language) << row.script;
    }
    // Null is also what ScriptOf gives for characters common to scripts, so its result can be
    // passed straight on.
    EXPECT_EQ(StringUtils::LanguageOfScript(nullptr), nullptr);
}

}  // namespace
