// SPDX-License-Identifier: Zlib
// The paragraph layout with fixed widths (10 pixels a code point), so that where each line
// ends can be worked out by hand: breaks at the opportunities ICU gives, spaces that hang,
// newlines, words longer than the line, scripts without spaces, the line limit with its
// ellipsis, and where lines sit for each alignment.

#include "text/paragraph_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Every code point 10 pixels wide; a string holding `pair` is `pairExtra` wider (a kerning
// pair that widens, which no sum of pieces shows).
class FixedWidths : public StringUtils::ITextMetrics {
public:
    int MeasureText(const std::string& text, int& width, int& height) override
    {
        ++measured;
        width = 0;
        for (const char byte : text) {
            width += (static_cast<unsigned char>(byte) & 0xC0) == 0x80 ? 0 : 10;
        }
        if (!pair.empty() && text.find(pair) != std::string::npos) {
            width += pairExtra;
        }
        height = 20;
        return 0;
    }
    std::string pair;
    int pairExtra = 0;
    int measured = 0;
};

std::vector<std::string> Texts(const sdl::ParagraphLayout& layout)
{
    std::vector<std::string> texts;
    for (const sdl::ParagraphLine& line : layout.Lines()) {
        texts.push_back(line.text);
    }
    return texts;
}

struct LayoutRow {
    const char* name;
    std::string text;
    int width;
    int maxLines;
    bool ellipsis;
    std::vector<std::string> lines;
    bool cut;
};

// é written as e and a combining acute: one cluster of two code points, 20 pixels.
const std::string kE = "e\xCC\x81";

