// SPDX-License-Identifier: Zlib
// The slider, the stepper, the toggle switch and the tabs on a real application, headless, on
// both back ends: keys and the virtual pad's buttons and shoulders, the values they reach, the
// sounds, what narration says, the pictures in each variant of the TV look and in the plain
// look, and that a screen holding them draws nothing while nothing happens.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "events/event_manager.h"
#include "events/loop_services.h"
#include "feedback/feedback_events.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "narration/narrator.h"
#include "narration/recording_speech.h"
#include "resources/button_glyphs.h"
#include "resources/file_search.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/box_widget.h"
#include "widgets/button_widget.h"
#include "widgets/focus.h"
#include "widgets/screen_stack.h"
#include "widgets/slider_widget.h"
#include "widgets/stepper_widget.h"
#include "widgets/tabs_widget.h"
#include "widgets/theme_change.h"
#include "widgets/toggle_widget.h"

namespace {

using sdl::Action;
using sdl::testing::HeadlessApp;
using sdl::testing::HeadlessOptions;

// Counts the frames the loop draws while it is in the loop's services.
struct FrameCounter : sdl::ILoopService {
    FrameCounter() { sdl::AddLoopService(*this); }
    ~FrameCounter() override { sdl::RemoveLoopService(*this); }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;
    FrameCounter(FrameCounter&&) = delete;
    FrameCounter& operator=(FrameCounter&&) = delete;
    void Observe(const SDL_Event& event) override { frames += event.type == sdl::RedrawEvent ? 1 : 0; }
    int frames = 0;
};

// The controls of an options screen, in a column: a slider, a stepper, a switch, then tabs
// whose second tab holds a slider of its own.
struct OptionsScreen {
    explicit OptionsScreen(HeadlessApp& app)
    {
        auto& stack = app.Root().Add<sdl::ScreenStack>();
        auto& screen = stack.Push<sdl::ScreenWidget>();
        auto& column = screen.Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
        column.spacing = 16.0f;
        column.insets = Insets{96, 54, 96, 54};
        volume = &column.Add<sdl::SliderWidget>("Volume", 0, 100, 50, 5);
        players = &column.Add<sdl::StepperWidget>("Players", 1, 4, 2);
        subtitles = &column.Add<sdl::ToggleWidget>("Subtitles");
        tabs = &column.Add<sdl::TabsWidget>();
        tabs->SetSize(sdl::Size{0.0f, 360.0f});
        auto& general = tabs->AddTab<sdl::BoxWidget>("General", sdl::Orientation::Vertical);
        general.Add<sdl::ButtonWidget>("Reset").SetSize(sdl::Size{0.0f, 60.0f});
        auto& audio = tabs->AddTab<sdl::BoxWidget>("Audio", sdl::Orientation::Vertical);
        audio.spacing = 16.0f;
        music = &audio.Add<sdl::SliderWidget>("Music", 0, 10, 7);
        effects = &audio.Add<sdl::ToggleWidget>("Effects", true);
        auto& video = tabs->AddTab<sdl::BoxWidget>("Video", sdl::Orientation::Vertical);
        video.Add<sdl::StepperWidget>("Quality", 0, 2, 1).formatter = [](double value) {
            const char* names[] = {"Low", "Medium", "High"};
            return std::string(names[static_cast<int>(value)]);
        };
        screen.Layout();  // the column fills the screen
        screen.FocusFirst();
        app.RunUntilIdle();
    }
    sdl::SliderWidget* volume = nullptr;
    sdl::StepperWidget* players = nullptr;
    sdl::ToggleWidget* subtitles = nullptr;
    sdl::TabsWidget* tabs = nullptr;
    sdl::SliderWidget* music = nullptr;
    sdl::ToggleWidget* effects = nullptr;
};

class Controls : public ::testing::TestWithParam<const char*> {
protected:
    // An application goes with the settings it ran with: each is started with them anew.
    static std::unique_ptr<HeadlessApp> Start(bool motion = false)
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 1920;
        Settings.windowHeight = 1080;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark);
        return std::make_unique<HeadlessApp>(HeadlessOptions{GetParam(), "controls", motion});
    }
    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
};

