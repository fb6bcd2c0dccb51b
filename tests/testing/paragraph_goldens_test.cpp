// SPDX-License-Identifier: Zlib
// Paragraphs in several scripts compared with golden pictures on both back ends: Latin, Arabic
// (right to left, lines against the right edge), Japanese and Thai (no spaces: broken where
// the line-breaking algorithm finds words or characters), and one paragraph mixing scripts and
// fonts. What the pictures show was checked by eye while they were made: no line wider than
// its paragraph, no word or cluster cut where it may not be, joined Arabic letters, each line's
// runs in reading order, no missing-glyph boxes. Then the docs' picture of the features (a line
// limit with its dots, the start of a right-to-left paragraph, centred lines).

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/settings.h"
#include "resources/file_search.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/paragraph_widget.h"
#include "widgets/screen_widget.h"

namespace {

struct ParagraphCase {
    const char* name;
    const char* text;
};

const ParagraphCase kCases[] = {
    {"latin",
     "Crème brûlée for everyone: the long-awaited sequel brings thirty new levels, a "
     "co-operative mode and a soundtrack to hum."},
    // لعبة مغامرات في عالم مفتوح، استكشف 12 جزيرة مع أصدقائك واكتشف أسرارها القديمة
    {"arabic",
     "\xD9\x84\xD8\xB9\xD8\xA8\xD8\xA9 \xD9\x85\xD8\xBA\xD8\xA7\xD9\x85\xD8\xB1\xD8\xA7\xD8\xAA \xD9\x81\xD9\x8A "
     "\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85 \xD9\x85\xD9\x81\xD8\xAA\xD9\x88\xD8\xAD\xD8\x8C "
     "\xD8\xA7\xD8\xB3\xD8\xAA\xD9\x83\xD8\xB4\xD9\x81 12 \xD8\xAC\xD8\xB2\xD9\x8A\xD8\xB1\xD8\xA9 "
     "\xD9\x85\xD8\xB9 \xD8\xA3\xD8\xB5\xD8\xAF\xD9\x82\xD8\xA7\xD8\xA6\xD9\x83 "
     "\xD9\x88\xD8\xA7\xD9\x83\xD8\xAA\xD8\xB4\xD9\x81 \xD8\xA3\xD8\xB3\xD8\xB1\xD8\xA7\xD8\xB1\xD9\x87\xD8\xA7 "
     "\xD8\xA7\xD9\x84\xD9\x82\xD8\xAF\xD9\x8A\xD9\x85\xD8\xA9"},
    // 設定を保存しました。新しいステージが追加されました。友達と一緒に遊びましょう。
    {"japanese",
     "\xE8\xA8\xAD\xE5\xAE\x9A\xE3\x82\x92\xE4\xBF\x9D\xE5\xAD\x98\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x97\xE3\x81\x9F"
     "\xE3\x80\x82\xE6\x96\xB0\xE3\x81\x97\xE3\x81\x84\xE3\x82\xB9\xE3\x83\x86\xE3\x83\xBC\xE3\x82\xB8\xE3\x81\x8C"
     "\xE8\xBF\xBD\xE5\x8A\xA0\xE3\x81\x95\xE3\x82\x8C\xE3\x81\xBE\xE3\x81\x97\xE3\x81\x9F\xE3\x80\x82\xE5\x8F\x8B"
     "\xE9\x81\x94\xE3\x81\xA8\xE4\xB8\x80\xE7\xB7\x92\xE3\x81\xAB\xE9\x81\x8A\xE3\x81\xB3\xE3\x81\xBE\xE3\x81\x97"
     "\xE3\x82\x87\xE3\x81\x86\xE3\x80\x82"},
    // ยินดีต้อนรับสู่เกมใหม่ของเราเล่นกับเพื่อนของคุณได้ทุกที่ทุกเวลาสนุกกับการผจญภัยครั้งใหม่และชวนเพื่อนมาเล่นด้วยกัน
    {"thai",
     "\xE0\xB8\xA2\xE0\xB8\xB4\xE0\xB8\x99\xE0\xB8\x94\xE0\xB8\xB5\xE0\xB8\x95\xE0\xB9\x89\xE0\xB8\xAD\xE0\xB8\x99"
     "\xE0\xB8\xA3\xE0\xB8\xB1\xE0\xB8\x9A\xE0\xB8\xAA\xE0\xB8\xB9\xE0\xB9\x88\xE0\xB9\x80\xE0\xB8\x81\xE0\xB8\xA1"
     "\xE0\xB9\x83\xE0\xB8\xAB\xE0\xB8\xA1\xE0\xB9\x88\xE0\xB8\x82\xE0\xB8\xAD\xE0\xB8\x87\xE0\xB9\x80\xE0\xB8\xA3"
     "\xE0\xB8\xB2\xE0\xB9\x80\xE0\xB8\xA5\xE0\xB9\x88\xE0\xB8\x99\xE0\xB8\x81\xE0\xB8\xB1\xE0\xB8\x9A\xE0\xB9\x80"
     "\xE0\xB8\x9E\xE0\xB8\xB7\xE0\xB9\x88\xE0\xB8\xAD\xE0\xB8\x99\xE0\xB8\x82\xE0\xB8\xAD\xE0\xB8\x87\xE0\xB8\x84"
     "\xE0\xB8\xB8\xE0\xB8\x93\xE0\xB9\x84\xE0\xB8\x94\xE0\xB9\x89\xE0\xB8\x97\xE0\xB8\xB8\xE0\xB8\x81\xE0\xB8\x97"
     "\xE0\xB8\xB5\xE0\xB9\x88\xE0\xB8\x97\xE0\xB8\xB8\xE0\xB8\x81\xE0\xB9\x80\xE0\xB8\xA7\xE0\xB8\xA5\xE0\xB8\xB2"
     "\xE0\xB8\xAA\xE0\xB8\x99\xE0\xB8\xB8\xE0\xB8\x81\xE0\xB8\x81\xE0\xB8\xB1\xE0\xB8\x9A\xE0\xB8\x81"
     "\xE0\xB8\xB2\xE0\xB8\xA3\xE0\xB8\x9C\xE0\xB8\x88\xE0\xB8\x8D\xE0\xB8\xA0\xE0\xB8\xB1\xE0\xB8\xA2"
     "\xE0\xB8\x84\xE0\xB8\xA3\xE0\xB8\xB1\xE0\xB9\x89\xE0\xB8\x87\xE0\xB9\x83\xE0\xB8\xAB\xE0\xB8\xA1"
     "\xE0\xB9\x88\xE0\xB9\x81\xE0\xB8\xA5\xE0\xB8\xB0\xE0\xB8\x8A\xE0\xB8\xA7\xE0\xB8\x99\xE0\xB9\x80"
     "\xE0\xB8\x9E\xE0\xB8\xB7\xE0\xB9\x88\xE0\xB8\xAD\xE0\xB8\x99\xE0\xB8\xA1\xE0\xB8\xB2\xE0\xB9\x80"
     "\xE0\xB8\xA5\xE0\xB9\x88\xE0\xB8\x99\xE0\xB8\x94\xE0\xB9\x89\xE0\xB8\xA7\xE0\xB8\xA2\xE0\xB8\x81"
     "\xE0\xB8\xB1\xE0\xB8\x99"},
    // Play 遊ぶ with friends, or العب الآن on your own: 👍 scores sync everywhere.
    {"mixed",
     "Play \xE9\x81\x8A\xE3\x81\xB6 with friends, or \xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8 "
     "\xD8\xA7\xD9\x84\xD8\xA2\xD9\x86 on your own: \xF0\x9F\x91\x8D scores sync everywhere."},
};

class ParagraphGoldens : public ::testing::TestWithParam<std::tuple<std::string, ParagraphCase>> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 320;
        Settings.windowHeight = 180;
    }
};

