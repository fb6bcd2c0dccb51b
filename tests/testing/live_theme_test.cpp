// SPDX-License-Identifier: Zlib
// A theme switched while the program runs: a screen holding each kind of widget, taken from
// dark to light to high contrast with ApplyTheme, draws what the same screen built afresh in
// the new theme draws (two headless renders compared), keeps its focus, its values and what the
// program set on a widget itself, in one frame, and narration says only the changed value.

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "events/event_manager.h"
#include "narration/narrator.h"
#include "narration/recording_speech.h"
#include "render/irenderer.h"
#include "resources/file_search.h"
#include "testing/golden.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/box_widget.h"
#include "widgets/button_widget.h"
#include "widgets/card_rows_widget.h"
#include "widgets/choice_row_widget.h"
#include "widgets/details_panel_widget.h"
#include "widgets/focus.h"
#include "widgets/grid_widget.h"
#include "widgets/label_widget.h"
#include "widgets/list_widget.h"
#include "widgets/paragraph_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/search_screen.h"
#include "widgets/text_field_widget.h"
#include "widgets/theme_change.h"
#include "widgets/tile_widget.h"

namespace {

constexpr sdl::Size kWindow{1280.0f, 720.0f};
constexpr sdl::Color kProgramColor = 0xff40ff;
const std::array<sdl::TvVariant, 3> kVariants = {sdl::TvVariant::Dark, sdl::TvVariant::Light,
                                                 sdl::TvVariant::HighContrast};

Theme ThemeOf(sdl::TvVariant variant)
{
    return sdl::TvTheme(variant, sdl::LayoutScale(kWindow));
}

// Counts the frames drawn: every frame draws it.
class FrameProbe : public sdl::Widget {
public:
    void Draw(sdl::IRenderer& /*renderer*/) override { ++frames; }
    int frames = 0;
};

// One of each: a title, a program-coloured label, a paragraph, a list of buttons, a row of
// choices (the theme's, whose change switches the theme), a text field and a grid of tiles.
struct Screen {
    sdl::ScreenWidget* screen = nullptr;
    sdl::LabelWidget* overridden = nullptr;
    sdl::ListWidget* list = nullptr;
    sdl::ChoiceRowWidget* themeRow = nullptr;
    sdl::TextFieldWidget* field = nullptr;
    sdl::GridWidget* grid = nullptr;
    FrameProbe* probe = nullptr;
};

Screen Build(sdl::testing::HeadlessApp& app, sdl::TvVariant variant)
{
    Screen made;
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    made.screen = &stack.Push<sdl::ScreenWidget>();
    auto& column = made.screen->Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    column.spacing = 8;
    auto& title = column.Add<sdl::LabelWidget>();
    title.textStyle.font = Settings.theme.titleFont;
    title.SetText("Options");
    made.overridden = &column.Add<sdl::LabelWidget>();
    made.overridden->textStyle.font.color = kProgramColor;
    made.overridden->SetText("A colour of the program's");
    auto& paragraph = column.Add<sdl::ParagraphWidget>();
    paragraph.SetText("A paragraph of a few words that wraps over two lines at this width, or more.");
    paragraph.SetSize(sdl::Size{600, 0});
    made.list = &column.Add<sdl::ListWidget>();
    made.list->SetSize(sdl::Size{0, 120});
    for (const char* text : {"Continue", "New game", "Quit"}) {
        made.list->Add<sdl::ButtonWidget>(text).SetSize(sdl::Size{0, 50});
    }
    std::vector<std::string> names;
    names.reserve(kVariants.size());
    for (sdl::TvVariant each : kVariants) {
        names.emplace_back(sdl::TvVariantName(each));
    }
    made.themeRow = &column.Add<sdl::ChoiceRowWidget>("Theme", names);
    made.themeRow->SetSize(sdl::Size{0, 60});
    made.themeRow->SetSelectedIndex(static_cast<std::int32_t>(variant));
    made.field = &column.Add<sdl::TextFieldWidget>("Name");
    made.field->SetSize(sdl::Size{400, 56});
    made.field->SetText("Ada");
    made.grid = &column.Add<sdl::GridWidget>(4);
    made.grid->itemSize = sdl::Size{160, 90};
    made.grid->spacing = 12;
    made.grid->SetDataSource(8, [](std::int32_t index) {
        return std::make_unique<sdl::TileWidget>("", "Game " + std::to_string(index + 1));
    });
    column.SetStretch(*made.grid, 1);
    made.probe = &app.Root().Add<FrameProbe>();
    return made;
}

// The same steps on each build: the second button is current, the field holds a name, the
// theme's row has the focus.
void Settle(sdl::testing::HeadlessApp& app, Screen& screen)
{
    screen.screen->Layout();  // its children came after it was pushed
    app.RunUntilIdle();
    screen.list->SetCurrentIndex(1);
    sdl::MoveFocus(*screen.screen, *screen.themeRow);
    sdl::redrawRequested = true;  // a program's own move asks for its frame
    app.RunUntilIdle();
}

class LiveTheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = static_cast<std::int32_t>(kWindow.w);
        Settings.windowHeight = static_cast<std::int32_t>(kWindow.h);
        Settings.theme = ThemeOf(sdl::TvVariant::Dark);
    }
    padui_test::CapturedStdout quiet;
};

