// SPDX-License-Identifier: Zlib
// A screen left alone draws nothing: each of the TV widgets on a screen of its own in the TV
// look, on a real application on both back ends and the test's clock, once what it started
// (a glide, a slide, a toast, a cross-fade) is over. A probe drawn with every frame counts the
// frames while the clock moves on ten minutes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "motion/animation_clock.h"
#include "resources/button_glyphs.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/box_widget.h"
#include "widgets/busy_indicator_widget.h"
#include "widgets/button_widget.h"
#include "widgets/card_rows_widget.h"
#include "widgets/context_menu_widget.h"
#include "widgets/details_panel_widget.h"
#include "widgets/grid_widget.h"
#include "widgets/hint_bar_widget.h"
#include "widgets/labelled_row_widget.h"
#include "widgets/paragraph_widget.h"
#include "widgets/progress_bar_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/screensaver.h"
#include "widgets/search_screen.h"
#include "widgets/slider_widget.h"
#include "widgets/stepper_widget.h"
#include "widgets/tabs_widget.h"
#include "widgets/text_field_widget.h"
#include "widgets/text_view_widget.h"
#include "widgets/tile_widget.h"
#include "widgets/toast_widget.h"
#include "widgets/toggle_widget.h"

namespace {

using sdl::testing::HeadlessApp;
using sdl::testing::HeadlessOptions;

constexpr std::int64_t kLongWaitMs = 600000;  // ten minutes

const char* const kText =
    "A long paragraph that wraps over several lines of the screen, so that the widget lays it out, "
    "cuts it where its lines end and, in a text view, scrolls it: the words go on well past what "
    "one view shows, line after line, until the text view has somewhere to scroll to and a bar "
    "that says how far down it is. Then a few more words, so that nothing ends where a line does.";

// What a case builds on its screen (the stack's top), with the application and a folder for files.
struct Scene {
    HeadlessApp& app;
    sdl::ScreenStack& stack;
    sdl::ScreenWidget& screen;
    const padui_test::TempDir& files;
};

struct IdleCase {
    const char* name;
    std::function<void(Scene&)> build;
};

void PrintTo(const IdleCase& idle, std::ostream* os)
{
    *os << idle.name;
}

sdl::Widget& Sized(sdl::Widget& widget, float width, float height)
{
    widget.SetSize(sdl::Size{width, height});
    return widget;
}

std::unique_ptr<sdl::Widget> Card(std::int32_t index)
{
    return std::make_unique<sdl::TileWidget>("", "Game " + std::to_string(index + 1));
}

const IdleCase kCases[] = {
    {"CardRows",
     [](Scene& s) {
         auto& rows = s.screen.Add<sdl::CardRowsWidget>();
         Sized(rows, 1200, 600);
         rows.AddRow("Continue playing", 30, Card);
         rows.AddRow("New games", 30, Card);
         s.screen.FocusFirst();
         s.app.SendKey(SDLK_RIGHT);  // the row glides by a card
         s.app.SendKey(SDLK_DOWN);   // and the rows by one
     }},
    {"DetailsPanel",
     [](Scene& s) {
         padui_test::WriteSolidPng(s.files.File("backdrop.png"), 64, 36, 0x336699);
         auto& column = s.screen.Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
         Sized(column, 1200, 700);
         auto& panel = column.Add<sdl::DetailsPanelWidget>();
         Sized(panel, 1200, 300);
         auto& grid = column.Add<sdl::GridWidget>(4);
         Sized(grid, 1200, 300);
         grid.itemSize = sdl::Size{200, 120};
         grid.SetDataSource(12, Card);
         const std::string backdrop = s.files.File("backdrop.png");
         panel.Follow(grid, [backdrop](std::int32_t index) {
             return sdl::ItemDetails{"Game " + std::to_string(index + 1), "2019 · Puzzle", kText,
                                     index % 2 == 0 ? backdrop : ""};
         });
         s.screen.FocusFirst();
         s.app.SendKey(SDLK_RIGHT);  // a new item: new texts, the backdrop fades out
     }},
    {"Slider",
     [](Scene& s) {
         Sized(s.screen.Add<sdl::SliderWidget>("Volume", 0, 100, 50, 5), 800, 0);
         s.screen.FocusFirst();
         s.app.SendKey(SDLK_RIGHT);
     }},
    {"Stepper",
     [](Scene& s) {
         Sized(s.screen.Add<sdl::StepperWidget>("Players", 1, 4, 2), 800, 0);
         s.screen.FocusFirst();
         s.app.SendKey(SDLK_RIGHT);
     }},
    {"Toggle",
     [](Scene& s) {
         Sized(s.screen.Add<sdl::ToggleWidget>("Subtitles"), 800, 0);
         s.screen.FocusFirst();
         s.app.SendKey(SDLK_RETURN);  // the knob slides
     }},
    {"Tabs",
     [](Scene& s) {
         auto& tabs = s.screen.Add<sdl::TabsWidget>();
         Sized(tabs, 1000, 400);
         tabs.AddTab<sdl::ButtonWidget>("General", "Reset");
         tabs.AddTab<sdl::ToggleWidget>("Audio", "Effects", true);
         s.screen.FocusFirst();
         s.app.SendKey(SDLK_PAGEDOWN);  // the next tab
     }},
    {"ProgressBar",
     [](Scene& s) {
         auto& bar = s.screen.Add<sdl::ProgressBarWidget>();
         Sized(bar, 800, 0);
         bar.SetValue(0.4f);  // the fill glides there
     }},
    {"BusyIndicatorStopped",
     [](Scene& s) {
         auto& busy = s.screen.Add<sdl::BusyIndicatorWidget>();
         Sized(busy, 64, 64);
         busy.Start();
         s.app.AdvanceTime(500);
         s.app.RunUntilIdle();
         busy.Stop();
     }},
    {"ToastGone", [](Scene& s) { s.stack.ShowToast("Saved", 1.0f); }},
    {"ContextMenuOpen",
     [](Scene& s) {
         auto& tile = s.screen.Add<sdl::TileWidget>("", "Game 1");
         Sized(tile, 300, 200);
         s.screen.FocusFirst();
         ASSERT_NE(sdl::ContextMenuWidget::Open(tile, {{"Play", nullptr}, {"Details", nullptr}}), nullptr);
         s.app.SendKey(SDLK_DOWN);  // to the second action, and left open
     }},
    {"SearchScreen",
     [](Scene& s) {
         auto& search = s.stack.Push<sdl::SearchScreen>();
         search.SetWords({"apple", "apricot", "banana"});
         search.SetSearch([](const std::string& query) { return query.empty() ? 12 : 3; }, Card);
         s.app.SendText("ap");  // suggestions and results change
     }},
    {"ScreensaverWaiting",
     [](Scene& s) {
         Sized(s.screen.Add<sdl::ButtonWidget>("Play"), 200, 60);
         s.screen.FocusFirst();
         // Its deadline beyond the wait: the one timer it keeps draws nothing meanwhile.
         s.app.Root().Add<sdl::Screensaver>().idleMs = static_cast<std::int32_t>(3 * kLongWaitMs);
     }},
    {"LabelledRow",
     [](Scene& s) {
         auto& row = s.screen.Add<sdl::LabelledRowWidget>("Player name");
         Sized(row, 900, 0);
         row.Add<sdl::TextFieldWidget>("Type your name").SetText("Ada");
         s.screen.FocusFirst();
     }},
    {"Paragraph",
     [](Scene& s) {
         auto& paragraph = s.screen.Add<sdl::ParagraphWidget>();
         Sized(paragraph, 600, 300);
         paragraph.SetText(kText);
     }},
    {"TextView",
     [](Scene& s) {
         auto& view = s.screen.Add<sdl::TextViewWidget>();
         Sized(view, 500, 120);
         view.SetText(kText);
         s.screen.FocusFirst();
         s.app.SendKey(SDLK_DOWN);  // scrolled by a line
     }},
    {"HintBar",
     [](Scene& s) {
         Sized(s.screen.Add<sdl::ButtonWidget>("Play"), 200, 60);
         s.screen.FocusFirst();
         s.app.RunUntilIdle();
         ASSERT_NE(s.stack.GetHintBar(), nullptr);  // the TV look shows one, following the focus
     }},
};

class IdleScreens : public ::testing::TestWithParam<std::tuple<IdleCase, const char*>> {
protected:
    padui_test::CapturedStdout quiet;  // the missing sounds and pictures are reported; not what is tested
};

TEST_P(IdleScreens, DrawNoFrameOnceWhatTheyStartedIsOver)
{
    const IdleCase& idle = std::get<0>(GetParam());
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.emplace_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
    unsetenv("PADUI_REDUCED_MOTION");
    Settings.windowWidth = 1280;
    Settings.windowHeight = 720;
    Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, sdl::LayoutScale(sdl::Size{1280.0f, 720.0f}));
    padui_test::TempDir files;
    {
        HeadlessApp app(HeadlessOptions{std::get<1>(GetParam()), "idle", true});
        auto& stack = app.Root().Add<sdl::ScreenStack>();
        auto& screen = stack.Push<sdl::ScreenWidget>();
        auto& probe = app.Root().Add<padui_test::ProbeWidget>();  // drawn with every frame, above the stack
        probe.SetSize(sdl::Size{1.0f, 1.0f});
        app.RunUntilIdle();
        Scene scene{app, stack, screen, files};
        idle.build(scene);
        app.RunUntilIdle();
        ASSERT_GT(probe.draws, 0);
        for (int step = 0; step < 10; ++step) {  // whatever it started runs its course
            app.AdvanceTime(1000);
            app.RunUntilIdle();
        }
        const int before = probe.draws;
        app.AdvanceTime(kLongWaitMs);
        app.RunUntilIdle();
        app.AdvanceTime(kLongWaitMs);
        app.RunUntilIdle();
        EXPECT_EQ(probe.draws - before, 0) << idle.name;
        EXPECT_FALSE(sdl::AnimationClock::Instance().Running()) << idle.name;
    }
    setenv("PADUI_REDUCED_MOTION", "1", 1);
    ResetSearchPaths(FontSearchPaths);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<IdleCase, const char*>>& tested)
{
    return std::string(std::get<0>(tested.param).name) + "_" + std::get<1>(tested.param);
}

INSTANTIATE_TEST_SUITE_P(Widgets, IdleScreens,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values("SDL2", "SDLGPU")),
                         CaseName);

}  // namespace