TEST_P(ParagraphGoldens, Wrapped)
{
    const std::string& backend = std::get<0>(GetParam());
    const ParagraphCase& row = std::get<1>(GetParam());
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{backend, "paragraphs"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& paragraph = screen.Add<sdl::ParagraphWidget>();
    paragraph.SetPosition(sdl::Point{10, 10});
    paragraph.SetSize(sdl::Size{300, 160});
    paragraph.SetText(row.text);
    app.RunUntilIdle();
    EXPECT_GE(paragraph.LineCount(), 3) << row.name;
    EXPECT_TRUE(
        sdl::testing::ScreenMatchesGolden(app, std::string(PADUI_GOLDEN_DIR) + "/paragraph-" + row.name + ".png"));
}

class ParagraphFeatures : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 660;
        Settings.windowHeight = 190;
    }
    padui_test::CapturedStdout quiet;
};

// Three paragraphs 200 wide: at most three lines with the dots, a right-to-left paragraph
// against its start (the right), and centred lines of mixed scripts.
TEST_P(ParagraphFeatures, LimitStartAndCentre)
{
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{GetParam(), "paragraph features"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    const std::tuple<const char*, std::int32_t, sdl::LineAlignment> columns[] = {
        {kCases[0].text, 3, sdl::LineAlignment::Start},
        {kCases[1].text, 0, sdl::LineAlignment::Start},
        {kCases[4].text, 0, sdl::LineAlignment::Center},
    };
    float x = 10.0f;
    for (const auto& [text, lines, alignment] : columns) {
        auto& paragraph = screen.Add<sdl::ParagraphWidget>();
        paragraph.SetPosition(sdl::Point{x, 10});
        paragraph.SetSize(sdl::Size{200, 170});
        paragraph.SetMaxLines(lines);
        paragraph.SetLineAlignment(alignment);
        paragraph.SetText(text);
        x += 220.0f;
    }
    app.RunUntilIdle();
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, std::string(PADUI_GOLDEN_DIR) + "/paragraph-features.png"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ParagraphFeatures, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

INSTANTIATE_TEST_SUITE_P(Backends, ParagraphGoldens,
                         ::testing::Combine(::testing::Values("SDL2", "SDLGPU"), ::testing::ValuesIn(kCases)),
                         [](const auto& caseInfo) {
                             return std::string(std::get<0>(caseInfo.param)) + "_" + std::get<1>(caseInfo.param).name;
                         });

}  // namespace
