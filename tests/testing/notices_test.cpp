// SPDX-License-Identifier: Zlib
// The progress bar, the busy indicator, the toast and the context menu on both back ends, on the
// test's clock: frames come only while one of them is shown and changing (counted by a probe
// drawn with every frame, and the animation clock asks for no time once they rest), narration
// says the toast and the menu as a player hears them, a tile's Menu opens its menu, runs the
// chosen action and leaves the focus on the tile, and each looks as its goldens at 1080p in
// the three variants of the TV look.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "narration/description.h"
#include "narration/narrator.h"
#include "narration/recording_speech.h"
#include "resources/button_glyphs.h"
#include "resources/file_search.h"
#include "testing/golden.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/announcements.h"
#include "widgets/busy_indicator_widget.h"
#include "widgets/button_widget.h"
#include "widgets/context_menu_widget.h"
#include "widgets/hint_bar_widget.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/theme_change.h"
#include "widgets/tile_widget.h"
#include "widgets/toast_widget.h"

namespace {

using sdl::testing::HeadlessApp;
using sdl::testing::HeadlessOptions;

std::uint32_t PixelAt(const SDL_Surface& picture, float x, float y)
{
    const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * picture.pitch;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    return pixel & 0xFFFFFFu;
}

// True while the animation clock asks the loop for no time at all: nothing will wake it.
bool ClockAsksNothing()
{
    const auto now = sdl::LoopClock::now();
    return sdl::AnimationClock::Instance().NextServiceTime(now) == sdl::LoopClock::time_point::max();
}

// A screen on a stack with a probe drawn in every frame, in the TV look's dark variant.
class Notices : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::GlyphSearchPaths.emplace_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
        unsetenv("PADUI_REDUCED_MOTION");
        Settings.windowWidth = 640;
        Settings.windowHeight = 360;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, sdl::LayoutScale(sdl::Size{640.0f, 360.0f}));
    }
    void TearDown() override
    {
        app.reset();
        ResetSearchPaths(FontSearchPaths);
    }

    void Start(bool motion)
    {
        app = std::make_unique<HeadlessApp>(HeadlessOptions{GetParam(), "notices", motion});
        stack = &app->Root().Add<sdl::ScreenStack>();
        screen = &stack->Push<sdl::ScreenWidget>();
        probe = &screen->Add<padui_test::ProbeWidget>();
        probe->SetSize(sdl::Size{1.0f, 1.0f});
    }

    void ListenToNarration()
    {
        sdl::Narrator* narrator = app->GetApplication().GetNarrator();
        ASSERT_NE(narrator, nullptr);
        auto recording = std::make_unique<sdl::RecordingSpeech>();
        speech = recording.get();
        narrator->SetSpeech(std::move(recording));
        narrator->SetEnabled(true, false);
        app->RunUntilIdle();
        taken = speech->utterances.size();
    }

    // What was said since the last call.
    std::vector<std::string> NewlySaid()
    {
        std::vector<std::string> said;
        for (std::size_t i = taken; i < speech->utterances.size(); ++i) {
            said.push_back(speech->utterances[i].text);
        }
        taken = speech->utterances.size();
        return said;
    }

    // Frames drawn by moving the clock on `ms` and running until idle.
    int FramesAfter(std::int64_t ms)
    {
        const int before = probe->draws;
        app->AdvanceTime(ms);
        app->RunUntilIdle();
        return probe->draws - before;
    }
    int FramesNow()
    {
        const int before = probe->draws;
        app->RunUntilIdle();
        return probe->draws - before;
    }

    std::unique_ptr<HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
    sdl::ScreenWidget* screen = nullptr;
    padui_test::ProbeWidget* probe = nullptr;
    sdl::RecordingSpeech* speech = nullptr;
    std::size_t taken = 0;
};