struct KeyCase {
    const char* name;
    std::vector<std::int32_t> keys;
    double volume;   // the slider, 0 to 100 by 5 from 50
    double players;  // the stepper below it, 1 to 4 from 2
    bool subtitles;  // the switch below that
    std::vector<sdl::FeedbackEvent> sounds;
};

// Each row starts on a new screen, the slider focused; Up and Down move between the rows.
TEST_P(Controls, KeysReachTheValuesWithTheirSounds)
{
    constexpr sdl::FeedbackEvent kStep = sdl::kHorizontalScrollEvent;
    constexpr sdl::FeedbackEvent kEnd = sdl::kEndOfListEvent;
    constexpr sdl::FeedbackEvent kDown = sdl::kVerticalScrollEvent;
    const KeyCase rows[] = {
        {"right steps up", {SDLK_RIGHT}, 55, 2, false, {kStep}},
        {"left twice steps down", {SDLK_LEFT, SDLK_LEFT}, 40, 2, false, {kStep, kStep}},
        {"up is left to the screen", {SDLK_UP}, 50, 2, false, {kEnd}},
        {"down leaves for the stepper", {SDLK_DOWN, SDLK_RIGHT, SDLK_RIGHT}, 50, 4, false, {kDown, kStep, kStep}},
        {"the stepper stops at its top",
         {SDLK_DOWN, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT},
         50,
         4,
         false,
         {kDown, kStep, kStep, kEnd}},
        {"and at its bottom", {SDLK_DOWN, SDLK_LEFT, SDLK_LEFT}, 50, 1, false, {kDown, kStep, kEnd}},
        {"select flips the switch", {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}, 50, 2, true, {kDown, kDown, kStep}},
        {"right turns it on, once",
         {SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT, SDLK_RIGHT},
         50,
         2,
         true,
         {kDown, kDown, kStep, kEnd}},
        {"left turns it off",
         {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_LEFT},
         50,
         2,
         false,
         {kDown, kDown, kStep, kStep}},
    };
    for (const KeyCase& row : rows) {
        auto app = Start();
        OptionsScreen options(*app);
        std::vector<double> changes;
        options.volume->onChanged = [&changes](double value) { changes.push_back(value); };
        padui_test::RecordingFeedback sounds;
        for (const std::int32_t key : row.keys) {
            app->SendKey(key);
        }
        app->RunUntilIdle();
        EXPECT_EQ(options.volume->Value(), row.volume) << row.name;
        EXPECT_EQ(options.players->Value(), row.players) << row.name;
        EXPECT_EQ(options.subtitles->On(), row.subtitles) << row.name;
        std::vector<sdl::FeedbackEvent> heard;
        for (const sdl::FeedbackEvent& event : sounds.events) {
            if (event != sdl::kSelectEvent) {  // the key's own click, which every Select makes
                heard.emplace_back(event);
            }
        }
        EXPECT_EQ(heard, row.sounds) << row.name;
        EXPECT_EQ(changes.size(), row.volume != 50 ? row.keys.size() : 0u) << row.name;
    }
}

// A held direction's repeats (one every base repeat, on the test's clock) step once at a time
// for a second, then five steps at once; a pause, or turning back, starts over at one step.
TEST_P(Controls, AHeldDirectionStepsFasterAfterASecond)
{
    auto app = Start(true);
    OptionsScreen options(*app);
    options.volume->SetValue(0);
    const struct {
        std::int64_t after;  // ms since the press before
        Action action;
        double value;
    } presses[] = {
        {0, Action::Right, 5},    {150, Action::Right, 10},  {150, Action::Right, 15}, {150, Action::Right, 20},
        {150, Action::Right, 25}, {150, Action::Right, 30},  {150, Action::Right, 35}, {150, Action::Right, 60},
        {150, Action::Right, 85}, {150, Action::Right, 100}, {150, Action::Left, 95},  {150, Action::Left, 90},
        {400, Action::Left, 85},
    };
    for (const auto& press : presses) {
        app->AdvanceTime(press.after);
        app->SendAction(press.action);
        app->RunUntilIdle();
        EXPECT_EQ(options.volume->Value(), press.value) << "after " << press.after << " ms";
    }
}

