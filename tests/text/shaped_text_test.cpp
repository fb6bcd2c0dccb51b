// SPDX-License-Identifier: Zlib
// Text in every script: where a text may be cut, which font draws a character the label's font
// lacks, the order of right-to-left runs, and fitting shaped text with "...".

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/settings.h"
#include "resources/file_search.h"
#include "resources/font_cache.h"
#include "resources/text_fitting.h"
#include "resources/text_texture.h"
#include "tests/support/sdl_test_env.h"
#include "text/font_fallback.h"
#include "text/shaped_line.h"
#include "text/unicode_text.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::CountOf;

const char kDroidFallback[] = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct CutCase {
    const char* name;
    std::string text;
    std::vector<std::size_t> cuts;
};

TEST(GraphemeCuts, NeverInsideAUserPerceivedCharacter)
{
    const CutCase cases[] = {
        {"ascii", "ab", {0, 1, 2}},
        {"empty", "", {0, 0}},
        {"combining acute", "e\xCC\x81x", {0, 3, 4}},
        {"two marks", "a\xCC\x8A\xCC\x81", {0, 5}},
        {"crlf", "\r\n", {0, 2}},
        {"zwj family", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7!", {0, 18, 19}},
        {"two flags", "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", {0, 8, 16}},
        {"skin tone",
         "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
         "a",
         {0, 8, 9}},
        {"emoji selector", "\xE2\x9D\xA4\xEF\xB8\x8F", {0, 6}},
        {"devanagari conjunct", "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xBF", {0, 12}},   // क्षि
        {"thai marks", "\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88\xE0\xB8\x82", {0, 9, 12}},         // กี่ข
        {"arabic harakat", "\xD8\xA8\xD9\x8E\xD8\xAA", {0, 4, 6}},                              // بَت
        {"tamil vowel signs", "\xE0\xAE\x95\xE0\xAF\x8A\xE0\xAE\x9F\xE0\xAF\x86", {0, 6, 12}},  // கொடெ
        // 한국어 as conjoining jamo: L V T, L V T, L V.
        {"hangul jamo",
         "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB\xE1\x84\x80\xE1\x85\xAE\xE1\x86\xA8\xE1\x84\x8B\xE1\x85\xA5",
         {0, 9, 18, 24}},
        {"hangul lv then t", "\xEA\xB0\x80\xE1\x86\xA8", {0, 6}},      // 가 + trailing ㄱ
        {"hangul lvt then v", "\xEA\xB0\x81\xE1\x85\xA1", {0, 3, 6}},  // 각 + a vowel
        {"hangul l then lv", "\xE1\x84\x80\xEA\xB0\x80 ", {0, 6, 7}},  // ㄱ + 가
        {"hangul t then l", "\xE1\x86\xA8\xE1\x84\x80", {0, 3, 6}},    // trailing ㄱ + leading ㄱ
        {"invalid bytes",
         "\xFF\xC3"
         "a",
         {0, 1, 2, 3}},
        {"truncated sequence", "a\xE3\x81", {0, 1, 2, 3}},
    };
    for (const CutCase& row : cases) {
        EXPECT_EQ(StringUtils::GraphemeCutPositions(row.text), row.cuts) << row.name;
    }
}

TEST(ScriptOf, CommonCharactersHaveNoScript)
{
    EXPECT_STREQ(StringUtils::ScriptOf(U'a'), "Latn");
    EXPECT_STREQ(StringUtils::ScriptOf(U'\u0628'), "Arab");
    EXPECT_STREQ(StringUtils::ScriptOf(U'\u3042'), "Hani");
    EXPECT_STREQ(StringUtils::ScriptOf(U'\uAC00'), "Hang");
    EXPECT_EQ(StringUtils::ScriptOf(U'1'), nullptr);
    EXPECT_EQ(StringUtils::ScriptOf(U' '), nullptr);
}

class ShapedTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        fontFallback.Forget();
        fontCache.CloseAll();  // other tests leave styles (an outline) on the shared fonts
        textFont.fileName = "Arimo-Regular.ttf";
        textFont.height = 20;
        textFont.color = 0xffffff;
        primary = GetStyledFont(textFont);
        ASSERT_NE(primary, nullptr);
    }
    void TearDown() override
    {
        ResetSearchPaths(FontSearchPaths);
        ResetSettings();
        fontFallback.Forget();
    }
    TTF_Font* FontOf(const std::string& file)
    {
        FontSpec other = textFont;
        other.fileName = file;
        return GetStyledFont(other);
    }
    // The runs' texts from left to right.
    std::vector<std::string> RunTexts(const std::string& text)
    {
        std::vector<std::string> texts;
        const ShapedLine line(textFont, primary, text);
        for (const ShapedLine::Run& run : line.Runs()) {
            texts.push_back(run.text);
        }
        return texts;
    }

    padui_test::SdlSession session{0};
    FontSpec textFont;
    TTF_Font* primary = nullptr;
};

