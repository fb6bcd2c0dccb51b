// SPDX-License-Identifier: Zlib
// Labels in many scripts, each once at full width and once fitted with "..." into a narrow
// width, compared with golden pictures on both back ends. What the pictures show was checked
// by eye against an independent shaper while they were made: the order of the runs, joined
// Arabic letters, Devanagari conjuncts, one picture per joined emoji, no missing-glyph boxes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <tuple>

#include "app/settings.h"
#include "resources/file_search.h"
#include "resources/text_texture.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/label_widget.h"
#include "widgets/screen_widget.h"

namespace {

struct ScriptCase {
    const char* name;
    const char* text;
    int narrowWidth;                     // narrow enough that the text must be cut
    const char* fallbackFont = nullptr;  // a font the labels fall back to before the system's
};

// A font that composes conjoining jamo into syllable blocks, kept out of fontconfig's folders
// (scripts/fetch-jamo-font says why).
const char kJamoFont[] = PADUI_THIRD_PARTY_DIR "/fonts/NanumGothic.ttf";

const ScriptCase kCases[] = {
    {"latin-accents", "Crème brûlée, señor Øresund", 150},
    {"japanese", "設定を保存しました。ゲームを続けますか", 150},
    {"chinese", "游戏设置已保存，继续游戏吗", 150},
    {"korean", "설정이 저장되었습니다 계속할까요", 150},
    {"arabic-digits", "لدينا 123 لعبة و 45 قائمة", 150},
    {"hebrew-english", "שלום Hello World עולם", 150},
    {"mixed", "Play 遊ぶ العب now", 150},
    {"devanagari", "क्षत्रिय संस्कृत हिन्दी", 120},
    {"thai", "ภาษาไทยสวัสดีครับ", 120},
    {"emoji", "Family 👨‍👩‍👧 flag 🇯🇵 ok 👍🏽", 150},
    {"combining", "Cafe\xCC\x81 n\xCC\x83 a\xCC\x8A\xCC\x81 x\xCC\xA3\xCC\x87", 100},
    // Vowel signs drawn on both sides of their consonant (கொ) and before it (டெ).
    {"tamil", "கொடெ தமிழ் விளையாட்டு", 100},
    // 한국어 게임 as conjoining jamo: one syllable block each, cut between syllables.
    {"hangul-jamo",
     "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB\xE1\x84\x80\xE1\x85\xAE\xE1\x86\xA8\xE1\x84\x8B\xE1\x85\xA5"
     " \xE1\x84\x80\xE1\x85\xA6\xE1\x84\x8B\xE1\x85\xB5\xE1\x86\xB7",
     60, kJamoFont},
};

class ScriptGoldens : public ::testing::TestWithParam<std::tuple<std::string, ScriptCase>> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 360;
        Settings.windowHeight = 80;
    }
    padui_test::CapturedStdout quiet;
};

TEST_P(ScriptGoldens, FullAndFitted)
{
    const std::string& backend = std::get<0>(GetParam());
    const ScriptCase& row = std::get<1>(GetParam());
    if (row.fallbackFont != nullptr && !std::ifstream(row.fallbackFont)) {
        GTEST_SKIP() << row.fallbackFont << " is missing: run scripts/setup";
    }
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{backend, "goldens"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& full = screen.Add<sdl::LabelWidget>();
    if (row.fallbackFont != nullptr) {
        full.textStyle.font.fallbackFonts = {row.fallbackFont};
    }
    full.SetPosition(sdl::Point{0, 0});
    full.SetSize(sdl::Size{360, 40});
    full.SetText(row.text);
    auto& fitted = screen.Add<sdl::LabelWidget>();
    fitted.SetPosition(sdl::Point{0, 40});
    fitted.SetSize(sdl::Size{static_cast<float>(row.narrowWidth), 40});
    fitted.textStyle.ellipsis = true;
    fitted.textStyle.font.fallbackFonts = full.textStyle.font.fallbackFonts;
    fitted.SetText(row.text);
    app.RunUntilIdle();
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, std::string(PADUI_GOLDEN_DIR) + "/text-" + row.name + ".png"));
}

// The columns a label's lit pixels span, in the screen's first 40 rows.
struct Extent {
    int first = -1;
    int last = -1;
};

Extent LitColumns(const SDL_Surface& screen)
{
    Extent extent;
    for (int x = 0; x < screen.w; ++x) {
        for (int y = 0; y < 40 && y < screen.h; ++y) {
            const std::uint32_t pixel = static_cast<const std::uint32_t*>(screen.pixels)[y * screen.pitch / 4 + x];
            if ((pixel & 0xFFFFFF) != 0) {
                extent.first = extent.first < 0 ? x : extent.first;
                extent.last = x;
                break;
            }
        }
    }
    return extent;
}

class ScriptAlignment : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 360;
        Settings.windowHeight = 80;
    }
    padui_test::CapturedStdout quiet;
};