TEST_P(Notices, ProgressBarGlidesToItsValueAndThenDrawsNoMore)
{
    Start(true);
    auto& bar = screen->Add<sdl::ProgressBarWidget>();
    bar.SetPosition(sdl::Point{40.0f, 100.0f});
    bar.SetSize(sdl::Size{400.0f, 24.0f});
    EXPECT_FALSE(bar.IsFocusable());
    FramesNow();
    const sdl::Color accent = Settings.theme.focusOutlineColor & 0xFFFFFFu;
    const sdl::Color track = Settings.theme.chipColor & 0xFFFFFFu;
    const float middle = 112.0f;

    bar.SetValue(0.5f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);  // the program sees the value at once
    EXPECT_EQ(bar.GetAccessibleValue(), "50 percent");
    EXPECT_EQ(FramesNow(), 1);
    EXPECT_EQ(FramesAfter(75), 1);
    sdl::SurfaceHandle half = app->Capture();
    ASSERT_TRUE(half);
    EXPECT_TRUE(padui_test::Near(PixelAt(*half, 40.0f + 40.0f, middle), accent));  // on the way
    EXPECT_TRUE(padui_test::Near(PixelAt(*half, 40.0f + 190.0f, middle), track));  // not there yet
    EXPECT_EQ(FramesAfter(75), 1);
    sdl::SurfaceHandle there = app->Capture();
    ASSERT_TRUE(there);
    EXPECT_TRUE(padui_test::Near(PixelAt(*there, 40.0f + 190.0f, middle), accent));
    EXPECT_TRUE(padui_test::Near(PixelAt(*there, 40.0f + 210.0f, middle), track));
    EXPECT_EQ(FramesAfter(1000), 0);
    EXPECT_TRUE(ClockAsksNothing());

    // Out-of-range values are clamped; the same value again draws nothing.
    bar.SetValue(2.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    bar.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);
    FramesAfter(1000);
    bar.SetValue(0.0f);
    EXPECT_EQ(FramesNow(), 0);

    // Said as a percentage when focused, and when the program asks.
    bar.focusable = true;
    bar.accessibleName = "Copying";
    bar.SetValue(0.404f);
    EXPECT_EQ(sdl::DescribeWidget(bar), "Copying, 40 percent");
    static_cast<void>(sdl::Announcements::Take());
    bar.Announce();
    EXPECT_EQ(sdl::Announcements::Take(), "Copying, 40 percent");
    FramesAfter(1000);

    // With reduced motion a new value is one frame.
    sdl::MotionSettings.reducedMotion = true;
    bar.SetValue(0.25f);
    EXPECT_EQ(FramesNow(), 1);
    EXPECT_EQ(FramesAfter(1000), 0);
    EXPECT_TRUE(ClockAsksNothing());
}

TEST_P(Notices, BusyIndicatorStepsOnlyWhileShownAndRunning)
{
    Start(true);
    auto& busy = screen->Add<sdl::BusyIndicatorWidget>();
    busy.SetPosition(sdl::Point{40.0f, 40.0f});
    busy.SetSize(sdl::Size{48.0f, 48.0f});
    FramesNow();
    EXPECT_EQ(FramesAfter(1000), 0);  // stopped: a still ring, no wake

    busy.Start();
    EXPECT_EQ(FramesNow(), 1);
    const sdl::SurfaceHandle first = app->Capture();
    EXPECT_EQ(FramesAfter(124), 0);  // no frame between two steps
    EXPECT_EQ(FramesAfter(1), 1);
    EXPECT_EQ(busy.Step(), 1);
    const sdl::SurfaceHandle second = app->Capture();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(sdl::testing::CompareImages(*first, *second).matched) << "the lit dot moved on";
    for (int step = 2; step < 10; ++step) {  // a frame a step, round the ring and on
        EXPECT_EQ(FramesAfter(125), 1) << step;
        EXPECT_EQ(busy.Step(), step % sdl::BusyIndicatorWidget::kDots);
    }

    // Hidden: the one wake asked already, then nothing.
    busy.SetVisible(false);
    EXPECT_EQ(FramesAfter(125), 1);
    EXPECT_EQ(FramesAfter(5000), 0);
    EXPECT_TRUE(ClockAsksNothing());

    // Shown again, it steps again from the frame that shows it.
    busy.SetVisible(true);
    sdl::redrawRequested = true;
    EXPECT_EQ(FramesNow(), 1);
    EXPECT_EQ(FramesAfter(125), 1);

    // Taken out of the tree, the same.
    std::unique_ptr<sdl::Widget> kept = screen->RemoveChild(busy);
    ASSERT_TRUE(kept);
    EXPECT_LE(FramesAfter(125), 1);
    EXPECT_EQ(FramesAfter(5000), 0);
    EXPECT_TRUE(ClockAsksNothing());
    screen->AddChild(std::move(kept));
    sdl::redrawRequested = true;
    EXPECT_EQ(FramesNow(), 1);

    // Stop takes its wake back at once.
    busy.Stop();
    EXPECT_EQ(FramesNow(), 1);
    EXPECT_TRUE(ClockAsksNothing());
    EXPECT_EQ(FramesAfter(5000), 0);

    // Reduced motion: three still dots, and no wake while it runs.
    sdl::MotionSettings.reducedMotion = true;
    busy.Start();
    EXPECT_EQ(FramesNow(), 1);
    EXPECT_TRUE(ClockAsksNothing());
    EXPECT_EQ(FramesAfter(5000), 0);
    const sdl::SurfaceHandle still = app->Capture();
    ASSERT_TRUE(still);
    const sdl::Color accent = Settings.theme.focusOutlineColor & 0xFFFFFFu;
    EXPECT_TRUE(padui_test::Near(PixelAt(*still, 64.0f, 64.0f), accent));          // the middle dot
    EXPECT_FALSE(padui_test::Near(PixelAt(*still, 64.0f, 40.0f + 4.0f), accent));  // no ring's top dot
}