// The pad's d-pad steps as the keys do; its shoulders switch tabs wherever the focus is inside
// them, and only the current tab's content is in the tree.
TEST_P(Controls, ShouldersSwitchTabsAndTheFocusFollows)
{
    auto app = Start();
    OptionsScreen options(*app);
    app->PressButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    app->RunUntilIdle();
    EXPECT_EQ(options.volume->Value(), 55);
    for (int i = 0; i < 3; ++i) {
        app->PressButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    }
    app->RunUntilIdle();
    sdl::TabsWidget& tabs = *options.tabs;
    ASSERT_TRUE(tabs.Row().focused);
    EXPECT_EQ(tabs.TabContent(1)->parent, nullptr);  // waiting aside
    std::vector<std::int32_t> switched;
    tabs.onChanged = [&switched](std::int32_t index) { switched.push_back(index); };

    app->SendKey(SDLK_RIGHT);  // on the row: the next tab, the focus stays on the row
    app->RunUntilIdle();
    EXPECT_EQ(tabs.CurrentTab(), 1);
    EXPECT_TRUE(tabs.Row().focused);
    EXPECT_EQ(tabs.TabContent(0)->parent, nullptr);
    EXPECT_EQ(tabs.TabContent(1)->parent, &tabs);
    app->PressButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    app->PressButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    app->RunUntilIdle();
    ASSERT_TRUE(options.music->focused);
    EXPECT_EQ(options.music->Value(), 8);

    app->PressButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);  // from inside the content
    app->RunUntilIdle();
    EXPECT_EQ(tabs.CurrentTab(), 2);
    EXPECT_FALSE(options.music->focused);
    sdl::Widget* quality = sdl::FocusedLeaf(tabs);
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->GetAccessibleName(), "Quality");
    app->PressButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);  // the last tab: it stays
    app->PressButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    app->RunUntilIdle();
    EXPECT_EQ(tabs.CurrentTab(), 1);
    EXPECT_TRUE(options.music->focused) << "the focus comes back where it was in the tab";
    app->SendKey(SDLK_PAGEUP);  // the keyboard's way to the same
    app->RunUntilIdle();
    EXPECT_EQ(tabs.CurrentTab(), 0);
    EXPECT_EQ(switched, (std::vector<std::int32_t>{1, 2, 1, 0}));
}

// A focused widget that takes PageDown itself keeps it from the tabs.
TEST_P(Controls, AContentThatTakesPageDownKeepsIt)
{
    struct Pager : sdl::Widget {
        bool IsFocusable() override { return true; }
        bool HandleAction(Action action) override { return action == Action::PageDown && ++pages > 0; }
        int pages = 0;
    };
    auto app = Start();
    auto& screen = app->Root().Add<sdl::ScreenStack>().Push<sdl::ScreenWidget>();
    auto& tabs = screen.Add<sdl::TabsWidget>();
    auto& pager = tabs.AddTab<Pager>("Pages");
    tabs.AddTab<sdl::ButtonWidget>("Other");
    screen.Layout();
    screen.FocusFirst();
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    ASSERT_TRUE(pager.focused);
    app->PressButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    app->RunUntilIdle();
    EXPECT_EQ(pager.pages, 1);
    EXPECT_EQ(tabs.CurrentTab(), 0);
    app->PressButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);  // not taken by it: the tabs' end
    app->RunUntilIdle();
    EXPECT_EQ(tabs.CurrentTab(), 0);
    EXPECT_TRUE(pager.focused);
}