// Dark to light to high contrast, then the text size.
struct Step {
    const char* name;
    sdl::TvVariant variant;
    float textScale;
};
constexpr Step kSteps[] = {
    {"light", sdl::TvVariant::Light, 1.0f},
    {"high contrast", sdl::TvVariant::HighContrast, 1.0f},
    {"high contrast at 150 %", sdl::TvVariant::HighContrast, 1.5f},
};

TEST_F(LiveTheme, RestyledScreenDrawsWhatOneBuiltInTheNewThemeDraws)
{
    auto live = std::make_unique<sdl::testing::HeadlessApp>(sdl::testing::HeadlessOptions{"SDL2", "live"});
    Screen screen = Build(*live, sdl::TvVariant::Dark);
    Settle(*live, screen);
    std::vector<sdl::SurfaceHandle> restyled;
    for (const Step& step : kSteps) {
        const int framesBefore = screen.probe->frames;
        Settings.textScale = step.textScale;
        live->GetApplication().ApplyTheme(ThemeOf(step.variant));
        live->RunUntilIdle();
        EXPECT_EQ(screen.probe->frames - framesBefore, 1) << step.name << ": one frame";
        EXPECT_TRUE(screen.themeRow->focused) << "the focus stays";
        EXPECT_EQ(screen.list->CurrentIndex(), 1);
        EXPECT_EQ(screen.field->Text(), "Ada");
        EXPECT_EQ(screen.overridden->textStyle.font.color, kProgramColor) << "the program's colour stays";
        EXPECT_EQ(screen.overridden->textStyle.font.height, Settings.theme.defaultFont.height);
        restyled.push_back(live->Capture());
    }
    live.reset();

    std::size_t shot = 0;
    for (const Step& step : kSteps) {
        Settings.windowWidth = static_cast<std::int32_t>(kWindow.w);
        Settings.windowHeight = static_cast<std::int32_t>(kWindow.h);
        Settings.textScale = step.textScale;
        Settings.theme = ThemeOf(step.variant);
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::testing::HeadlessApp fresh(sdl::testing::HeadlessOptions{"SDL2", "fresh"});
        Screen built = Build(fresh, sdl::TvVariant::Dark);  // the row's value as the live one had it
        Settle(fresh, built);
        const sdl::SurfaceHandle expected = fresh.Capture();
        ASSERT_TRUE(expected && restyled[shot]);
        const sdl::testing::GoldenResult result = sdl::testing::CompareImages(*restyled[shot], *expected);
        EXPECT_TRUE(result.matched) << step.name << ": " << result.differingPixels << " pixels differ, by up to "
                                    << result.largestDifference;
        ++shot;
    }
}