TEST_P(Notices, ToastIsSpokenWithoutTheFocusAndFadesAtItsEnd)
{
    Start(true);
    auto& first = screen->Add<sdl::ButtonWidget>("Play");
    first.SetPosition(sdl::Point{40.0f, 40.0f});
    first.SetSize(sdl::Size{200.0f, 40.0f});
    auto& second = screen->Add<sdl::ButtonWidget>("Options");
    second.SetPosition(sdl::Point{40.0f, 100.0f});
    second.SetSize(sdl::Size{200.0f, 40.0f});
    screen->FocusFirst();
    ListenToNarration();
    FramesAfter(1000);
    ASSERT_TRUE(first.focused);

    stack->ShowToast("Saved");
    EXPECT_EQ(FramesNow(), 1);
    EXPECT_EQ(NewlySaid(), std::vector<std::string>{"Saved"});
    EXPECT_TRUE(first.focused);
    sdl::ToastWidget* toast = stack->GetToast();
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->Shown());
    // At the bottom of the action-safe area, above the hint bar, centred.
    const sdl::HintBarWidget* bar = stack->GetHintBar();
    ASSERT_NE(bar, nullptr);
    const sdl::Rect at = toast->GetAbsoluteRect();
    EXPECT_LE(at.y + at.h, bar->GetAbsoluteRect().y);
    EXPECT_GT(at.y, 360.0f / 2.0f);
    EXPECT_NEAR(at.x + at.w / 2.0f, 320.0f, 1.0f);

    EXPECT_EQ(FramesAfter(2999), 0);  // nothing between its start and its end
    EXPECT_GE(FramesAfter(1), 1);     // its end: the fade starts
    EXPECT_TRUE(toast->Shown());
    EXPECT_GE(FramesAfter(125), 1);
    EXPECT_TRUE(toast->Shown());
    EXPECT_GE(FramesAfter(125), 1);
    EXPECT_FALSE(toast->Shown());
    EXPECT_EQ(FramesAfter(5000), 0);
    EXPECT_TRUE(ClockAsksNothing());
    EXPECT_TRUE(NewlySaid().empty());
    EXPECT_TRUE(first.focused);

    // Queued: at most three wait; a fourth drops the oldest waiting.
    padui_test::CapturedStdout logged;
    for (const char* words : {"One", "Two", "Three", "Four", "Five"}) {
        stack->ShowToast(words, 1.0f);
    }
    EXPECT_EQ(toast->Waiting(), sdl::ToastWidget::kMaxWaiting);
    FramesNow();
    EXPECT_EQ(NewlySaid(), std::vector<std::string>{"One"});
    FramesAfter(1000);
    FramesAfter(250);
    EXPECT_EQ(toast->text, "Three");
    EXPECT_EQ(NewlySaid(), std::vector<std::string>{"Three"});
    EXPECT_EQ(toast->Waiting(), 2);

    // A time that is no time is logged and taken as the default.
    stack->ShowToast("Later", -1.0f);
    const std::string log = logged.Text();
    EXPECT_NE(log.find("dropping the oldest: \"Two\""), std::string::npos) << log;
    EXPECT_NE(log.find("seconds=-1 is not a positive time"), std::string::npos) << log;
}