TEST_F(ShapedTextTest, OnlyTextThePrimaryFontCannotDrawAloneTakesTheShapedPath)
{
    const struct {
        const char* text;
        bool shaped;
    } cases[] = {
        {"Plain ASCII", false},
        {"Crème brûlée", false},
        {"Ελληνικά Кириллица", false},
        {"日本語", true},
        {"שלום", true},
        {"e\xCC\x81", true},
        {"\xE2\x80\x8F"
         "abc",
         true},
        {"flag \xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", true},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ShapedLine::NeedsShaping(primary, row.text), row.shaped) << row.text;
    }
}

TEST_F(ShapedTextTest, FallbackListsAreCheckedForTheGlyphInOrder)
{
    // Arimo itself comes first and lacks the character; it must be passed over.
    textFont.fallbackFonts = {"Arimo-Regular.ttf", "no-such-font.ttf", kDroidFallback};
    Settings.theme.fallbackFonts = {kDejaVu};
    CapturedStdout logged;
    TTF_Font* const han = fontFallback.FontFor(textFont, U'日', "Hani");
    TTF_Font* const arabic = fontFallback.FontFor(textFont, U'\u0628', "Arab");  // from the theme's list
    const std::string output = logged.Text();
    EXPECT_EQ(han, FontOf(kDroidFallback));
    EXPECT_EQ(arabic, FontOf(kDejaVu));
    EXPECT_EQ(fontFallback.SystemQueries(), 0u);
    EXPECT_NE(output.find("no-such-font.ttf"), std::string::npos);
}

TEST_F(ShapedTextTest, TheSystemIsAskedOncePerCharacterAndItsAnswerHasTheGlyph)
{
    TTF_Font* first = fontFallback.FontFor(textFont, U'語', "Hani");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(first, U'語'));
    EXPECT_EQ(fontFallback.FontFor(textFont, U'語', "Hani"), first);
    EXPECT_EQ(fontFallback.SystemQueries(), 1u);
    TTF_Font* thai = fontFallback.FontFor(textFont, U'\u0E01', "Thai");
    ASSERT_NE(thai, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(thai, U'\u0E01'));
    EXPECT_EQ(fontFallback.SystemQueries(), 2u);
}