std::vector<std::pair<std::string, bool>> SaidSince(const sdl::RecordingSpeech& speech, std::size_t from)
{
    std::vector<std::pair<std::string, bool>> said;
    for (std::size_t i = from; i < speech.utterances.size(); ++i) {
        said.emplace_back(speech.utterances[i].text, speech.utterances[i].interrupts);
    }
    return said;
}

TEST_P(Controls, NarrationSaysValuesAndTabs)
{
    auto app = Start();
    OptionsScreen options(*app);
    sdl::Narrator* narrator = app->GetApplication().GetNarrator();
    ASSERT_NE(narrator, nullptr);
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    sdl::RecordingSpeech* speech = recording.get();
    narrator->SetSpeech(std::move(recording));
    narrator->SetEnabled(true, true);
    app->RunUntilIdle();
    EXPECT_EQ(SaidSince(*speech, 0), (std::vector<std::pair<std::string, bool>>{{sdl::Narrator::kOnText, true},
                                                                                {"Volume, slider, 50 of 100", false}}));
    const struct {
        std::vector<std::int32_t> keys;
        std::vector<std::pair<std::string, bool>> said;
    } steps[] = {
        {{SDLK_RIGHT}, {{"55 of 100", true}}},
        {{SDLK_DOWN}, {{"Players, 2 of 4", true}}},
        {{SDLK_LEFT}, {{"1 of 4", true}}},
        {{SDLK_DOWN}, {{"Subtitles, switch, off", true}}},
        {{SDLK_RETURN}, {{"on", true}}},
        {{SDLK_DOWN}, {{"General, tab 1 of 3", true}}},
        {{SDLK_RIGHT}, {{"Audio, tab 2 of 3", true}}},
        {{SDLK_DOWN}, {{"Music, slider, 7 of 10", true}}},
        {{SDLK_PAGEDOWN}, {{"Video, tab 3 of 3", true}, {"Quality, Medium", false}}},
        {{SDLK_UP}, {{"Video, tab 3 of 3", true}}},
        {{SDLK_LEFT}, {{"Audio, tab 2 of 3", true}}},
    };
    for (const auto& step : steps) {
        const std::size_t before = speech->utterances.size();
        for (const std::int32_t key : step.keys) {
            app->SendKey(key);
            app->RunUntilIdle();
        }
        EXPECT_EQ(SaidSince(*speech, before), step.said) << step.said.front().first;
    }
}

// With motion the switch's knob slides on the clock: frames while it moves, none once it has
// arrived; the screen left alone draws nothing, whatever the time.
TEST_P(Controls, AnIdleScreenDrawsNoFrameAndTheKnobOnlyWhileItMoves)
{
    struct Motion {  // the tests run with reduced motion unless one asks for motion
        Motion() { unsetenv("PADUI_REDUCED_MOTION"); }
        ~Motion() { setenv("PADUI_REDUCED_MOTION", "1", 1); }
        Motion(const Motion&) = delete;
        Motion& operator=(const Motion&) = delete;
        Motion(Motion&&) = delete;
        Motion& operator=(Motion&&) = delete;
    } motion;
    auto app = Start(true);
    OptionsScreen options(*app);
    app->AdvanceTime(1000);
    app->RunUntilIdle();
    FrameCounter counter;
    app->AdvanceTime(60000);
    app->RunUntilIdle();
    EXPECT_EQ(counter.frames, 0);
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());

    app->SendKey(SDLK_DOWN);
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    app->AdvanceTime(1000);  // the focus highlight's slide ends
    app->RunUntilIdle();
    const std::uint64_t before = sdl::AnimationClock::Instance().AnimationFrames();
    ASSERT_TRUE(options.subtitles->focused);
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_TRUE(options.subtitles->On());  // at once; only the knob follows
    EXPECT_TRUE(sdl::AnimationClock::Instance().Running());
    for (int i = 0; i < 10; ++i) {
        app->AdvanceTime(16);
        app->RunUntilIdle();
    }
    EXPECT_GT(sdl::AnimationClock::Instance().AnimationFrames() - before, 3u);
    app->AdvanceTime(1000);
    app->RunUntilIdle();
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
    counter.frames = 0;
    app->AdvanceTime(60000);
    app->RunUntilIdle();
    EXPECT_EQ(counter.frames, 0);

    sdl::MotionSettings.reducedMotion = true;  // the knob jumps: no animation at all
    const std::uint64_t jumped = sdl::AnimationClock::Instance().AnimationFrames();
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_FALSE(options.subtitles->On());
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
    EXPECT_EQ(sdl::AnimationClock::Instance().AnimationFrames(), jumped);
}

