// SPDX-License-Identifier: Zlib
// Rows of cards on both back ends, through the real loop: the keys move along a row and between
// rows, each row keeping its own place, also when the row was destroyed out of sight and made
// again; only the rows in sight (and the next one) and the cards near each row's visible part
// exist, however many there are; entering a row says its title before the card; and three rows
// at 1080p in the TV look match their golden.

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "narration/narrator.h"
#include "narration/recording_speech.h"
#include "resources/file_search.h"
#include "testing/golden.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/card_rows_widget.h"
#include "widgets/focus.h"
#include "widgets/hint_bar_widget.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

using sdl::testing::HeadlessApp;
using sdl::testing::HeadlessOptions;

std::string CardTitle(std::int32_t row, std::int32_t index)
{
    return "Game " + std::to_string(row + 1) + "-" + std::to_string(index + 1);
}

sdl::ItemView::ItemFactory Captioned(std::int32_t row)
{
    return [row](std::int32_t index) { return std::make_unique<sdl::TileWidget>("", CardTitle(row, index)); };
}

class CardRows : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { FontSearchPaths.push_back(padui_test::FontDir()); }
    void TearDown() override { ResetSearchPaths(FontSearchPaths); }

    // The TV look at 720p, with rows of 200 x 112 cards over the whole window.
    std::unique_ptr<HeadlessApp> Start()
    {
        Settings.windowWidth = 1280;
        Settings.windowHeight = 720;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, sdl::LayoutScale(sdl::Size{1280, 720}));
        auto app = std::make_unique<HeadlessApp>(HeadlessOptions{GetParam(), "rows"});
        screen = &app->Root().Add<sdl::ScreenWidget>();
        rows = &screen->Add<sdl::CardRowsWidget>();
        rows->cardSize = sdl::Size{200, 112};
        rows->cardSpacing = 16;
        rows->rowSpacing = 16;
        rows->SetPosition(sdl::Point{40, 20});
        rows->SetSize(sdl::Size{1200, 680});
        return app;
    }

    // The card the focus is on, as (row, index), or (-1, -1) when the focus is on none.
    std::pair<std::int32_t, std::int32_t> Focused() const
    {
        const sdl::Widget* leaf = sdl::FocusedLeaf(*screen);
        sdl::CardRowWidget* row = rows->RowAt(rows->CurrentRow());
        if (leaf == nullptr || row == nullptr) {
            return {-1, -1};
        }
        const std::int32_t index = row->Cards().IndexOf(*leaf);
        return index < 0 ? std::make_pair(-1, -1) : std::make_pair(rows->CurrentRow(), index);
    }

    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
    sdl::ScreenWidget* screen = nullptr;
    sdl::CardRowsWidget* rows = nullptr;
};

struct Move {
    const char* what;
    SDL_Keycode key;
    std::int32_t row;
    std::int32_t index;
};

TEST_P(CardRows, KeysMoveAlongAndBetweenRowsEachRowKeepingItsPlace)
{
    const auto app = Start();
    for (std::int32_t row = 0; row < 3; ++row) {
        rows->AddRow("Row " + std::to_string(row + 1), row == 2 ? 3 : 50, Captioned(row));
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> changes;
    rows->onCurrentChanged = [&](std::int32_t row, std::int32_t index) { changes.emplace_back(row, index); };
    screen->FocusFirst();
    app->RunUntilIdle();
    ASSERT_EQ(Focused(), std::make_pair(0, 0));

    const Move moves[] = {
        {"along the first row", SDLK_RIGHT, 0, 1},
        {"again", SDLK_RIGHT, 0, 2},
        {"down: the second row on its first card", SDLK_DOWN, 1, 0},
        {"along the second row", SDLK_RIGHT, 1, 1},
        {"up: back where the first row was left", SDLK_UP, 0, 2},
        {"up at the top row stays", SDLK_UP, 0, 2},
        {"down: where the second row was left", SDLK_DOWN, 1, 1},
        {"left", SDLK_LEFT, 1, 0},
        {"left at the row's start stays", SDLK_LEFT, 1, 0},
        {"down to the short row", SDLK_DOWN, 2, 0},
        {"to its last card", SDLK_RIGHT, 2, 1},
        {"", SDLK_RIGHT, 2, 2},
        {"right past its end stays", SDLK_RIGHT, 2, 2},
        {"down at the last row stays", SDLK_DOWN, 2, 2},
        {"up twice: the first row's place", SDLK_UP, 1, 0},
        {"", SDLK_UP, 0, 2},
    };
    for (const Move& move : moves) {
        app->SendKey(move.key);
        app->RunUntilIdle();
        EXPECT_EQ(Focused(), std::make_pair(move.row, move.index)) << move.what;
        EXPECT_EQ(rows->CurrentIndexIn(move.row), move.index) << move.what;
    }
    EXPECT_EQ(rows->CurrentIndexIn(1), 0);
    EXPECT_EQ(rows->CurrentIndexIn(2), 2);
    // Each new focused card told once, in order; the moves that stayed told nothing.
    const std::vector<std::pair<std::int32_t, std::int32_t>> told{
        {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {0, 2}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {0, 2}};
    EXPECT_EQ(changes, told);

    // Select reaches onSelect with the card's row and index, also when it was set after the
    // rows were made; the hint bar offers it with its word.
    rows->SetDataSource(2, [](std::int32_t row) { return sdl::CardRow{"Row", 10, Captioned(row)}; });
    rows->SetCurrent(1, 4);
    app->RunUntilIdle();
    EXPECT_EQ(Focused(), std::make_pair(1, 4));
    EXPECT_TRUE(sdl::HintBarWidget::Collect(*screen, sdl::GlyphFamily::Xbox).empty());
    std::vector<std::pair<std::int32_t, std::int32_t>> selected;
    rows->onSelect = [&](std::int32_t row, std::int32_t index) { selected.emplace_back(row, index); };
    rows->selectWord = "Play";
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_EQ(selected, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 4}}));
    const std::vector<sdl::ActionHint> hints = sdl::HintBarWidget::Collect(*screen, sdl::GlyphFamily::Xbox);
    ASSERT_EQ(hints.size(), 1U);
    EXPECT_EQ(hints[0].action, sdl::Action::Select);
    EXPECT_EQ(hints[0].word, "Play");

    // A row without cards is stepped over, both ways.
    rows->SetDataSource(4, [](std::int32_t row) {
        return sdl::CardRow{"Row", row == 1 || row == 2 ? 0 : 5, Captioned(row)};
    });
    app->RunUntilIdle();
    ASSERT_EQ(Focused(), std::make_pair(0, 0));
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_EQ(Focused(), std::make_pair(3, 0));
    app->SendKey(SDLK_UP);
    app->RunUntilIdle();
    EXPECT_EQ(Focused(), std::make_pair(0, 0));
}

