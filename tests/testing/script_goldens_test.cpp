// SPDX-License-Identifier: Zlib
// Labels in many scripts, each once at full width and once fitted with "..." into a narrow
// width, compared with golden pictures on both back ends. What the pictures show was checked
// by eye against an independent shaper while they were made: the order of the runs, joined
// Arabic letters, Devanagari conjuncts, one picture per joined emoji, no missing-glyph boxes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "app/settings.h"
#include "resources/file_search.h"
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
    int narrowWidth;  // narrow enough that the text must be cut
};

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
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{backend, "goldens"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& full = screen.Add<sdl::LabelWidget>();
    full.SetPosition(sdl::Point{0, 0});
    full.SetSize(sdl::Size{360, 40});
    full.SetText(row.text);
    auto& fitted = screen.Add<sdl::LabelWidget>();
    fitted.SetPosition(sdl::Point{0, 40});
    fitted.SetSize(sdl::Size{static_cast<float>(row.narrowWidth), 40});
    fitted.textStyle.ellipsis = true;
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
