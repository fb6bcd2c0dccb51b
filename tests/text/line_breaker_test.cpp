// SPDX-License-Identifier: Zlib
// The line breaker against the standard's own test file (LineBreakTest.txt of Unicode 15.0,
// from Debian's unicode-data), case by case, then what the table cannot show: which breaks
// are mandatory, and texts the file has no case for (a NUL byte, malformed UTF-8, Thai).

#include "text/line_breaker.h"

#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One line of the file: the code points (as written there) and the byte offsets of the breaks.
struct BreakCase {
    // Counted from 1 over the whole file, comment lines included; it serves only to point at the
    // case in a failure message.
    int line = 0;
    // Also the key looked up in kIcuTailoring, so its spelling (the file's hex digits, one space
    // between, no break marks) has to match the keys there.
    std::string codePoints;  // "002D 0308 0023"
    // The same code points encoded as UTF-8, which is what the breaker is given.
    std::string text;
    // Ascending, and a mark after the last code point counts too, so a break at the end of the
    // text is listed as text.size().
    std::vector<std::size_t> breaks;
};

// A file that can't be opened gives an empty vector, not an error; the caller has to check the
// count.
std::vector<BreakCase> ReadCases(const std::string& path)
{
    std::ifstream in(path);
    std::vector<BreakCase> cases;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line.
        std::istringstream fields(line.substr(0, line.find('#')));
        BreakCase parsed;
        parsed.line = number;
        for (std::string field; fields >> field;) {
            // A mark stands before the code point it applies to, so the bytes gathered so far are
            // the offset: "× 002D ÷ 0023 ÷" gives breaks at 1 and 2.
            if (field == "\xC3\xB7") {  // ÷, a break here
                parsed.breaks.push_back(parsed.text.size());
            } else if (field != "\xC3\x97") {  // × is no break
                parsed.codePoints += (parsed.codePoints.empty() ? "" : " ") + field;
                // Fields are hexadecimal; stoul throws on one that does not start with a number,
                // which fails the test.
                const auto value = static_cast<UChar32>(std::stoul(field, nullptr, 16));
                std::size_t length = parsed.text.size();
                // The macro below writes without a bounds check, so the room must be made first.
                // It advances `length` as it goes: U+0308 after one byte grows the text from 1 to
                // 3.
                parsed.text.resize(length + U8_LENGTH(value));
                U8_APPEND_UNSAFE(parsed.text.data(), length, value);
            }
        }
        // Blank lines and lines that are all comment leave no text and are no case.
        if (!parsed.text.empty()) {
            cases.push_back(parsed);
        }
    }
    return cases;
}

// The cases where ICU 72 differs from the file, for two rules of its own; UAX #14 allows
// tailoring. They are skipped by their code points, and the test checks that each still
// differs, so the list stays exact.
const char kHyphenBeforeLetter[] =
    "ICU 72 does not break between a HYPHEN-MINUS that begins the text and the letter after it (AL, "
    "or AI, XX, SA, which resolve to AL): a word-initial hyphen stays with its word, as later "
    "versions of UAX #14 have it; the file breaks there (rule 999)";
const char kNumberAfterSeparator[] =
    "ICU 72 does not break between an infix separator (IS: . or ,) and the digit after it when no "
    "digit comes before (LB25's pair rule IS x NU); the file applies LB25 as the regular expression "
    "of UAX #14 section 8.2 example 7 (its header says so), which needs a digit first, and breaks";
// From BreakCase::codePoints to the reason, which is printed when a case stops differing. For
// "002D 0308 0023" (1 + 2 + 1 bytes) the file breaks at 3 and 4, ICU only at 4; for "0061 002E
// 0032 0020" the file breaks at 2 and 4, ICU only at 4.
const std::map<std::string, const char*> kIcuTailoring = {
    {"002D 0023", kHyphenBeforeLetter},
    {"002D 0308 0023", kHyphenBeforeLetter},
    {"002D 00A7", kHyphenBeforeLetter},
    {"002D 0308 00A7", kHyphenBeforeLetter},
    {"002D 50005", kHyphenBeforeLetter},
    {"002D 0308 50005", kHyphenBeforeLetter},
    {"002D 0E01", kHyphenBeforeLetter},
    {"002D 0308 0E01", kHyphenBeforeLetter},
    {"002C 0030", kNumberAfterSeparator},
    {"002C 0308 0030", kNumberAfterSeparator},
    {"0065 0071 0075 0061 006C 0073 0020 002E 0033 0035 0020 0063 0065 006E 0074 0073", kNumberAfterSeparator},
    {"0061 002E 0032 0020", kNumberAfterSeparator},
    {"0061 002E 0032 0020 0915", kNumberAfterSeparator},
    {"0061 002E 0032 0020 672C", kNumberAfterSeparator},
    {"0061 002E 0032 3000 672C", kNumberAfterSeparator},
    {"0061 002E 0032 3000 307E", kNumberAfterSeparator},
    {"0061 002E 0032 3000 0033", kNumberAfterSeparator},
    {"0041 002E 0031 0020 BABB", kNumberAfterSeparator},
    {"BD24 C5B4 002E 0020 0041 002E 0032 0020 BCFC", kNumberAfterSeparator},
    {"BD10 C694 002E 0020 0041 002E 0033 0020 BABB", kNumberAfterSeparator},
    {"C694 002E 0020 0041 002E 0034 0020 BABB", kNumberAfterSeparator},
    {"0061 002E 0032 3000 300C", kNumberAfterSeparator},
};