// Rows far out of sight are destroyed; made again, a row is back on the card it was left on
// and shows it.
TEST_P(CardRows, RowMadeAgainComesBackToItsCard)
{
    const auto app = Start();
    rows->SetDataSource(40, [](std::int32_t row) { return sdl::CardRow{"Row", 500, Captioned(row)}; });
    screen->FocusFirst();
    for (int i = 0; i < 30; ++i) {
        app->SendKey(SDLK_RIGHT);
    }
    for (int i = 0; i < 12; ++i) {
        app->SendKey(SDLK_DOWN);
    }
    app->RunUntilIdle();
    ASSERT_EQ(Focused(), std::make_pair(12, 0));
    EXPECT_EQ(rows->RowAt(0), nullptr);
    for (int i = 0; i < 12; ++i) {
        app->SendKey(SDLK_UP);
    }
    app->RunUntilIdle();
    ASSERT_EQ(Focused(), std::make_pair(0, 30));
    // The card is wholly inside the rows, as a list keeps its current item.
    const sdl::Rect card = rows->RowAt(0)->Cards().ItemAt(30)->GetAbsoluteRect();
    const sdl::Rect view = rows->GetAbsoluteRect();
    EXPECT_GE(card.x, view.x);
    EXPECT_LE(card.x + card.w, view.x + view.w);
}

// 2,000 rows of 10,000 cards: what exists is what is in sight and next to it, not what there is;
// once the moves are drawn, an idle screen draws no frame.
// A row is 1.5 x 27 (title) + 2 x 4 (growth) + 112 = 161 px, 177 with the spacing: 680 px show
// four rows (the fourth cut). 200 + 16 px cards: 1200 px show six cards.
TEST_P(CardRows, OnlyRowsAndCardsNearSightExist)
{
    const auto app = Start();
    rows->SetDataSource(2000, [](std::int32_t row) { return sdl::CardRow{"Row", 10000, Captioned(row)}; });
    screen->FocusFirst();
    app->RunUntilIdle();
    const float pitch = rows->RowHeight() + rows->rowSpacing;
    const auto rowsInSight = static_cast<std::int32_t>(std::ceil(680.0f / pitch));
    ASSERT_EQ(rowsInSight, 4);
    EXPECT_EQ(rows->MadeRowCount(), rowsInSight);
    constexpr std::int32_t kCardsInSight = 6;  // ceil(1200 / 216)
    constexpr std::int32_t kKept = 4;          // ItemView::itemsKeptAround, after the visible ones
    EXPECT_EQ(rows->MadeCardCount(), rowsInSight * (kCardsInSight + kKept));

    for (int i = 0; i < 100; ++i) {
        app->SendKey(SDLK_DOWN);
    }
    for (int i = 0; i < 500; ++i) {
        app->SendKey(SDLK_RIGHT);
    }
    app->RunUntilIdle();
    ASSERT_EQ(Focused(), std::make_pair(100, 500));
    // Four rows in sight and the next one down. The rows that came into sight are on their
    // first cards; the current row has its cards in sight, four made ahead and the eight
    // behind that a list keeps (twice itemsKeptAround) before it lets them go.
    EXPECT_EQ(rows->MadeRowCount(), rowsInSight + 1);
    EXPECT_EQ(rows->RowAt(100)->Cards().MadeItemCount(), kCardsInSight + 3 * kKept);
    EXPECT_EQ(rows->MadeCardCount(), (rowsInSight + 1) * (kCardsInSight + kKept) + 2 * kKept);
    // Still, the screen draws nothing more.
    EXPECT_EQ(app->RunUntilIdle(), 0);
}