// Which installed font each script's characters land in (as fontconfig's order gives it, the
// font checked for the glyph); the same whether a character is asked first or after thousands.
TEST_F(ShapedTextTest, EachScriptLandsInTheSameSystemFont)
{
    const struct {
        const char* name;
        char32_t character;
        const char* family;
    } cases[] = {
        {"han", U'\u65E5', "WenQuanYi Micro Hei"},
        {"kana", U'\u3042', "WenQuanYi Micro Hei"},
        {"hangul syllable", U'\uAC00', "WenQuanYi Micro Hei"},
        {"hangul jamo", U'\u1101', "Droid Sans Fallback"},
        {"thai", U'\u0E01', "Garuda"},
        {"devanagari", U'\u0915', "Lohit Devanagari"},
        {"arabic", U'\u0628', "DejaVu Sans"},
        {"hebrew", U'\u05D0', "DejaVu Sans"},
        {"math", U'\u2211', "DejaVu Sans"},
        {"emoji", U'\U0001F600', "Noto Color Emoji"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        fontFallback.Forget();
        if (pass == 1) {  // every font's coverage read and every language sorted before
            for (char32_t han = 0x4E00; han < 0x4E00 + 3000; ++han) {
                fontFallback.FontFor(textFont, han, "Hani");
            }
        }
        for (const auto& row : cases) {
            TTF_Font* font = fontFallback.FontFor(textFont, row.character, StringUtils::ScriptOf(row.character));
            ASSERT_NE(font, nullptr) << row.name;
            EXPECT_STREQ(TTF_FontFaceFamilyName(font), row.family) << row.name << ", pass " << pass;
        }
    }
}

// A page of thousands of distinct characters: fontconfig sorts its fonts once per language and
// each font's coverage is read once, not once per character.
TEST_F(ShapedTextTest, ASystemFontsCoverageIsReadOncePerFont)
{
    for (char32_t han = 0x4E00; han < 0x4E00 + 3000; ++han) {
        ASSERT_NE(fontFallback.FontFor(textFont, han, "Hani"), nullptr);
    }
    EXPECT_EQ(fontFallback.SystemQueries(), 3000u);  // each character still gets its own answer
    EXPECT_EQ(fontFallback.FontSorts(), 1u);
    const std::map<std::string, std::size_t> afterHan = fontFallback.CoverageReads();
    ASSERT_FALSE(afterHan.empty());
    // Other languages sort again, but fonts already read are not read again.
    const char32_t others[] = {U'\uAC00', U'\uAC01', U'\u0E01', U'\u0E02', U'\u0915', U'\U0001F600'};
    for (const char32_t character : others) {
        ASSERT_NE(fontFallback.FontFor(textFont, character, StringUtils::ScriptOf(character)), nullptr);
    }
    EXPECT_EQ(fontFallback.FontSorts(), 5u);  // Han, Hangul, Thai, Devanagari, emoji
    for (const auto& [file, reads] : fontFallback.CoverageReads()) {
        EXPECT_EQ(reads, 1u) << file;
    }
    EXPECT_EQ(fontFallback.CoverageReads(), afterHan);
}

TEST_F(ShapedTextTest, ACharacterNoFontHasIsLoggedOnceAndDrawnByThePrimaryFont)
{
    // U+10FFFD twice and U+10FFFC, private use characters: only the text's first is logged.
    const std::string text = "a\xF4\x8F\xBF\xBD b\xF4\x8F\xBF\xBD \xF4\x8F\xBF\xBC";
    CapturedStdout logged;
    const ShapedLine line(textFont, primary, text);
    const ShapedLine again(textFont, primary, text);
    ASSERT_EQ(line.Runs().size(), 1u);
    EXPECT_EQ(line.Runs()[0].font, primary);
    EXPECT_GT(line.Width(), 0);
    const std::string output = logged.Text();
    EXPECT_EQ(CountOf(output, "U+10FFFD"), 1) << output;
    EXPECT_EQ(CountOf(output, "U+10FFFC"), 0) << output;
    EXPECT_EQ(fontFallback.SystemQueries(), 2u);  // each character is looked up once
}

TEST_F(ShapedTextTest, RunsAreOrderedByTheBidirectionalAlgorithm)
{
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> runs;  // left to right
    } cases[] = {
        // Digits inside Arabic stay left to right where a reader expects them.
        {"arabic with digits",
         "\xD9\x84\xD8\xB9\xD8\xA8\xD8\xA9 12 \xD9\x87\xD9\x86\xD8\xA7",
         {" \xD9\x87\xD9\x86\xD8\xA7", "12", "\xD9\x84\xD8\xB9\xD8\xA8\xD8\xA9 "}},
        {"english in hebrew",
         "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D Hello \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D",
         {"\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D", " ", "Hello", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "}},
        {"hebrew in english",
         "Say \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D now",
         {"Say ", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", " ", "now"}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(RunTexts(row.text), row.runs) << row.name;
    }
}

TEST_F(ShapedTextTest, FittingCutsBetweenClustersWithTheEllipsisAtTheLogicalEnd)
{
    const std::string hebrew =
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D \xD7\x92\xD7\x93\xD7\x95\xD7\x9C";
    const std::string fitted = FitText(textFont, hebrew, 60, true);
    ASSERT_GE(fitted.size(), 3u);
    EXPECT_EQ(fitted.substr(fitted.size() - 3), "...");
    EXPECT_EQ(hebrew.compare(0, fitted.size() - 3, fitted, 0, fitted.size() - 3), 0);
    // Right to left: the ellipsis ends the leftmost run, which is drawn right to left.
    const ShapedLine line(textFont, primary, fitted);
    ASSERT_FALSE(line.Runs().empty());
    const ShapedLine::Run& leftmost = line.Runs().front();
    EXPECT_EQ(leftmost.level % 2, 1);
    EXPECT_EQ(leftmost.text.substr(leftmost.text.size() - 3), "...");
    EXPECT_LT(line.Width(), 60);

    const std::string family = "ab\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(family);
    for (const int width : {5, 15, 25, 35, 45}) {
        const std::string cut = FitText(textFont, family, width, false);
        EXPECT_NE(std::find(cuts.begin(), cuts.end(), cut.size()), cuts.end()) << width << ": " << cut;
    }
}

// 한국어 게임 as conjoining jamo: wherever the fitting cuts, it cuts between syllables.
TEST_F(ShapedTextTest, ConjoiningJamoAreCutBetweenSyllables)
{
    const std::string text =
        "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB\xE1\x84\x80\xE1\x85\xAE\xE1\x86\xA8\xE1\x84\x8B\xE1\x85\xA5"
        " \xE1\x84\x80\xE1\x85\xA6\xE1\x84\x8B\xE1\x85\xB5\xE1\x86\xB7";
    const std::vector<std::size_t> syllables = {0, 9, 18, 24, 25, 31, 40};
    ASSERT_EQ(StringUtils::GraphemeCutPositions(text), syllables);
    for (int width = 4; width <= 120; width += 2) {
        for (const bool ellipsis : {false, true}) {
            std::string cut = FitText(textFont, text, width, ellipsis);
            if (ellipsis && cut.size() >= 3 && cut.compare(cut.size() - 3, 3, "...") == 0) {
                cut.resize(cut.size() - 3);
            }
            EXPECT_NE(std::find(syllables.begin(), syllables.end(), cut.size()), syllables.end())
                << width << (ellipsis ? " with ..." : "") << ": " << cut;
        }
    }
}

// A Tamil label is shaped as Tamil: its two-part vowel signs are drawn around their consonant.
TEST_F(ShapedTextTest, TamilIsShapedAsTamil)
{
    const ShapedLine line(textFont, primary, "\xE0\xAE\x95\xE0\xAF\x8A\xE0\xAE\x9F\xE0\xAF\x86");  // கொடெ
    ASSERT_EQ(line.Runs().size(), 1u);
    ASSERT_NE(line.Runs()[0].script, nullptr);
    EXPECT_STREQ(line.Runs()[0].script, "Taml");
    EXPECT_NE(line.Runs()[0].font, primary);
}

// Measures every text with a metrics object of its own: nothing is remembered between texts.
class FreshShapedMetrics : public StringUtils::ITextMetrics {
public:
    FreshShapedMetrics(const FontSpec& fontSpec, TTF_Font* font, int paragraphLevel)
        : textFont(fontSpec), primary(font), level(paragraphLevel)
    {
    }
    int MeasureText(const std::string& text, int& width, int& height) override
    {
        return ShapedTextMetrics(textFont, primary, level).MeasureText(text, width, height);
    }

private:
    FontSpec textFont;
    TTF_Font* primary;
    int level;
};

TEST_F(ShapedTextTest, RunWidthsRememberedWithinAFittingGiveTheSameCuts)
{
    // Runs that look alike but differ in font, direction or script must not share a width.
    const std::string texts[] = {
        "Play \xE9\x81\x8A\xE3\x81\xB6 \xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8 12 Go now!!!",
        "\xD9\x84\xD8\xAF\xD9\x8A\xD9\x86\xD8\xA7 123 \xD9\x84\xD8\xB9\xD8\xA8\xD8\xA9 ... 45",
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D Hello World \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D ...",
        "ok \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok \xF0\x9F\x87\xAF\xF0\x9F\x87\xB5 ok",
        // "12" twice, first in the label's font, then in the Arabic letters' font.
        "12 \xD8\xA8\xD8\xA8 12 x 12 \xD8\xA8 12",
    };
    for (const std::string& text : texts) {
        const int level = ShapedLine::ParagraphLevelOf(text);
        const std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(text);
        for (int width = 10; width <= 250; width += 3) {
            for (const bool ellipsis : {false, true}) {
                ShapedTextMetrics remembering(textFont, primary, level);
                FreshShapedMetrics fresh(textFont, primary, level);
                EXPECT_EQ(StringUtils::FitTextToWidth(remembering, text, width, ellipsis, cuts),
                          StringUtils::FitTextToWidth(fresh, text, width, ellipsis, cuts))
                    << text << " in " << width << (ellipsis ? " with ..." : "");
            }
        }
    }
}

// Digits in right-to-left text are the label's font's, as the digits of the text around
// them; the space after them leads into the Arabic run and is that font's.
TEST_F(ShapedTextTest, DigitsAmongArabicAreTheLabelsFontsAndTheSpaceAfterThemLeadsIntoTheArabic)
{
    // لدينا 45 قائمة
    const ShapedLine line(textFont, primary,
                          "\xD9\x84\xD8\xAF\xD9\x8A\xD9\x86\xD8\xA7 45 "
                          "\xD9\x82\xD8\xA7\xD8\xA6\xD9\x85\xD8\xA9");
    std::map<std::string, TTF_Font*> fontOf;
    for (const ShapedLine::Run& run : line.Runs()) {
        fontOf[run.text] = run.font;
    }
    ASSERT_EQ(fontOf.count("45"), 1u);
    EXPECT_EQ(fontOf["45"], primary);
    const std::string leading = " \xD9\x82\xD8\xA7\xD8\xA6\xD9\x85\xD8\xA9";  // the space, then قائمة
    ASSERT_EQ(fontOf.count(leading), 1u);
    EXPECT_NE(fontOf[leading], primary);
}

// Each run's pen origin lies where the shaped advances of the runs before it put it, and a
// picture whose first glyph reaches left of its origin (j) begins that much further left.
TEST_F(ShapedTextTest, RunsStandWhereTheShapedAdvancesPutThem)
{
    const ShapedLine line(textFont, primary, "\xD0\xA8\xD0\xA8jam");  // ШШjam: Cyrillic, then Latin
    ASSERT_EQ(line.Runs().size(), 2u);
    int advance = 0;
    int minX = 0;
    int unused = 0;
    ASSERT_EQ(TTF_GlyphMetrics32(primary, U'\u0428', &unused, &unused, &unused, &unused, &advance), 0);
    ASSERT_EQ(TTF_GlyphMetrics32(primary, U'j', &minX, &unused, &unused, &unused, &unused), 0);
    ASSERT_LT(minX, 0);
    const ShapedLine::Run& first = line.Runs()[0];
    const ShapedLine::Run& second = line.Runs()[1];
    EXPECT_EQ(second.left - first.left, 2 * advance + minX);  // the glyphs' own metrics, whole pixels
    EXPECT_EQ(second.left + second.penOffset - (first.left + first.penOffset),
              static_cast<int>(std::lround(first.advance / 64.0)));
    SDL_Surface* picture = line.Render(textFont);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, line.Width());
    SDL_FreeSurface(picture);
}

// The width SDL_ttf measures for a run, shaped in the run's direction and script.
int SdlTtfWidthOf(const ShapedLine::Run& run)
{
    TTF_SetFontDirection(run.font, (run.level & 1) != 0 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(run.font, run.script != nullptr ? run.script : "Zzzz");
    int width = -1;
    int height = 0;
    TTF_SizeUTF8(run.font, run.text.c_str(), &width, &height);
    TTF_SetFontDirection(run.font, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(run.font, "Zzzz");
    return static_cast<int>(std::lround(width * run.scale));
}

// A run's width is read from its HarfBuzz shaping, not asked of SDL_ttf: it must be the width
// SDL_ttf measures for the same run, in every script, for the pictures to stand where the
// widths put them. A bold label's fallback fonts widen their glyphs' boxes (SDL_ttf's bold),
// where SDL_ttf is asked.
TEST_F(ShapedTextTest, RunWidthsAreTheWidthsSdlTtfMeasures)
{
    const char* const texts[] = {
        "Se\xC3\xB1or \xC3\x98resund \xE8\xA8\xAD\xE5\xAE\x9A",                           // Señor Øresund 設定
        "\xD9\x84\xD8\xAF\xD9\x8A\xD9\x86\xD8\xA7 123 \xD9\x84\xD8\xB9\xD8\xA8\xD8\xA9",  // لدينا 123 لعبة
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D Hello",                                         // שלום Hello
        "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0\xE0\xA4\xBF\xE0\xA4\xAF",  // क्षत्रिय
        "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2",  // ภาษาไทย
        "\xEC\x84\xA4\xEC\xA0\x95 ok \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD",                          // 설정 ok 👍🏽
        "Cafe\xCC\x81 n\xCC\x83",                                                                // combining marks
    };
    for (const bool bold : {false, true}) {
        FontSpec asked = textFont;
        asked.bold = bold;
        TTF_Font* font = GetStyledFont(asked);
        ASSERT_NE(font, nullptr);
        for (const char* text : texts) {
            const ShapedLine line(asked, font, text);
            for (const ShapedLine::Run& run : line.Runs()) {
                EXPECT_EQ(run.width, SdlTtfWidthOf(run)) << run.text << (bold ? " (bold)" : "");
            }
        }
    }
}

// Garuda's line is over 1.5 times Arimo's: a tall line alone does not make a bitmap font.
TEST_F(ShapedTextTest, AScalableFallbackFontIsDrawnAtItsOwnSizeHoweverTallItsLine)
{
    const ShapedLine line(textFont, primary, "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2");  // ภาษา
    ASSERT_EQ(line.Runs().size(), 1u);
    TTF_Font* thai = line.Runs()[0].font;
    ASSERT_GT(TTF_FontHeight(thai), TTF_FontHeight(primary) * 3 / 2);
    EXPECT_EQ(line.Runs()[0].scale, 1.0);
    EXPECT_EQ(line.Height(), TTF_FontHeight(thai));
    SDL_Surface* picture = line.Render(textFont);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->h, TTF_FontHeight(thai));
    SDL_FreeSurface(picture);
}

TEST_F(ShapedTextTest, ColourEmojiAreScaledToTheLineHeight)
{
    const ShapedLine line(textFont, primary,
                          "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    ASSERT_EQ(line.Runs().size(), 1u);
    EXPECT_LT(line.Runs()[0].scale, 1.0);
    EXPECT_LE(line.Height(), TTF_FontHeight(primary) + 2);
    // One joined picture: about as wide as it is high, not three.
    EXPECT_LT(line.Width(), TTF_FontHeight(primary) * 2);
}

}  // namespace