TEST_P(Notices, TilesMenuRunsTheChosenActionAndTheFocusComesBack)
{
    Start(false);
    auto& tile = screen->Add<sdl::TileWidget>("", "Night Drive");
    tile.SetPosition(sdl::Point{40.0f, 40.0f});
    tile.SetSize(sdl::Size{160.0f, 160.0f});
    auto& other = screen->Add<sdl::ButtonWidget>("Options");
    other.SetPosition(sdl::Point{300.0f, 40.0f});
    other.SetSize(sdl::Size{200.0f, 40.0f});
    std::vector<std::string> ran;
    tile.onMenu = [&] {
        sdl::ContextMenuWidget::Open(tile, {{"Play", [&] { ran.emplace_back("Play"); }},
                                            {"Details", [&] { ran.emplace_back("Details"); }},
                                            {"Remove", [&] { ran.emplace_back("Remove"); }}});
    };
    screen->FocusFirst();
    ASSERT_TRUE(tile.focused);
    ListenToNarration();

    app->SendKey(SDLK_MENU);  // a keyboard's or remote's Menu key
    app->RunUntilIdle();
    auto* menu = dynamic_cast<sdl::ContextMenuWidget*>(stack->Top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ItemCount(), 3);
    EXPECT_EQ(NewlySaid(), (std::vector<std::string>{"Menu, 3 items", "Play, button, 1 of 3"}));
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_EQ(NewlySaid(), std::vector<std::string>{"Details, button, 2 of 3"});
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_EQ(ran, std::vector<std::string>{"Details"});
    EXPECT_EQ(stack->Top(), screen);
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_TRUE(tile.focused);
    EXPECT_FALSE(other.focused);

    // Back closes it and runs nothing; the focus is back on the tile.
    app->SendAction(sdl::Action::Menu);
    app->RunUntilIdle();
    ASSERT_NE(dynamic_cast<sdl::ContextMenuWidget*>(stack->Top()), nullptr);
    app->SendAction(sdl::Action::Back);
    app->RunUntilIdle();
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(stack->Top(), screen);
    EXPECT_TRUE(tile.focused);

    // A program's call on a widget on no stack, or with no actions, opens nothing.
    padui_test::CapturedStdout logged;
    sdl::ButtonWidget loose("Alone");
    EXPECT_EQ(sdl::ContextMenuWidget::Open(loose, {{"Play", {}}}), nullptr);
    EXPECT_EQ(sdl::ContextMenuWidget::Open(tile, {}), nullptr);
    const std::string log = logged.Text();
    EXPECT_NE(log.find("is on no screen stack"), std::string::npos) << log;
    EXPECT_NE(log.find("no actions"), std::string::npos) << log;
    EXPECT_EQ(stack->Depth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Notices, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName{});

// --- Goldens at 1080p in each variant ---------------------------------------------------------

struct GoldenCase {
    const char* name;
    sdl::TvVariant variant;
    const char* backend;
};

class NoticeGoldens : public ::testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        unsetenv("PADUI_REDUCED_MOTION");
    }
    void TearDown() override { ResetSearchPaths(FontSearchPaths); }
    // Settings go back to their defaults when an application goes: each one is given them anew.
    static void UseTheme(sdl::TvVariant variant = GetParam().variant)
    {
        Settings.windowWidth = 1920;
        Settings.windowHeight = 1080;
        Settings.fullscreen = true;
        Settings.theme = sdl::TvTheme(variant, 1.0f);
        sdl::GlyphSearchPaths.emplace_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
    }
    // Made in another variant and switched to this case's while it shows, or made in it.
    static void MadeIn(bool switched)
    {
        const sdl::TvVariant variant = GetParam().variant;
        UseTheme(!switched ? variant : variant == sdl::TvVariant::Dark ? sdl::TvVariant::Light : sdl::TvVariant::Dark);
    }
    static void SwitchIf(bool switched, HeadlessApp& app)
    {
        if (switched) {
            sdl::ApplyTheme(app.Root(), sdl::TvTheme(GetParam().variant, 1.0f));
            app.RunUntilIdle();
        }
    }
    static void BarSpinnerAndToast(bool switched)
    {
        MadeIn(switched);
        // On the standing clock: the spinner shows its first step, the bar its value, the toast whole.
        HeadlessApp app(HeadlessOptions{GetParam().backend, "notices", true});
        auto& stack = app.Root().Add<sdl::ScreenStack>();
        stack.onBackAtRoot = [] {};  // Back in the hint bar, under the toast
        Build(stack.Push<sdl::ScreenWidget>());
        stack.ShowToast("Saved to your library");
        app.RunUntilIdle();
        app.AdvanceTime(150);  // the bar's glide
        app.RunUntilIdle();
        SwitchIf(switched, app);
        EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, GoldenPath("notices"), sdl::testing::GoldenOptions{8, 400}));
    }
    static void ContextMenu(bool switched)
    {
        MadeIn(switched);
        // Reduced motion: the menu shows at once, the spinner as its still dots under it.
        HeadlessApp app(HeadlessOptions{GetParam().backend, "notices"});
        auto& stack = app.Root().Add<sdl::ScreenStack>();
        sdl::TileWidget& tile = Build(stack.Push<sdl::ScreenWidget>());
        ASSERT_NE(sdl::ContextMenuWidget::Open(tile, {{"Play", {}}, {"Details", {}}, {"Remove from library", {}}}),
                  nullptr);
        app.RunUntilIdle();
        SwitchIf(switched, app);
        EXPECT_TRUE(
            sdl::testing::ScreenMatchesGolden(app, GoldenPath("context-menu"), sdl::testing::GoldenOptions{8, 400}));
    }
    // A library screen: a cover with the focus, a copy under way, a list loading.
    static sdl::TileWidget& Build(sdl::ScreenWidget& screen)
    {
        auto& title = screen.Add<sdl::LabelWidget>();
        title.textStyle.font = Settings.theme.titleFont;
        title.SetText("Library");
        title.SetPosition(sdl::Point{160.0f, 100.0f});
        title.SetSize(sdl::Size{800.0f, 100.0f});
        auto& tile = screen.Add<sdl::TileWidget>("", "Night Drive");
        tile.SetPosition(sdl::Point{160.0f, 240.0f});
        tile.SetSize(sdl::Size{300.0f, 400.0f});
        auto& copying = screen.Add<sdl::LabelWidget>();
        copying.SetText("Copying Night Drive");
        copying.SetPosition(sdl::Point{600.0f, 240.0f});
        copying.SetSize(sdl::Size{800.0f, 60.0f});
        auto& bar = screen.Add<sdl::ProgressBarWidget>();
        bar.SetPosition(sdl::Point{600.0f, 320.0f});
        bar.SetSize(sdl::Size{800.0f, static_cast<float>(bar.GetPreferredHeight())});
        bar.SetValue(0.4f);
        auto& loading = screen.Add<sdl::LabelWidget>();
        loading.SetText("Looking for games");
        loading.SetPosition(sdl::Point{680.0f, 400.0f});
        loading.SetSize(sdl::Size{700.0f, 60.0f});
        auto& busy = screen.Add<sdl::BusyIndicatorWidget>();
        busy.SetPosition(sdl::Point{600.0f, 400.0f});
        busy.SetSize(sdl::Size{60.0f, 60.0f});
        busy.Start();
        screen.FocusFirst();
        return tile;
    }
    static std::string GoldenPath(const char* what)
    {
        return std::string(PADUI_GOLDEN_DIR) + "/" + what + "-" + sdl::TvVariantName(GetParam().variant) + ".png";
    }
    padui_test::CapturedStdout quiet;
};

TEST_P(NoticeGoldens, BarSpinnerAndToast)
{
    BarSpinnerAndToast(false);
}

TEST_P(NoticeGoldens, ContextMenu)
{
    ContextMenu(false);
}

// Switched while they show (ApplyTheme), the bar, the spinner, the toast and the open menu draw
// what they draw when made in the variant.
TEST_P(NoticeGoldens, SwitchedFromAnotherVariantWhileTheyShow)
{
    BarSpinnerAndToast(true);
    ContextMenu(true);
}

INSTANTIATE_TEST_SUITE_P(Variants, NoticeGoldens,
                         ::testing::Values(GoldenCase{"dark_SDL2", sdl::TvVariant::Dark, "SDL2"},
                                           GoldenCase{"dark_SDLGPU", sdl::TvVariant::Dark, "SDLGPU"},
                                           GoldenCase{"light_SDL2", sdl::TvVariant::Light, "SDL2"},
                                           GoldenCase{"light_SDLGPU", sdl::TvVariant::Light, "SDLGPU"},
                                           GoldenCase{"highcontrast_SDL2", sdl::TvVariant::HighContrast, "SDL2"},
                                           GoldenCase{"highcontrast_SDLGPU", sdl::TvVariant::HighContrast, "SDLGPU"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