// The player changes the theme's row: the row's onChanged restyles the screen, and narration
// says the new value only, not the screen again.
TEST_F(LiveTheme, TheRowsChangeSpeaksOnlyItsNewValue)
{
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "narrated"});
    Screen screen = Build(app, sdl::TvVariant::Dark);
    screen.themeRow->onChanged = [&app](std::int32_t index) {
        app.GetApplication().ApplyTheme(ThemeOf(kVariants.at(static_cast<std::size_t>(index))));
    };
    Settle(app, screen);
    sdl::Narrator* narrator = app.GetApplication().GetNarrator();
    ASSERT_NE(narrator, nullptr);
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    sdl::RecordingSpeech* speech = recording.get();
    narrator->SetSpeech(std::move(recording));
    narrator->SetEnabled(true, false);
    app.RunUntilIdle();
    const std::size_t before = speech->utterances.size();

    app.SendKey(SDLK_RIGHT);
    app.RunUntilIdle();
    EXPECT_EQ(Settings.theme.backdropTop, ThemeOf(sdl::TvVariant::Light).backdropTop);
    std::vector<std::string> said;
    for (std::size_t i = before; i < speech->utterances.size(); ++i) {
        said.push_back(speech->utterances[i].text);
    }
    EXPECT_EQ(said, std::vector<std::string>{"light"});
    EXPECT_TRUE(screen.themeRow->focused);
}

// What a widget copied from the theme follows it; what the program set on it stays.
TEST(RestyleFont, TakesEachFieldTheProgramLeft)
{
    FontSpec previous;
    previous.fileName = "Arimo-Regular.ttf";
    previous.height = 27;
    previous.color = 0xf2f4f8;
    FontSpec current = previous;
    current.height = 40;
    current.color = 0x141821;
    FontSpec kept = previous;
    kept.color = kProgramColor;
    sdl::RestyleFont(kept, previous, current);
    EXPECT_EQ(kept.height, 40);
    EXPECT_EQ(kept.color, kProgramColor);
    FontSpec followed = previous;
    sdl::RestyleFont(followed, previous, current);
    EXPECT_EQ(followed.color, current.color);
}

// The on-screen keyboard over the field (as a pad opens it), as one opened in the new theme.
TEST_F(LiveTheme, TheOnScreenKeyboardRestylesAsOneOpenedInTheNewTheme)
{
    const auto opened = [](sdl::testing::HeadlessApp& app, Screen& screen) {
        Settle(app, screen);
        sdl::MoveFocus(*screen.screen, *screen.field);
        screen.field->BeginEditing(true);  // what Select from a pad does, without the pad's timing
        sdl::redrawRequested = true;
        app.RunUntilIdle();
    };
    sdl::SurfaceHandle restyled;
    {
        sdl::testing::HeadlessApp live(sdl::testing::HeadlessOptions{"SDL2", "live"});
        Screen screen = Build(live, sdl::TvVariant::Dark);
        opened(live, screen);
        ASSERT_TRUE(screen.field->Editing()) << "the keyboard is open";
        live.GetApplication().ApplyTheme(ThemeOf(sdl::TvVariant::Light));
        live.RunUntilIdle();
        EXPECT_TRUE(screen.field->Editing()) << "and stays open";
        restyled = live.Capture();
    }
    Settings.windowWidth = static_cast<std::int32_t>(kWindow.w);
    Settings.windowHeight = static_cast<std::int32_t>(kWindow.h);
    Settings.theme = ThemeOf(sdl::TvVariant::Light);
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::testing::HeadlessApp fresh(sdl::testing::HeadlessOptions{"SDL2", "fresh"});
    Screen built = Build(fresh, sdl::TvVariant::Dark);
    opened(fresh, built);
    const sdl::SurfaceHandle expected = fresh.Capture();
    ASSERT_TRUE(restyled && expected);
    const sdl::testing::GoldenResult result = sdl::testing::CompareImages(*restyled, *expected);
    EXPECT_TRUE(result.matched) << result.differingPixels << " pixels differ, by up to " << result.largestDifference;
}