INSTANTIATE_TEST_SUITE_P(Backends, Controls, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName{});

struct LookCase {
    const char* name;
    const char* backend;
    bool tv;
    sdl::TvVariant variant;
};

void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name << "/" << c.backend;
}

class ControlGoldens : public ::testing::TestWithParam<LookCase> {
protected:
    // The options screen made in the case's look, or made in another variant of the TV look and
    // switched to the case's (ApplyTheme) after its first frame.
    static void MatchGoldens(bool switched)
    {
        const LookCase& look = GetParam();
        padui_test::CapturedStdout quiet;
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
        Settings.windowWidth = 1920;
        Settings.windowHeight = 1080;
        const sdl::TvVariant other =
            look.variant == sdl::TvVariant::Dark ? sdl::TvVariant::Light : sdl::TvVariant::Dark;
        if (look.tv) {
            Settings.theme = sdl::TvTheme(switched ? other : look.variant);
        }
        HeadlessApp app(HeadlessOptions{look.backend, "goldens"});
        OptionsScreen options(app);
        if (switched) {
            sdl::ApplyTheme(app.Root(), sdl::TvTheme(look.variant));
        }
        options.tabs->SetCurrentTab(1);
        options.subtitles->SetOn(true);
        app.SendKey(SDLK_RIGHT);
        app.RunUntilIdle();
        const std::string golden = std::string(PADUI_GOLDEN_DIR) + "/controls-" + look.name;
        EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, golden + ".png"));
        for (int i = 0; i < 3; ++i) {
            app.SendKey(SDLK_DOWN);  // to the row of tab titles: the focus look on the current title
        }
        app.RunUntilIdle();
        ASSERT_TRUE(options.tabs->Row().focused);
        EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, golden + "-tab-row.png"));
    }
};

// The options screen at 1080p with the slider focused and the second tab open, the switch on,
// then with the row of tab titles focused: goldens per look, the same for both back ends.
TEST_P(ControlGoldens, OptionsScreenMatchesItsGolden)
{
    MatchGoldens(false);
}

// Switched from another variant while it shows, the controls' captions, values and tab titles
// take the new variant's colours: the same goldens.
TEST_P(ControlGoldens, SwitchedFromAnotherVariantMatchesTheSameGoldens)
{
    if (!GetParam().tv) {
        GTEST_SKIP() << "the plain look is no variant of the TV look";
    }
    MatchGoldens(true);
}

INSTANTIATE_TEST_SUITE_P(Looks, ControlGoldens,
                         ::testing::Values(LookCase{"dark", "SDL2", true, sdl::TvVariant::Dark},
                                           LookCase{"dark", "SDLGPU", true, sdl::TvVariant::Dark},
                                           LookCase{"light", "SDL2", true, sdl::TvVariant::Light},
                                           LookCase{"light", "SDLGPU", true, sdl::TvVariant::Light},
                                           LookCase{"high-contrast", "SDL2", true, sdl::TvVariant::HighContrast},
                                           LookCase{"high-contrast", "SDLGPU", true, sdl::TvVariant::HighContrast},
                                           LookCase{"plain", "SDL2", false, sdl::TvVariant::Dark},
                                           LookCase{"plain", "SDLGPU", false, sdl::TvVariant::Dark}),
                         [](const ::testing::TestParamInfo<LookCase>& param) {
                             std::string name = std::string(param.param.name) + "_" + param.param.backend;
                             for (char& c : name) {
                                 c = c == '-' ? '_' : c;
                             }
                             return name;
                         });

}  // namespace
