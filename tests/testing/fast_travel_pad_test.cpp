// SPDX-License-Identifier: Zlib
// Fast travel driven as a player drives it, on both back ends: the triggers jump by initial,
// a long press of a shoulder (500 ms on the test clock) opens the jump-to-letter strip, which
// the keys then work, and narration says the indicator's words with the recording back end.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "events/controller_settings.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "narration/narrator.h"
#include "narration/recording_speech.h"
#include "resources/file_search.h"
#include "testing/golden.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/focus.h"
#include "widgets/label_widget.h"
#include "widgets/list_widget.h"
#include "widgets/screen_stack.h"

namespace {

using sdl::testing::HeadlessApp;

const std::vector<std::string> kTitles = {"007 Returns",
                                          "1984",
                                          "apple",
                                          "Avocado",
                                          "\xC3\x89"
                                          "clair",
                                          "eel",
                                          "Egg",
                                          "fig",
                                          "Zebra"};

class Title : public sdl::LabelWidget {
public:
    explicit Title(const std::string& title) { SetText(title); }
    bool IsFocusable() override { return true; }
};

class FastTravelPad : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::testing::HeadlessOptions options{GetParam(), "fast travel"};
        options.motion = true;  // the clock stands still until the test moves it
        app = std::make_unique<HeadlessApp>(options);
        auto& screen = app->Root().Add<sdl::ScreenStack>().Push<sdl::ScreenWidget>();
        list = &screen.Add<sdl::ListWidget>();
        list->SetSize(sdl::Size{300.0f, 200.0f});
        list->SetDataSource(static_cast<std::int32_t>(kTitles.size()),
                            [](std::int32_t index) { return std::make_unique<Title>(kTitles.at(index)); });
        list->SetSortedByTitle([](std::size_t index) { return kTitles.at(index); });
        sdl::MoveFocus(app->Root(), *sdl::FocusEntryOf(*list));
        app->RunUntilIdle();
        app->ControllerId();  // the pad is plugged in and opened now
    }
    void TearDown() override
    {
        app.reset();
        ResetSearchPaths(FontSearchPaths);
    }

    // A virtual pad's trigger is a whole joystick axis that SDL halves into the trigger's 0 to
    // 32767: at rest it is at -32768.
    void SetTrigger(int trigger, std::int32_t travel)
    {
        app->MoveStick(trigger, static_cast<std::int16_t>(travel * 2 - 32768));
        app->RunUntilIdle();
    }
    void Pull(int trigger, std::int32_t travel)
    {
        SetTrigger(trigger, travel);
        SetTrigger(trigger, 0);
    }

    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
    std::unique_ptr<HeadlessApp> app;
    sdl::ListWidget* list = nullptr;
};

TEST_P(FastTravelPad, TriggersJumpByInitialOncePerPull)
{
    Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_EQ(list->CurrentIndex(), 2);             // apple
    Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000);  // short of the threshold
    EXPECT_EQ(list->CurrentIndex(), 2);
    Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_EQ(list->CurrentIndex(), 4);  // Éclair
    SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
    SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000);  // still pulled: no second jump
    SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    EXPECT_EQ(list->CurrentIndex(), 2);
}

TEST_P(FastTravelPad, ALongPressOfAShoulderOpensTheStripWhichTheKeysWork)
{
    // A press let go before the time pages and opens nothing.
    app->HoldButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    app->RunUntilIdle();
    const std::int32_t paged = list->CurrentIndex();
    EXPECT_GT(paged, 0);
    app->AdvanceTime(sdl::ControllerSettings.longPressMs - 1);
    app->RunUntilIdle();
    app->HoldButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    app->RunUntilIdle();
    app->AdvanceTime(1000);
    app->RunUntilIdle();
    EXPECT_EQ(list->OpenedLetterStrip(), nullptr);

    app->HoldButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    app->RunUntilIdle();
    EXPECT_EQ(list->CurrentIndex(), 0);
    app->AdvanceTime(sdl::ControllerSettings.longPressMs - 1);
    app->RunUntilIdle();
    EXPECT_EQ(list->OpenedLetterStrip(), nullptr);
    app->AdvanceTime(1);
    app->RunUntilIdle();
    ASSERT_NE(list->OpenedLetterStrip(), nullptr);
    app->HoldButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    app->RunUntilIdle();
    EXPECT_EQ(list->OpenedLetterStrip()->GetAccessibleValue(), "#");

    app->SendKey(SDLK_RIGHT);
    app->SendKey(SDLK_RIGHT);
    app->SendKey(SDLK_DOWN);  // taken by the strip: the list stays
    app->RunUntilIdle();
    EXPECT_EQ(list->CurrentIndex(), 0);
    EXPECT_EQ(list->OpenedLetterStrip()->GetAccessibleValue(), "E");
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_EQ(list->OpenedLetterStrip(), nullptr);
    EXPECT_EQ(list->CurrentIndex(), 4);
    sdl::Widget* focused = list->ItemAt(4);
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->focused);

    ASSERT_TRUE(list->OpenLetterStrip());  // a program's call
    app->SendKey(SDLK_LEFT);
    app->SendKey(SDLK_ESCAPE);
    app->RunUntilIdle();
    EXPECT_EQ(list->OpenedLetterStrip(), nullptr);
    EXPECT_EQ(list->CurrentIndex(), 4);
}