// The rows of cards (rows made after the switch included), the search screen's panel and
// keyboard and the details panel's line of facts, switched from dark to light, draw what the same screens made in light
// draw. Both go through ApplyTheme, so that both are laid out again alike.
struct ScreenCase {
    const char* name;
    std::function<void(sdl::ScreenStack&)> build;
    std::function<void(sdl::testing::HeadlessApp&)> after;  // input once the theme is in place
};

sdl::SurfaceHandle DrawnAfterSwitch(const ScreenCase& screen, sdl::TvVariant madeIn)
{
    Settings.windowWidth = static_cast<std::int32_t>(kWindow.w);
    Settings.windowHeight = static_cast<std::int32_t>(kWindow.h);
    Settings.theme = ThemeOf(madeIn);
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "live"});
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    screen.build(stack);
    app.RunUntilIdle();
    app.GetApplication().ApplyTheme(ThemeOf(sdl::TvVariant::Light));
    app.RunUntilIdle();
    screen.after(app);
    app.RunUntilIdle();
    return app.Capture();
}

TEST_F(LiveTheme, RowsOfCardsSearchAndDetailsRestyleAsMadeInTheNewTheme)
{
    const ScreenCase cases[] = {
        {"rows of cards",
         [](sdl::ScreenStack& stack) {
             auto& screen = stack.Push<sdl::ScreenWidget>();
             auto& rows = screen.Add<sdl::CardRowsWidget>();
             rows.cardSize = sdl::Size{160, 90};
             for (int row = 0; row < 8; ++row) {
                 rows.AddRow("Row " + std::to_string(row + 1), 6, [](std::int32_t index) {
                     return std::make_unique<sdl::TileWidget>("", "Game " + std::to_string(index + 1));
                 });
             }
             screen.FocusFirst();
         },
         [](sdl::testing::HeadlessApp& app) {
             for (int i = 0; i < 5; ++i) {
                 app.SendKey(SDLK_DOWN);  // to rows first made in the new theme
             }
         }},
        {"search screen",
         [](sdl::ScreenStack& stack) {
             auto& search = stack.Push<sdl::SearchScreen>();
             search.SetSearch([](const std::string& /*query*/) { return 4; },
                              [](std::int32_t index) {
                                  return std::make_unique<sdl::TileWidget>("", "Game " + std::to_string(index + 1));
                              });
         },
         [](sdl::testing::HeadlessApp& /*app*/) {}},
        {"details panel",
         [](sdl::ScreenStack& stack) {
             auto& screen = stack.Push<sdl::ScreenWidget>();
             auto& panel = screen.Add<sdl::DetailsPanelWidget>();
             panel.SetSize(sdl::Size{900, 300});
             panel.Show(
                 sdl::ItemDetails{"Night Drive", "2019 · Racing · 2 players", "A race through a city at night.", ""});
         },
         [](sdl::testing::HeadlessApp& /*app*/) {}},
    };
    for (const ScreenCase& screen : cases) {
        const sdl::SurfaceHandle switched = DrawnAfterSwitch(screen, sdl::TvVariant::Dark);
        const sdl::SurfaceHandle made = DrawnAfterSwitch(screen, sdl::TvVariant::Light);
        ASSERT_TRUE(switched && made) << screen.name;
        const sdl::testing::GoldenResult result = sdl::testing::CompareImages(*switched, *made);
        EXPECT_TRUE(result.matched) << screen.name << ": " << result.differingPixels << " pixels differ, by up to "
                                    << result.largestDifference;
    }
}

}  // namespace