// Left is the left edge and Right the right edge whatever the text's direction; Center halves
// what is left over.
TEST_P(ScriptAlignment, EdgesMeanTheSameInEveryDirection)
{
    const char* const texts[] = {
        "Crème brûlée",
        "لدينا 123 لعبة",
        "שלום Hello עולם",
        "Play 遊ぶ العب",
    };
    const sdl::HorizontalAlignment alignments[3] = {sdl::HorizontalAlignment::Left, sdl::HorizontalAlignment::Center,
                                                    sdl::HorizontalAlignment::Right};
    for (const char* text : texts) {
        Extent extents[3];
        for (int i = 0; i < 3; ++i) {
            sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{GetParam(), "alignment"});
            auto& screen = app.Root().Add<sdl::ScreenWidget>();
            auto& label = screen.Add<sdl::LabelWidget>();
            label.SetPosition(sdl::Point{0, 0});
            label.SetSize(sdl::Size{360, 40});
            label.SetHorizontalAlignment(alignments[i]);
            label.SetText(text);
            app.RunUntilIdle();
            const sdl::SurfaceHandle captured = app.Capture();
            ASSERT_TRUE(captured);
            extents[i] = LitColumns(*captured);
        }
        const int width = extents[0].last - extents[0].first;
        ASSERT_GT(width, 40) << text;
        EXPECT_LT(width, 300) << text;
        EXPECT_LE(extents[0].first, 3) << text;
        EXPECT_GE(extents[2].last, 356) << text;
        EXPECT_NEAR(extents[1].first + extents[1].last, 359, 4) << text;
        for (const Extent& extent : extents) {
            EXPECT_EQ(extent.last - extent.first, width) << text;
        }
    }
}

std::uint32_t PixelAt(const SDL_Surface& screen, int x, int y)
{
    return static_cast<const std::uint32_t*>(screen.pixels)[y * screen.pitch / 4 + x] & 0xFFFFFF;
}

// The topmost lit row in columns [first, last] of the band of rows [top, top + 40), or -1.
int TopLitRow(const SDL_Surface& screen, int top, int first, int last)
{
    for (int y = top; y < top + 40 && y < screen.h; ++y) {
        for (int x = first; x <= last; ++x) {
            if (PixelAt(screen, x, y) != 0) {
                return y - top;
            }
        }
    }
    return -1;
}

Extent LitColumnsInBand(const SDL_Surface& screen, int top)
{
    Extent extent;
    for (int x = 0; x < screen.w; ++x) {
        if (TopLitRow(screen, top, x, x) >= 0) {
            extent.first = extent.first < 0 ? x : extent.first;
            extent.last = x;
        }
    }
    return extent;
}

class RightToLeftCut : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 360;
        Settings.windowHeight = 80;
    }
    // The text fitted with "..." to just more than "2024 ..." takes, in a label above the digits
    // alone (for comparison), captured; fittedText is what the fitting kept.
    static sdl::SurfaceHandle Draw(const std::string& backend, const char* text, std::string& fittedText)
    {
        padui_test::CapturedStdout quiet;
        sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{backend, "rtl-cut"});
        auto& screen = app.Root().Add<sdl::ScreenWidget>();
        auto& fitted = screen.Add<sdl::LabelWidget>();
        const std::int32_t width = MeasureTextWidth(fitted.textStyle.font, "2024 ...") + 2;
        fittedText = FitText(fitted.textStyle.font, text, width, true);
        fitted.SetPosition(sdl::Point{0, 0});
        fitted.SetSize(sdl::Size{static_cast<float>(width), 40});
        fitted.textStyle.ellipsis = true;
        fitted.SetText(text);
        auto& digits = screen.Add<sdl::LabelWidget>();
        digits.SetPosition(sdl::Point{0, 40});
        digits.SetSize(sdl::Size{360, 40});
        digits.SetText("2024");
        app.RunUntilIdle();
        return app.Capture();
    }
};

// A right-to-left text cut down to its leading digits is still a right-to-left paragraph: the
// ellipsis stands at its logical end, the left, and the digits read as they always do.
TEST_P(RightToLeftCut, EllipsisOnTheLeftDigitsInTheirOrder)
{
    const char* const texts[] = {
        "2024 \xD9\x83\xD8\xA3\xD8\xB3 \xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85",  // كأس العالم
        "2024 \xD7\x92\xD7\x91\xD7\x99\xD7\xA2 \xD7\x94\xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D",  // גביע העולם
    };
    for (const char* text : texts) {
        std::string fittedText;
        const sdl::SurfaceHandle captured = Draw(GetParam(), text, fittedText);
        ASSERT_EQ(fittedText, "2024 ...") << text;
        ASSERT_TRUE(captured);
        const Extent cut = LitColumnsInBand(*captured, 0);
        const Extent alone = LitColumnsInBand(*captured, 40);
        ASSERT_GE(alone.first, 0) << text;
        ASSERT_GT(cut.last - cut.first, alone.last - alone.first) << text;
        // Dots are ink on the baseline only; digits reach up to their full height.
        const int digitsTop = TopLitRow(*captured, 40, alone.first, alone.last);
        EXPECT_GT(TopLitRow(*captured, 0, cut.first, cut.first + 2), digitsTop + 8) << text;
        // The fitted label's right end is the digits' picture, in their order.
        int differing = 0;
        const int digitsWidth = alone.last - alone.first + 1;
        for (int dx = 0; dx < digitsWidth; ++dx) {
            for (int y = 0; y < 40; ++y) {
                const std::uint32_t shown = PixelAt(*captured, cut.last - digitsWidth + 1 + dx, y);
                differing += padui_test::Near(shown, PixelAt(*captured, alone.first + dx, 40 + y), 40) ? 0 : 1;
            }
        }
        EXPECT_LT(differing, digitsWidth * 40 / 50) << text << ": " << differing << " pixels differ";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, RightToLeftCut, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

INSTANTIATE_TEST_SUITE_P(Backends, ScriptAlignment, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

INSTANTIATE_TEST_SUITE_P(Backends, ScriptGoldens,
                         ::testing::Combine(::testing::Values("SDL2", "SDLGPU"), ::testing::ValuesIn(kCases)),
                         [](const auto& caseInfo) {
                             std::string name =
                                 std::string(std::get<0>(caseInfo.param)) + "_" + std::get<1>(caseInfo.param).name;
                             for (char& c : name) {
                                 c = c == '-' ? '_' : c;
                             }
                             return name;
                         });

}  // namespace
