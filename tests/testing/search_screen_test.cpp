// SPDX-License-Identifier: Zlib
// The search screen on both back ends, driven as a pad drives it: typing through its keyboard
// asks the program after every key and shows what it found beside the keyboard ("pok" finds
// "Pokémon"), the focus goes to the results with Right from the keyboard's edge and comes back
// with Left from the results' first column, up to six suggestions show and the one chosen
// reaches the search without its trailing space; and its picture at 1080p in the TV look.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "resources/button_glyphs.h"
#include "resources/file_search.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "text/text_match.h"
#include "widgets/focus.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/search_screen.h"
#include "widgets/text_field_widget.h"
#include "widgets/tile_widget.h"

namespace {

using sdl::Action;
using sdl::SearchScreen;
using sdl::testing::HeadlessApp;

// Both the titles searched and the word list given to the screen. Ten of them start with "po" once
// case and accents are ignored, more than the six suggestions allowed, and three of those go on
// with "pok"; the tests below count on these numbers, so a title added or reworded can change what
// they expect.
const std::vector<std::string> kTitles{
    "Pokémon Snap", "Portal",   "Mario Kart",  "POKÉMON Stadium", "Zelda",     "Pong",  "Pocket Tanks",
    "Poker Night",  "Populous", "Power Stone", "Potion Craft",    "Post Void", "Sonic", "Tetris",
};

// The program's side: the titles that contain the query, matched case- and accent-blind.
struct Library {
    // Rebuilds found from nothing on every call, in the order of kTitles, and returns its size.
    // The screen's item callback then indexes found, so an index is good only for the latest
    // query.
    std::int32_t Filter(const std::string& query)
    {
        // Recorded before the matching, so a query that finds nothing is counted too.
        queries.push_back(query);
        found.clear();
        for (const std::string& title : kTitles) {
            if (sdl::TextMatch(title).Find(query)) {
                found.push_back(title);
            }
        }
        return static_cast<std::int32_t>(found.size());
    }
    std::vector<std::string> queries;
    std::vector<std::string> found;
};

// Builds the whole screen anew for each test and back end. Settings is global, so the fixture
// takes a copy and puts it back.
class SearchScreenTest : public ::testing::TestWithParam<const char*> {
protected:
    SearchScreenTest()
    {
        // The font folder, window size and theme have to be in place before the HeadlessApp is
        // built, since it starts up under them.
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 1920;
        Settings.windowHeight = 1080;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, sdl::LayoutScale(sdl::Size{1920.0f, 1080.0f}));
        app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{GetParam(), "search"});
        auto& stack = app->Root().Add<sdl::ScreenStack>();
        search = &stack.Push<SearchScreen>("Search games");
        search->SetWords(kTitles);
        search->SetSearch([this](const std::string& query) { return library.Filter(query); },
                          [this](std::int32_t index) {
                              // Reads found when the tile is made, so the name is the one the
                              // latest Filter call left at that index.
                              return std::make_unique<sdl::TileWidget>("",
                                                                       library.found[static_cast<std::size_t>(index)]);
                          });
        // With three columns, Right from index 0 stays in the grid and index 0 is in the first
        // column, which the edge test needs.
        search->Results().columns = 3;
        app->RunUntilIdle();
    }
    ~SearchScreenTest() override
    {
        // The app goes first, while the settings it ran under still stand and the library its
        // callbacks use is still alive.
        app.reset();
        Settings = saved;
    }

    // Presses one key per byte, so the text must be made of single-byte characters: "é" would be
    // split in two. A failed ASSERT here returns from this helper only, not from the calling test.
    void Type(const std::string& text)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            ASSERT_TRUE(app->PressOnScreenKey(search->Keyboard(), text.substr(i, 1))) << text.substr(i, 1);
        }
    }
    void Act(Action action)
    {
        // Runs to idle after each action, so the focus and indices read next are settled.
        app->SendAction(action);
        app->RunUntilIdle();
    }
    bool Focused(sdl::Widget& widget)
    {
        // The focused leaf may be the widget itself or something deep inside it, such as a tile in
        // the results; both count.
        sdl::Widget* leaf = sdl::FocusedLeaf(*search);
        return leaf != nullptr && (leaf == &widget || sdl::IsInside(*leaf, widget));
    }
    // Asks the grid's own items rather than library.found, so it checks what the screen made of
    // the answer. An item that does not exist keeps its place as "(not made)", and a comparison
    // fails there visibly.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < search->Results().ItemCount(); ++i) {
            sdl::Widget* item = search->Results().ItemAt(i);
            names.push_back(item != nullptr ? item->GetAccessibleName() : "(not made)");
        }
        return names;
    }

    // Initialised before the constructor's body runs, hence it holds the settings from before the
    // fixture changed them.
    const decltype(Settings) saved = Settings;
    Library library;
    std::unique_ptr<HeadlessApp> app;
    // Points into the app's widget tree; not to be used once the app is reset or the screen has
    // been left.
    SearchScreen* search = nullptr;
};

