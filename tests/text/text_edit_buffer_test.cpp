// SPDX-License-Identifier: Zlib
// Editing one line of text: the caret and deletion move by whole user-perceived characters,
// inserted text is cleaned of malformed UTF-8 and control characters, and the maximum length
// cuts an insertion at the last whole character that fits.

#include "text/text_edit_buffer.h"

#include "text/unicode_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using sdl::TextEditBuffer;
using Step = std::function<void(TextEditBuffer&)>;

// Two code points in 3 bytes. Caret offsets count bytes and the maximum counts code points, so the
// two measures differ for this string.
const std::string kAcute = "e\xCC\x81";  // e and a combining acute accent: one character
// Three emoji held together by two zero-width joiners: 5 code points, 18 bytes, and one step for
// the caret.
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // joined
const std::string kFlag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";  // two regional indicators

// One row of the table below. The maximum is in code points, and the rows with 0 run without a
// limit; the expected caret is a byte offset into the final text.
struct EditCase {
    const char* name;
    std::int32_t maximum;
    std::vector<Step> steps;
    std::string text;
    std::size_t caret;
};

// The lambda copies the string because the step runs long after the argument, often a temporary
// such as "x" + kAcute, is gone.
Step Insert(const std::string& s)
{
    return [s](TextEditBuffer& b) { b.Insert(s); };
}
Step Back()
{
    return [](TextEditBuffer& b) { b.DeleteBackward(); };
}
Step Forward()
{
    return [](TextEditBuffer& b) { b.DeleteForward(); };
}
Step Left()
{
    return [](TextEditBuffer& b) { b.MoveLeft(); };
}
Step Right()
{
    return [](TextEditBuffer& b) { b.MoveRight(); };
}
Step Home()
{
    return [](TextEditBuffer& b) { b.MoveHome(); };
}
Step End()
{
    return [](TextEditBuffer& b) { b.MoveEnd(); };
}

class TextEditing : public ::testing::TestWithParam<EditCase> {};

// Each row runs as a test of its own on a new buffer. The maximum is set before the first step, so
// it already applies to the first insertion.
TEST_P(TextEditing, TextAndCaretFollowTheSteps)
{
    const EditCase& c = GetParam();
    TextEditBuffer buffer;
    buffer.SetMaximumLength(c.maximum);
    for (const Step& step : c.steps) {
        step(buffer);
    }
    EXPECT_EQ(buffer.Text(), c.text);
    EXPECT_EQ(buffer.Caret(), c.caret);
}

// The row names become parts of the test names, so they must be unique and hold only letters,
// digits or underscores. Literals such as "a\xFF" "b" are split because the hex escape would
// otherwise take the b as another digit. The text with a NUL passes its length, 5, or the string
// would end at "ab". In the truncated sequence both stray bytes are replaced by 3 bytes each, so
// the caret ends at 1 + 3 + 3 = 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextEditing,
    ::testing::Values(
        EditCase{"TypedInOrder", 0, {Insert("ab"), Insert("c")}, "abc", 3},
        EditCase{"InsertAtTheCaret", 0, {Insert("ac"), Left(), Insert("b")}, "abc", 2},
        EditCase{"BackspaceAtTheStartDoesNothing", 0, {Insert("ab"), Home(), Back()}, "ab", 0},
        EditCase{"DeleteAtTheEndDoesNothing", 0, {Insert("ab"), Forward()}, "ab", 2},
        EditCase{"DeleteTakesTheNextCharacter", 0, {Insert("abc"), Home(), Forward()}, "bc", 0},
        EditCase{"CaretStopsAtBothEnds", 0, {Insert("ab"), Left(), Left(), Left(), Right(), Right(), Right()}, "ab", 2},
        EditCase{"BackspaceTakesAWholeCombiningSequence", 0, {Insert("x" + kAcute), Back()}, "x", 1},
        EditCase{
            "CaretStepsOverAJoinedEmoji", 0, {Insert("a" + kFamily + "b"), Left(), Left()}, "a" + kFamily + "b", 1},
        EditCase{"DeleteTakesAWholeFlag", 0, {Insert(kFlag + "z"), Home(), Forward()}, "z", 0},
        EditCase{"MalformedBytesBecomeReplacementCharacters",
                 0,
                 {Insert("a\xFF"
                         "b")},
                 "a\xEF\xBF\xBD"
                 "b",
                 5},
        EditCase{"ATruncatedSequenceIsReplacedToo", 0, {Insert("a\xE3\x81")}, "a\xEF\xBF\xBD\xEF\xBF\xBD", 7},
        EditCase{"ControlCharactersAreDropped", 0, {Insert("a\tb\nc\x7F")}, "abc", 3},
        EditCase{"ANulEndsTheInsertedText", 0, {Insert(std::string("ab\0cd", 5))}, "ab", 2},
        EditCase{"AtTheMaximumNothingMoreGoesIn", 3, {Insert("abc"), Insert("d")}, "abc", 3},
        EditCase{"ALongPasteIsCutAtTheMaximum", 4, {Insert("ab"), Insert("cdefgh")}, "abcd", 4},
        EditCase{"TheCutNeverSplitsACharacter", 2, {Insert("a" + kAcute)}, "a", 1},
        EditCase{"TheMaximumCountsCodePointsNotBytes", 2, {Insert("\xC3\xA9\xC3\xA8\xC3\xAA")}, "\xC3\xA9\xC3\xA8", 4},
        EditCase{"HomeAndEnd", 0, {Insert("abc"), Home(), Insert("<"), End(), Insert(">")}, "<abc>", 5}),
    [](const ::testing::TestParamInfo<EditCase>& row) { return std::string(row.param.name); });