struct Said {
    std::string text;
    bool interrupts;
    bool operator==(const Said& other) const { return text == other.text && interrupts == other.interrupts; }
};

std::ostream& operator<<(std::ostream& out, const Said& said)
{
    return out << '"' << said.text << '"' << (said.interrupts ? " (cuts in)" : " (queued)");
}

struct Narrated {
    const char* what;
    SDL_Keycode key;
    std::vector<Said> said;
};

TEST_P(CardRows, EnteringARowSaysItsTitleThenTheCard)
{
    const auto app = Start();
    sdl::Narrator* narrator = app->GetApplication().GetNarrator();
    ASSERT_NE(narrator, nullptr);
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    sdl::RecordingSpeech& speech = *recording;
    narrator->SetSpeech(std::move(recording));
    narrator->SetEnabled(true, false);
    rows->AddRow("Continue playing", 5, Captioned(0));
    rows->AddRow("New games", 8, Captioned(1));
    screen->FocusFirst();
    app->RunUntilIdle();
    std::size_t taken = speech.utterances.size();

    const Narrated steps[] = {
        {"along the row: the card only", SDLK_RIGHT, {{"Game 1-2, 2 of 5", true}}},
        {"down: the row's title, then the card", SDLK_DOWN, {{"New games", true}, {"Game 2-1, 1 of 8", false}}},
        {"along", SDLK_RIGHT, {{"Game 2-2, 2 of 8", true}}},
        {"back up, to the card left there", SDLK_UP, {{"Continue playing", true}, {"Game 1-2, 2 of 5", false}}},
        {"up at the top: nothing new", SDLK_UP, {}},
    };
    for (const Narrated& step : steps) {
        app->SendKey(step.key);
        app->RunUntilIdle();
        std::vector<Said> said;
        for (; taken < speech.utterances.size(); ++taken) {
            said.push_back(Said{speech.utterances[taken].text, speech.utterances[taken].interrupts});
        }
        EXPECT_EQ(said, step.said) << step.what;
    }
}

// Three rows at 1080p in the TV look's three variants: titles over the cards, the focused card of
// the second row grown, the first row left on its third card. Covers are pictures of one colour
// each.
TEST_P(CardRows, ThreeRowsAt1080pInTheTvLook)
{
    padui_test::TempDir covers;
    static constexpr std::array<std::uint32_t, 6> kColours{0x3a6ea5, 0xc0504d, 0x9bbb59, 0x8064a2, 0x4bacc6, 0xf79646};
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        padui_test::WriteSolidPng(covers.File("cover" + std::to_string(i) + ".png"), 64, 36, kColours[i]);
    }
    const std::pair<sdl::TvVariant, const char*> variants[] = {{sdl::TvVariant::Dark, ""},
                                                               {sdl::TvVariant::Light, "-light"},
                                                               {sdl::TvVariant::HighContrast, "-high-contrast"}};
    for (const auto& [variant, suffix] : variants) {
        Settings.windowWidth = 1920;
        Settings.windowHeight = 1080;
        Settings.theme = sdl::TvTheme(variant, 1.0f);
        ResetSearchPaths(ImageSearchPaths);  // an application that ends may have put them back
        ImageSearchPaths.push_back(covers.Path());
        HeadlessApp app(HeadlessOptions{GetParam(), "rows"});
        auto& home = app.Root().Add<sdl::ScreenWidget>();
        auto& shelf = home.Add<sdl::CardRowsWidget>();
        shelf.cardSize = sdl::Size{384, 216};
        shelf.cardSpacing = 32;
        shelf.rowSpacing = 24;
        shelf.SetPosition(sdl::Point{96, 64});
        shelf.SetSize(sdl::Size{1824, 1016});
        const char* titles[] = {"Continue playing", "New in your library", "Racing"};
        for (std::int32_t row = 0; row < 3; ++row) {
            shelf.AddRow(titles[row], 40, [row](std::int32_t index) {
                const auto colour = static_cast<std::size_t>(row * 2 + index) % kColours.size();
                return std::make_unique<sdl::TileWidget>("cover" + std::to_string(colour) + ".png",
                                                         CardTitle(row, index));
            });
        }
        home.FocusFirst();
        shelf.SetCurrent(0, 2);
        shelf.SetCurrent(1, 1);
        app.RunUntilIdle();
        EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(
            app, std::string(PADUI_GOLDEN_DIR) + "/card-rows-1080p" + suffix + ".png"))
            << sdl::TvVariantName(variant);
    }
    ResetSearchPaths(ImageSearchPaths);
}

INSTANTIATE_TEST_SUITE_P(Backends, CardRows, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