const LayoutRow kRows[] = {
    {"fits on one line", "one two", 100, 0, true, {"one two"}, false},
    {"breaks at a space, which hangs", "one two three", 70, 0, true, {"one two", "three"}, false},
    {"a line exactly as wide", "aaaa bbbb", 40, 0, true, {"aaaa", "bbbb"}, false},
    {"newline", "a\nb", 100, 0, true, {"a", "b"}, false},
    {"CR LF", "a\r\nb", 100, 0, true, {"a", "b"}, false},
    {"an empty line between", "a\n\nb", 100, 0, true, {"a", "", "b"}, false},
    {"a newline at the end adds no line", "a\n", 100, 0, true, {"a"}, false},
    {"spaces before a newline hang", "a   \nb", 100, 0, true, {"a", "b"}, false},
    {"leading spaces stay", "  a", 100, 0, true, {"  a"}, false},
    {"a word longer than the line", "abcdefghij", 40, 0, true, {"abcd", "efgh", "ij"}, false},
    {"a long word after a short one", "ab cdefghij", 40, 0, true, {"ab", "cdef", "ghij"}, false},
    {"never inside a cluster", kE + kE + kE, 30, 0, true, {kE, kE, kE}, false},
    {"one cluster a line when none fits", "abc", 5, 0, true, {"a", "b", "c"}, false},
    // 日本語のテキスト: ideographs and kana break anywhere.
    {"Japanese",
     "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88",
     30,
     0,
     true,
     {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE3\x81\xAE\xE3\x83\x86\xE3\x82\xAD", "\xE3\x82\xB9\xE3\x83\x88"},
     false},
    // 日本。語: the full stop never starts a line.
    {"Japanese full stop stays",
     "\xE6\x97\xA5\xE6\x9C\xAC\xE3\x80\x82\xE8\xAA\x9E",
     20,
     0,
     true,
     {"\xE6\x97\xA5", "\xE6\x9C\xAC\xE3\x80\x82", "\xE8\xAA\x9E"},
     false},
    // สวัสดีครับ: broken between the words ICU's dictionary finds.
    {"Thai",
     "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5\xE0\xB8\x84\xE0\xB8\xA3\xE0\xB8\xB1\xE0"
     "\xB8\x9A",
     70,
     0,
     true,
     {"\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5",
      "\xE0\xB8\x84\xE0\xB8\xA3\xE0\xB8\xB1\xE0\xB8\x9A"},
     false},
    {"the last line cut with dots", "one two three four", 80, 2, true, {"one two", "three..."}, true},
    {"dots in place of what fits", "one two three four", 70, 2, true, {"one two", "thre..."}, true},
    {"cut without dots", "one two three four", 70, 2, false, {"one two", "three"}, true},
    {"dots after a short line before a newline", "one\ntwo", 100, 1, true, {"one..."}, true},
    {"dots cut into a full line before a newline", "abcdef\nh", 85, 1, true, {"abcde..."}, true},
    {"as many lines as allowed: no dots", "one\ntwo", 100, 2, true, {"one", "two"}, false},
    {"no width, no lines", "one", 0, 0, true, {}, false},
    {"empty text", "", 100, 0, true, {}, false},
    {"text after a NUL is not laid out", std::string("one\0two", 7), 100, 0, true, {"one"}, false},
};

class ParagraphLayoutTable : public ::testing::TestWithParam<LayoutRow> {};

TEST_P(ParagraphLayoutTable, Lines)
{
    const LayoutRow& row = GetParam();
    FixedWidths metrics;
    const sdl::ParagraphLayout layout(row.text, row.width, metrics, row.maxLines, row.ellipsis);
    EXPECT_EQ(Texts(layout), row.lines);
    EXPECT_EQ(layout.Cut(), row.cut);
    for (const sdl::ParagraphLine& line : layout.Lines()) {
        int width = 0;
        int height = 0;
        metrics.MeasureText(line.text, width, height);
        EXPECT_EQ(line.width, width) << line.text;
        EXPECT_LE(line.width, std::max(row.width, 10)) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ParagraphLayoutTable, ::testing::ValuesIn(kRows), [](const auto& caseInfo) {
    std::string name = caseInfo.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
});

// The pieces add up to 20 pixels, but the two ideographs side by side are 25: the line kept
// is measured whole and gives up its last piece.
TEST(ParagraphLayout, ALineMeasuredWholeIsNeverWiderThanTheWidth)
{
    FixedWidths metrics;
    metrics.pair = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本
    metrics.pairExtra = 5;
    const sdl::ParagraphLayout layout("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 24, metrics);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"\xE6\x97\xA5", "\xE6\x9C\xAC\xE8\xAA\x9E"}));
}

// Where each line lies in the text, and the paragraph (text between newlines) it is part of:
// what the widgets take a line's direction from.
TEST(ParagraphLayout, LinesKnowTheirBytesAndParagraph)
{
    FixedWidths metrics;
    const sdl::ParagraphLayout layout("one two\r\nthree", 50, metrics);
    ASSERT_EQ(layout.Lines().size(), 3u);
    const std::size_t expected[3][4] = {{0, 3, 0, 7}, {4, 7, 0, 7}, {9, 14, 9, 14}};
    for (std::size_t i = 0; i < 3; ++i) {
        const sdl::ParagraphLine& line = layout.Lines()[i];
        EXPECT_EQ(line.begin, expected[i][0]) << i;
        EXPECT_EQ(line.end, expected[i][1]) << i;
        EXPECT_EQ(line.paragraphBegin, expected[i][2]) << i;
        EXPECT_EQ(line.paragraphEnd, expected[i][3]) << i;
    }
    EXPECT_EQ(layout.WidestLine(), 50);
}

// A long text with a line limit is laid out only as far as the limit (and one line more).
TEST(ParagraphLayout, ALineLimitStopsTheWork)
{
    std::string text;
    for (int i = 0; i < 1000; ++i) {
        text += "word ";
    }
    FixedWidths all;
    const sdl::ParagraphLayout whole(text, 100, all);
    FixedWidths limited;
    const sdl::ParagraphLayout two(text, 100, limited, 2);
    EXPECT_EQ(whole.Lines().size(), 500u);
    EXPECT_EQ(two.Lines().size(), 2u);
    EXPECT_LT(limited.measured * 50, all.measured);
}

TEST(ParagraphLayout, LineOffsets)
{
    struct Row {
        sdl::LineAlignment alignment;
        bool rightToLeft;
        int lineWidth;
        float offset;
    };
    const Row rows[] = {
        {sdl::LineAlignment::Start, false, 60, 0.0f},   {sdl::LineAlignment::Start, true, 60, 40.0f},
        {sdl::LineAlignment::Left, true, 60, 0.0f},     {sdl::LineAlignment::Right, false, 60, 40.0f},
        {sdl::LineAlignment::Center, false, 60, 20.0f}, {sdl::LineAlignment::Center, true, 61, 19.0f},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(sdl::ParagraphLayout::LineOffset(row.alignment, row.rightToLeft, row.lineWidth, 100), row.offset)
            << static_cast<int>(row.alignment) << " rtl " << row.rightToLeft << " width " << row.lineWidth;
    }
}

}  // namespace