TEST_P(SearchScreenTest, TypingThroughTheKeyboardShowsTheResultsAfterEveryKey)
{
    EXPECT_EQ(library.queries, std::vector<std::string>{""}) << "asked once for the empty query";
    EXPECT_EQ(search->Results().ItemCount(), static_cast<std::int32_t>(kTitles.size()));
    ASSERT_TRUE(Focused(search->Keyboard())) << "the keyboard has the first focus";

    Type("pok");
    EXPECT_EQ(library.queries, (std::vector<std::string>{"", "p", "po", "pok"})) << "one query per key";
    // In the order of kTitles. "Pocket Tanks" matched "po" and drops out with the third key.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Pokémon Snap", "POKÉMON Stadium", "Poker Night"}));
    EXPECT_EQ(search->Field().Text(), "pok");

    // The results lie beside the keyboard, not under it.
    const sdl::Rect keys = search->Keyboard().GetAbsoluteRect();
    const sdl::Rect found = search->Results().GetAbsoluteRect();
    EXPECT_LE(keys.x + keys.w, found.x);
    // At 1920 wide the keyboard must end by x = 640, and the results take at least 960.
    EXPECT_LE(keys.x + keys.w, 1920.0f / 3.0f);
    EXPECT_GE(found.w, 1920.0f / 2.0f);
}

TEST_P(SearchScreenTest, RightAndLeftAtTheEdgesMoveBetweenKeyboardAndResults)
{
    Type("po");
    auto& keyboard = search->Keyboard();
    // Taken from the row the highlight is on, as rows need not be equally long.
    const std::int32_t lastKey = static_cast<std::int32_t>(keyboard.Page()[keyboard.Row()].size()) - 1;
    while (keyboard.Column() < lastKey) {
        Act(Action::Right);
        ASSERT_TRUE(Focused(keyboard)) << "inside the row the keys move";
    }
    const std::int32_t row = keyboard.Row();
    Act(Action::Right);
    EXPECT_TRUE(Focused(search->Results())) << "Right from the row's last key";
    EXPECT_EQ(search->Results().CurrentIndex(), 0);

    Act(Action::Right);
    EXPECT_EQ(search->Results().CurrentIndex(), 1) << "the results move as a grid";
    // From index 1 back to 0, still inside the results; only the next Left, from the first column,
    // crosses to the keyboard.
    Act(Action::Left);
    ASSERT_TRUE(Focused(search->Results()));
    Act(Action::Left);
    EXPECT_TRUE(Focused(keyboard)) << "Left from the first column";
    EXPECT_EQ(keyboard.Row(), row) << "the highlight where it was";
    EXPECT_EQ(keyboard.Column(), lastKey);

    Act(Action::Submit);
    EXPECT_TRUE(Focused(search->Results())) << "Done goes to the results";
}

TEST_P(SearchScreenTest, SixSuggestionsAndTheChosenOneSearchedWithoutItsSpace)
{
    Type("po");
    auto& keyboard = search->Keyboard();
    // Ten titles fit "po", so it is the limit that makes this six.
    ASSERT_EQ(keyboard.Suggestions().size(), 6u);
    // From the keys up into the suggestions' last line, then to the first suggestion.
    while (keyboard.Row() > 0) {
        Act(Action::Up);
    }
    Act(Action::Up);
    ASSERT_EQ(keyboard.CurrentZone(), sdl::OnScreenKeyboardWidget::Zone::Suggestions);
    // Six suggestions in lines of two are 0-1, 2-3 and 4-5: entering at 4 or 5, two more Ups pass
    // the middle line and end at 0 or 1.
    EXPECT_GE(keyboard.SuggestionIndex(), 4) << "entered from below: the last line";
    Act(Action::Up);
    Act(Action::Up);
    ASSERT_EQ(keyboard.CurrentZone(), sdl::OnScreenKeyboardWidget::Zone::Suggestions);
    EXPECT_LT(keyboard.SuggestionIndex(), 2) << "the first line";
    // Copied, because selecting changes the field's text and with it the suggestions.
    const std::string chosen = keyboard.Suggestions()[static_cast<std::size_t>(keyboard.SuggestionIndex())].text;
    Act(Action::Select);
    EXPECT_EQ(search->Field().Text(), chosen + " ");
    EXPECT_EQ(library.queries.back(), chosen);
    EXPECT_EQ(search->CurrentQuery(), chosen);
}

TEST_P(SearchScreenTest, BackLeavesTheScreen)
{
    Type("z");
    // Fetched before Back, after which the search screen may no longer be touched.
    auto* stack = dynamic_cast<sdl::ScreenStack*>(search->parent);
    ASSERT_NE(stack, nullptr);
    Act(Action::Back);
    // The fixture pushed a single screen, so leaving it empties the stack, even with text typed.
    EXPECT_EQ(stack->Top(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, SearchScreenTest, ::testing::Values("SDL2", "SDLGPU"));

// Repeats the fixture's setup by hand, as a plain TEST has no back end parameter; the picture is
// taken on SDL2 alone.
TEST(SearchScreenGolden, KeyboardBesideTheResultsAt1080p)
{
    const auto saved = Settings;
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
    Settings.windowWidth = 1920;
    Settings.windowHeight = 1080;
    Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, sdl::LayoutScale(sdl::Size{1920.0f, 1080.0f}));
    // Declared outside the inner block, so it outlives the app whose callbacks refer to it; the
    // block's end destroys the app before Settings is put back.
    Library library;
    {
        HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "search"});
        auto& stack = app.Root().Add<sdl::ScreenStack>();
        auto& search = stack.Push<SearchScreen>("Search games");
        search.SetWords(kTitles);
        search.SetSearch([&library](const std::string& query) { return library.Filter(query); },
                         [&library](std::int32_t index) {
                             return std::make_unique<sdl::TileWidget>("",
                                                                      library.found[static_cast<std::size_t>(index)]);
                         });
        search.Results().columns = 3;
        app.RunUntilIdle();
        for (const char* key : {"p", "o"}) {
            ASSERT_TRUE(app.PressOnScreenKey(search.Keyboard(), key));
        }
        EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, std::string(PADUI_GOLDEN_DIR) + "/search-1080p.png"));
    }
    Settings = saved;
}

}  // namespace