// Drops the mandatory flag, since the file marks only where a break may be.
std::vector<std::size_t> Offsets(const std::vector<sdl::LineBreak>& breaks)
{
    std::vector<std::size_t> offsets;
    for (const sdl::LineBreak& found : breaks) {
        offsets.push_back(found.offset);
    }
    return offsets;
}

// Gives a failure message that reads as "4 7"; no offsets give an empty string.
std::string Join(const std::vector<std::size_t>& offsets)
{
    std::string joined;
    for (const std::size_t offset : offsets) {
        joined += (joined.empty() ? "" : " ") + std::to_string(offset);
    }
    return joined;
}

TEST(LineBreaker, LineBreakTestFile)
{
    const std::string path = std::string(PADUI_UNICODE_DATA_DIR) + "/auxiliary/LineBreakTest.txt";
    const std::vector<BreakCase> cases = ReadCases(path);
    // Stops here, because with no cases the loop below would compare nothing.
    ASSERT_EQ(cases.size(), 7654u) << path << " (Unicode 15.0, package unicode-data): missing or another version";
    // One breaker takes every case in turn, so a result that depended on the text before it would
    // show as a mismatch.
    sdl::LineBreaker breaker;
    int passed = 0;
    int skipped = 0;
    for (const BreakCase& row : cases) {
        const std::vector<std::size_t> found = Offsets(breaker.Breaks(row.text));
        const auto tailored = kIcuTailoring.find(row.codePoints);
        if (tailored != kIcuTailoring.end()) {
            ++skipped;
            EXPECT_NE(found, row.breaks) << "line " << row.line << " [" << row.codePoints
                                         << "] passes now: take it off the list (" << tailored->second << ")";
            continue;
        }
        passed += found == row.breaks ? 1 : 0;
        EXPECT_EQ(Join(found), Join(row.breaks)) << "line " << row.line << " [" << row.codePoints << "]";
    }
    // A key that matches no case is never compared in the loop; the count shows it.
    EXPECT_EQ(skipped, static_cast<int>(kIcuTailoring.size()));
    std::printf("LineBreakTest.txt: %d of %zu cases pass, %d skipped for ICU's tailoring\n", passed, cases.size(),
                skipped);
    ::testing::Test::RecordProperty("passed", passed);
    ::testing::Test::RecordProperty("skipped", skipped);
}

TEST(LineBreaker, MandatoryBreaksAndTextsTheFileLacks)
{
    struct Row {
        const char* name;
        // A std::string with an explicit length, so that the row with a NUL keeps the bytes after
        // it.
        std::string text;
        std::vector<std::size_t> offsets;
        // Runs parallel to `offsets`, one flag for each break.
        std::vector<bool> mandatory;
    };
    // An offset is where the next line would start, after the space or newline: "one two" gives 4,
    // then 7 for the end of the text. The end is mandatory only when a newline stands there.
    // U+2028 takes three bytes, hence 3 + 3 = 6; the Thai letters take three each, hence 6 * 3 =
    // 18 and 10 * 3 = 30.
    const Row rows[] = {
        {"empty text", "", {}, {}},
        {"spaces", "one two", {4, 7}, {false, false}},
        {"newline", "one\ntwo", {4, 7}, {true, false}},
        {"CR LF is one break", "one\r\ntwo", {5, 8}, {true, false}},
        {"a newline at the end", "one\n", {4}, {true}},
        {"line separator", "one\xE2\x80\xA8two", {6, 9}, {true, false}},
        {"text after a NUL is ignored", std::string("one two\0three four", 18), {4, 7}, {false, false}},
        {"malformed bytes count as U+FFFD", "a\xFF\xFE b", {4, 5}, {false, false}},
        // สวัสดี|ครับ: Thai has no spaces; ICU's dictionary finds the words.
        {"Thai words",
         "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5"
         "\xE0\xB8\x84\xE0\xB8\xA3\xE0\xB8\xB1\xE0\xB8\x9A",
         {18, 30},
         {false, false}},
    };
    sdl::LineBreaker breaker;
    for (const Row& row : rows) {
        const std::vector<sdl::LineBreak> found = breaker.Breaks(row.text);
        EXPECT_EQ(Join(Offsets(found)), Join(row.offsets)) << row.name;
        std::vector<bool> mandatory;
        for (const sdl::LineBreak& opportunity : found) {
            mandatory.push_back(opportunity.mandatory);
        }
        EXPECT_EQ(mandatory, row.mandatory) << row.name;
    }
}

}  // namespace