TEST(TextEditBuffer, SetTextAndLoweringTheMaximumCutTheText)
{
    TextEditBuffer buffer;
    buffer.SetText("hello\x01world");
    EXPECT_EQ(buffer.Text(), "helloworld");
    EXPECT_EQ(buffer.Caret(), 10u);
    // The caret stood at 10, past the new end, so it has to come back to 5 with the cut.
    buffer.SetMaximumLength(5);
    EXPECT_EQ(buffer.Text(), "hello");
    EXPECT_TRUE(buffer.Full());
    EXPECT_EQ(buffer.Caret(), 5u);
}

TEST(TextEditBuffer, ReplacingTheWordBeforeTheCaretKeepsTheRest)
{
    TextEditBuffer buffer;
    buffer.SetText("see mar later");
    buffer.SetCaret(7);  // after "mar"
    // The first argument is the byte offset where the replaced part starts, not its length: bytes
    // 4 to 7, "mar", go. The caret lands after the insertion, at 4 + 6 = 10, and the old space
    // stays, which leaves two.
    EXPECT_TRUE(buffer.ReplaceBeforeCaret(4, "Mario "));
    EXPECT_EQ(buffer.Text(), "see Mario  later");
    EXPECT_EQ(buffer.Caret(), 10u);
    // A replacement that does not fit leaves the word as it was.
    TextEditBuffer full;
    full.SetMaximumLength(5);
    full.SetText("a mar");
    // "a " and "Mario" would make 7 characters where 5 are allowed.
    EXPECT_FALSE(full.ReplaceBeforeCaret(2, "Mario"));
    EXPECT_EQ(full.Text(), "a mar");
    EXPECT_EQ(full.Caret(), 5u);
}

// The boundaries found from the text around an offset are the ones segmenting the whole text
// gives, for clusters that straddle the pieces looked at: long runs of marks, flags and joined
// emoji placed across the first piece's edges.
TEST(TextEditBuffer, BoundariesFoundLocallyAreTheWholeTextsOnes)
{
    std::string manyMarks = "a";
    for (int i = 0; i < 60; ++i) {
        manyMarks += "\xCC\x81";  // 60 combining accents on one letter: a 121-byte cluster
    }
    // Regional indicators pair up from the start of their run, so a search that begins inside
    // these 168 bytes can pair them wrongly unless it finds that start.
    std::string flags;
    for (int i = 0; i < 21; ++i) {
        flags += kFlag;
    }
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"ascii", std::string(300, 'x')},
        {"marks", std::string(50, 'x') + manyMarks + std::string(40, 'y') + manyMarks + "z"},
        {"flags", std::string(61, 'x') + flags + "q" + flags},
        {"joined", std::string(57, 'x') + kFamily + kFamily + kAcute + kFamily + std::string(70, 'y') + kFamily},
    };
    for (const auto& c : cases) {
        const std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(c.text);
        // Every byte offset is tried, those inside a multi-byte character and the end of the text
        // included.
        for (std::size_t offset = 0; offset <= c.text.size(); ++offset) {
            const auto after = std::upper_bound(cuts.begin(), cuts.end(), offset);
            // The last cut not past the offset. The cuts begin with 0, so there is one to step
            // back to. In "joined", offset 60 lies in the emoji at 57 to 75: 57 is expected before
            // it and 75 after.
            const std::size_t before = *(std::upper_bound(cuts.begin(), cuts.end(), offset) - 1);
            EXPECT_EQ(TextEditBuffer::BoundaryAtOrBefore(c.text, offset), before) << c.name << " at " << offset;
            // At the end of the text no later cut exists, and the text's size is expected instead.
            EXPECT_EQ(TextEditBuffer::BoundaryAfter(c.text, offset), after == cuts.end() ? c.text.size() : *after)
                << c.name << " at " << offset;
        }
    }
}

}  // namespace