TEST_P(FastTravelPad, NarrationSaysTheIndicatorsWordsThenTheItem)
{
    sdl::Narrator* narrator = app->GetApplication().GetNarrator();
    ASSERT_NE(narrator, nullptr);
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    sdl::RecordingSpeech* speech = recording.get();
    narrator->SetSpeech(std::move(recording));
    narrator->SetEnabled(true, false);
    app->RunUntilIdle();
    const std::size_t before = speech->utterances.size();

    Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    std::vector<std::pair<std::string, bool>> said;
    for (std::size_t i = before; i < speech->utterances.size(); ++i) {
        said.emplace_back(speech->utterances[i].text, speech->utterances[i].interrupts);
    }
    EXPECT_EQ(said, (std::vector<std::pair<std::string, bool>>{{"A, 3 of 9", true},
                                                               {"apple, 3 of 9", false},
                                                               {"E, 5 of 9", true},
                                                               {"\xC3\x89"
                                                                "clair, 5 of 9",
                                                                false}}));
    ASSERT_NE(list->ShownPositionIndicator(), nullptr);
    EXPECT_EQ(list->ShownPositionIndicator()->text, "5 of 9");
}

// On the test clock: shown through the rest, fading after it, gone once a frame has shown the
// fade's end; no frame is asked for while it rests.
TEST_P(FastTravelPad, TheIndicatorRestsThenFades)
{
    // The test main asks every test for reduced motion; this one moves, until it ends.
    struct MotionOn {
        MotionOn() { unsetenv("PADUI_REDUCED_MOTION"); }
        ~MotionOn() { setenv("PADUI_REDUCED_MOTION", "1", 1); }
        MotionOn(const MotionOn&) = delete;
        MotionOn& operator=(const MotionOn&) = delete;
    } motion;
    Pull(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    app->AdvanceTime(sdl::MotionSettings.pageMs);  // the move's own glide is over
    app->RunUntilIdle();
    sdl::PositionIndicatorWidget* indicator = list->ShownPositionIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->text, "3 of 9");
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());  // resting: no frames
    app->AdvanceTime(indicator->restMs - sdl::MotionSettings.pageMs);
    app->RunUntilIdle();
    EXPECT_NE(list->ShownPositionIndicator(), nullptr);
    EXPECT_TRUE(sdl::AnimationClock::Instance().Running());  // fading
    app->AdvanceTime(indicator->fadeMs);
    app->RunUntilIdle();
    EXPECT_EQ(list->ShownPositionIndicator(), nullptr);
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
}

// 2,000 titles: 50 under "#", 77 under A, then B to Z.
std::string LongListTitle(std::size_t index)
{
    char number[8];
    std::snprintf(number, sizeof number, "%04zu", index);
    if (index < 50) {
        return std::string(number) + " Nights";
    }
    if (index < 127) {
        return std::string("Apple ") + number;
    }
    static const char* const kWords[] = {"Banana", "Cherry", "Damson", "Elder", "Fig",     "Grape",  "Hazel", "Ice",
                                         "Jujube", "Kiwi",   "Lemon",  "Mango", "Nut",     "Olive",  "Pear",  "Quince",
                                         "Rowan",  "Sloe",   "Tea",    "Ugli",  "Vanilla", "Walnut", "Yam",   "Zest"};
    return std::string(kWords[(index - 127) * 24 / (2000 - 127)]) + " " + number;
}

// docs/controllers.md's picture: a long list after two NextLetter jumps, the indicator at its
// top right, the strip open along its bottom with B chosen.
TEST_P(FastTravelPad, StripAndIndicatorGolden)
{
    app.reset();
    Settings.windowWidth = 480;
    Settings.windowHeight = 300;
    app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{GetParam(), "fast travel"});
    auto& screen = app->Root().Add<sdl::ScreenStack>().Push<sdl::ScreenWidget>();
    auto& shelf = screen.Add<sdl::ListWidget>();
    shelf.SetPosition(sdl::Point{10, 10});
    shelf.SetSize(sdl::Size{460, 280});
    shelf.itemSize = sdl::Size{460, 36};
    shelf.SetDataSource(2000, [](std::int32_t index) {
        auto item = std::make_unique<sdl::ButtonWidget>(LongListTitle(static_cast<std::size_t>(index)));
        return std::unique_ptr<sdl::Widget>(std::move(item));
    });
    shelf.SetSortedByTitle(LongListTitle);
    sdl::MoveFocus(app->Root(), *sdl::FocusEntryOf(shelf));
    app->SendAction(sdl::Action::NextLetter);
    app->SendAction(sdl::Action::NextLetter);
    app->RunUntilIdle();
    ASSERT_EQ(shelf.CurrentIndex(), 127);
    ASSERT_NE(shelf.ShownPositionIndicator(), nullptr);
    EXPECT_EQ(shelf.ShownPositionIndicator()->text, "128 of 2,000");
    ASSERT_TRUE(shelf.OpenLetterStrip());
    app->RunUntilIdle();
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(*app, std::string(PADUI_GOLDEN_DIR) + "/fast-travel.png"));
}

INSTANTIATE_TEST_SUITE_P(Backends, FastTravelPad, ::testing::Values("SDLGPU", "SDL2"), padui_test::BackendName{});

}  // namespace
