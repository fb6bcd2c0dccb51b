// SPDX-License-Identifier: Zlib
#include "resources/text_fitting.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>

#include "resources/text_metrics.h"
#include "tests/support/sdl_test_env.h"

namespace {

// 10 pixels per code point (a continuation byte adds nothing); counts its measurements.
class FakeMetrics : public StringUtils::ITextMetrics {
public:
    // Starts from zero, so a caller may reuse its variables. Bytes of the form 10xxxxxx add
    // nothing, so "h\xC3\xA9" is three bytes but 20 pixels wide.
    int MeasureText(const std::string& text, int& width, int& height) override
    {
        ++measurements;
        width = 0;
        for (unsigned char byte : text) {
            width += (byte & 0xC0) == 0x80 ? 0 : 10;
        }
        height = 20;
        return 0;
    }
    int measurements = 0;
};

// Steps from lead byte to lead byte and checks that each sequence has all its continuation bytes.
// A cut in the middle of a character shows up either as a sequence running past the end or as a
// wrong byte inside it.
bool IsWholeUtf8(const std::string& text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 0 is one byte, 110 two, 1110 three, and
        // the rest is taken as four.
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        // Has to come before the loop below, which reads text[i + k] without a check of its own.
        if (i + length > text.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

struct FitCase {
    const char* name;
    const char* text;
    int maximum;
    bool ellipsis;
    const char* expected;
};

class FitTextToWidth : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTextToWidth, KeepsTheLongestPrefixThatFits)
{
    const FitCase& c = GetParam();
    FakeMetrics metrics;
    EXPECT_EQ(StringUtils::FitTextToWidth(metrics, c.text, c.maximum, c.ellipsis), c.expected);
}

// With 10 pixels per character the dots take 30. "abcd" is exactly 40 wide: without dots the
// bisection accepts it, with dots only 10 pixels are left, giving "a...". At 65, six letters fit
// alone, or three plus the dots. At 25 not even the dots fit, so the result is empty.
INSTANTIATE_TEST_SUITE_P(
    Fitting, FitTextToWidth,
    ::testing::Values(FitCase{"FitsUnchanged", "abc", 40, true, "abc"},
                      FitCase{"ExactWidthAcceptedByTheBisection", "abcd", 40, false, "abcd"},
                      FitCase{"ExactWidthWithEllipsisShortens", "abcd", 40, true, "a..."},
                      FitCase{"LongWithoutEllipsis", "abcdefghij", 65, false, "abcdef"},
                      FitCase{"LongWithEllipsis", "abcdefghij", 65, true, "abc..."},
                      FitCase{"NothingFitsGivesEmptyWithoutDots", "abc", 25, true, ""},
                      FitCase{"ZeroWidth", "abc", 0, false, ""},
                      FitCase{"MultiByteNeverCut", "h\xC3\xA9llo w\xC3\xB6rld", 35, false, "h\xC3\xA9l"},
                      FitCase{"MultiByteWithEllipsis", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 45, true,
                              "\xC3\xA9..."},
                      FitCase{"FourByteSequences", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 25, false,
                              "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Fitting, MeasuresOnceWhenTheTextFitsAndAboutLog2OtherwiseNeverCuttingASequence)
{
    FakeMetrics fits;
    StringUtils::FitTextToWidth(fits, "short", 1000, true);
    EXPECT_EQ(fits.measurements, 1);

    const std::string text(1024, 'x');
    FakeMetrics wide;
    StringUtils::FitTextToWidth(wide, text, 333, false);
    // One measurement of the whole text, ten halvings for 1024 characters, and one to spare: at
    // most 12.
    EXPECT_LE(wide.measurements, 1 + static_cast<int>(std::ceil(std::log2(1024.0))) + 1);

    std::string mixed;
    for (int i = 0; i < 40; ++i) {
        mixed += i % 3 == 0 ? "\xE2\x82\xAC" : "a";  // the euro sign is three bytes
    }
    // The text has 40 characters and is 400 pixels wide, so the maxima from 5 to 418 run from
    // nothing fitting to everything fitting. The step is odd, so maximum % 2 switches the ellipsis
    // on and off in turn.
    for (int maximum = 5; maximum < 420; maximum += 7) {
        FakeMetrics metrics;
        const std::string fitted = StringUtils::FitTextToWidth(metrics, mixed, maximum, maximum % 2 == 0);
        EXPECT_TRUE(IsWholeUtf8(fitted)) << maximum;
    }
}

// The same rules with the real font: a fitted text is never as wide as the maximum
// unless the bisection accepted exact equality, and multi-byte text stays whole.
TEST(Fitting, RealFontKeepsTextWithinTheWidth)
{
    padui_test::SdlSession session(0);
    TTF_Font* font = TTF_OpenFont(padui_test::DefaultFontPath().c_str(), 24);
    ASSERT_NE(font, nullptr);
    TextMetrics metrics(font);
    int fullWidth = 0;
    int height = 0;
    metrics.MeasureText("Hello World", fullWidth, height);
    // One pixel more than the text needs, because at exactly its width a text with ellipsis is
    // shortened, as in the "abcd" case above.
    EXPECT_EQ(StringUtils::FitTextToWidth(metrics, "Hello World", fullWidth + 1, true), "Hello World");

    // The second literal is split before "e" because a hex escape takes in every hex digit that
    // follows, and "\x9Fe" would be read as one number.
    for (const std::string& text : {std::string("Hello World, a longer line of text"),
                                    std::string("Gr\xC3\xBC\xC3\x9F"
                                                "e aus K\xC3\xB6ln \xE2\x82\xAC \xC3\xA9t\xC3\xA9")}) {
        for (int maximum : {30, 61, 100, 150}) {
            for (bool ellipsis : {false, true}) {
                const std::string fitted = StringUtils::FitTextToWidth(metrics, text, maximum, ellipsis);
                int width = 0;
                metrics.MeasureText(fitted, width, height);
                EXPECT_LE(width, maximum) << text << " / " << maximum;
                EXPECT_TRUE(IsWholeUtf8(fitted)) << fitted;
                // An empty result carries no dots, and size() - 3 would wrap around for it. The
                // check also needs both texts to be wider than 150, the largest maximum, since a
                // text that fits whole gets no dots.
                if (ellipsis && !fitted.empty()) {
                    EXPECT_EQ(fitted.substr(fitted.size() - 3), "...");
                }
            }
        }
    }
    // Closed by hand while the session is still open, since the session ends only when the test
    // returns. metrics was built on this font and must not measure after this.
    TTF_CloseFont(font);
}

}  // namespace
