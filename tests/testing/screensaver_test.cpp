// SPDX-License-Identifier: Zlib
// The screensaver on the test's clock, on both back ends: nothing wakes the loop or draws
// before the idle deadline, the screen dims at it, the input that wakes it acts on nothing
// (keys and a virtual pad), input before the deadline moves it on, and the picture show draws
// frames only while it cross-fades.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/event_manager.h"
#include "events/input_capture.h"
#include "events/loop_services.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"
#include "widgets/screensaver.h"

namespace {

using sdl::Screensaver;
using sdl::testing::HeadlessApp;
using sdl::testing::HeadlessOptions;

constexpr std::int32_t kIdleMs = 60000;

// Counts the frames the loop draws (each RedrawEvent it takes is one).
class FrameCounter : public sdl::ILoopService {
public:
    FrameCounter() { sdl::AddLoopService(*this); }
    ~FrameCounter() override { sdl::RemoveLoopService(*this); }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;
    void Observe(const SDL_Event& event) override
    {
        if (event.type == sdl::RedrawEvent) {
            ++frames;
        }
    }
    int frames = 0;
};

std::uint32_t PixelAt(SDL_Surface& surface, int x, int y)
{
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
}

int Brightness(std::uint32_t argb)
{
    return static_cast<int>(((argb >> 16) & 0xff) + ((argb >> 8) & 0xff) + (argb & 0xff));
}

class ScreensaverTest : public ::testing::TestWithParam<const char*> {
protected:
    ScreensaverTest() : app(std::make_unique<HeadlessApp>(HeadlessOptions{GetParam(), "saver", true}))
    {
        auto& stack = app->Root().Add<sdl::ScreenStack>();
        auto& screen = stack.Push<sdl::ScreenWidget>();
        for (int i = 0; i < 2; ++i) {
            auto& button = screen.Add<sdl::ButtonWidget>(i == 0 ? "Play" : "Quit", [this, i] { ++presses[i]; });
            button.SetPosition(sdl::Point{40.0f, 40.0f + 80.0f * static_cast<float>(i)});
            button.SetSize(sdl::Size{200.0f, 60.0f});
            buttons.push_back(&button);
        }
        screen.FocusFirst();
        app->ControllerId();  // plugged in before: the axes it reports on arrival are no input
        saver = &app->Root().Add<Screensaver>();
        saver->idleMs = kIdleMs;
        app->RunUntilIdle();
        counter = std::make_unique<FrameCounter>();
    }

    void Wait(std::int64_t milliseconds)
    {
        app->AdvanceTime(milliseconds);
        app->RunUntilIdle();
    }

    // Inside the focused button's fill, left of its label.
    int Brightness() const
    {
        const sdl::SurfaceHandle picture = app->Capture();
        const sdl::Rect box = buttons[0]->GetAbsoluteRect();
        return picture
                   ? ::Brightness(PixelAt(*picture, static_cast<int>(box.x) + 6, static_cast<int>(box.y + box.h / 2)))
                   : -1;
    }

    std::unique_ptr<HeadlessApp> app;
    std::vector<sdl::ButtonWidget*> buttons;
    int presses[2] = {0, 0};
    Screensaver* saver = nullptr;
    std::unique_ptr<FrameCounter> counter;
};

TEST_P(ScreensaverTest, WaitsWithOneWakeAtTheDeadlineThenDims)
{
    const int before = Brightness();
    Wait(kIdleMs - 1);
    EXPECT_FALSE(saver->Showing());
    EXPECT_EQ(counter->frames, 0) << "a frame before the deadline";
    // The loop's one time of its own is the deadline, 1 ms away on the test's clock.
    const auto now = sdl::LoopClock::now();
    EXPECT_EQ(saver->NextServiceTime(now), now + std::chrono::milliseconds(1));

    Wait(1);
    EXPECT_TRUE(saver->Showing());
    EXPECT_EQ(counter->frames, 1) << "the dimmed screen is one frame";
    EXPECT_LT(Brightness(), before / 2) << "the screen is dimmed";
    EXPECT_EQ(saver->NextServiceTime(sdl::LoopClock::now()), sdl::LoopClock::time_point::max());

    Wait(10 * kIdleMs);
    EXPECT_EQ(counter->frames, 1) << "a dimmed screen draws nothing more";
    EXPECT_EQ(saver->Starts(), 1u);
}

TEST_P(ScreensaverTest, InputBeforeTheDeadlineMovesItOn)
{
    Wait(kIdleMs - 100);
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_TRUE(buttons[1]->focused) << "input while awake acts";
    Wait(100);
    EXPECT_FALSE(saver->Showing());
    Wait(kIdleMs - 100);
    EXPECT_TRUE(saver->Showing());
}

// A screen asking for a key or a button holds the capture: the saver waits until it is done.
TEST_P(ScreensaverTest, DoesNotStartWhileAScreenAsksForInput)
{
    struct Asking : sdl::IInputCapture {
        bool OnCapturedInput(const SDL_Event& /*event*/) override { return true; }
    } asking;
    sdl::SetInputCapture(&asking);
    Wait(kIdleMs);
    EXPECT_FALSE(saver->Showing());
    EXPECT_EQ(sdl::InputCapture(), &asking);
    sdl::SetInputCapture(nullptr);
    Wait(kIdleMs);
    EXPECT_TRUE(saver->Showing()) << "the idle time counted again from then";
}

struct WakeCase {
    const char* name;
    bool pad;
    std::int32_t input;  ///< a keycode, or a game controller button
};

TEST_P(ScreensaverTest, TheInputThatWakesItActsOnNothing)
{
    const std::vector<WakeCase> cases{
        {"ReturnKey", false, SDLK_RETURN},
        {"DownKey", false, SDLK_DOWN},
        {"PadA", true, SDL_CONTROLLER_BUTTON_A},
        {"PadDown", true, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    };
    const int awake = Brightness();
    for (const WakeCase& c : cases) {
        Wait(kIdleMs);
        ASSERT_TRUE(saver->Showing()) << c.name;
        const auto press = [&] {
            if (c.pad) {
                app->PressButton(c.input);
            } else {
                app->SendKey(c.input);
            }
            app->RunUntilIdle();
        };
        press();
        EXPECT_FALSE(saver->Showing()) << c.name;
        EXPECT_EQ(Brightness(), awake) << c.name << ": awake again in the next frame";
        EXPECT_EQ(presses[0], 0) << c.name << ": the waking press selected";
        EXPECT_TRUE(buttons[0]->focused) << c.name << ": the waking press moved the focus";

        press();  // awake: the next press acts as usual
        const bool select = c.input == SDLK_RETURN || (c.pad && c.input == SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(presses[0], select ? 1 : 0) << c.name;
        EXPECT_EQ(buttons[1]->focused, !select) << c.name;
        presses[0] = 0;
        app->SendKey(SDLK_UP);
        app->RunUntilIdle();
        ASSERT_TRUE(buttons[0]->focused) << c.name;
    }
}

TEST_P(ScreensaverTest, PictureShowDrawsOnlyWhileItFades)
{
    const padui_test::TempDir dir;
    saver->mode = Screensaver::Mode::Pictures;
    saver->pictureMs = 10000;
    saver->fadeMs = 1000;
    padui_test::WriteSplitPng(dir.File("a.png"), 64, 36, 0xff0000, 0xffc000);
    padui_test::WriteSplitPng(dir.File("b.png"), 64, 36, 0x2040ff, 0x0000ff);
    saver->pictures = {dir.File("a.png"), dir.File("b.png"), dir.File("missing.png")};
    Wait(kIdleMs);
    ASSERT_TRUE(saver->Showing());
    EXPECT_EQ(saver->PictureIndex(), 0);
    for (int step = 0; step < 4; ++step) {
        Wait(250);  // the fade in, one frame per step of the clock
    }
    const int fading = counter->frames;
    EXPECT_GE(fading, 4);
    const sdl::SurfaceHandle shown = app->Capture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(PixelAt(*shown, shown->w / 4, shown->h / 2) & 0xffffff, 0xff0000u) << "the first picture, faded in";

    for (int step = 0; step < 8; ++step) {
        Wait(1000);  // the picture stays: nothing wakes, nothing is drawn
    }
    EXPECT_EQ(counter->frames, fading);
    EXPECT_EQ(saver->PictureIndex(), 0);

    Wait(1000);  // the next picture's time: one wake, and the cross-fade's frames
    EXPECT_EQ(saver->PictureIndex(), 1);
    const sdl::Point drift = saver->PictureDrift();
    EXPECT_TRUE(drift.x != 0.0f || drift.y != 0.0f) << "the next picture lands elsewhere";
    Wait(500);
    const sdl::SurfaceHandle half = app->Capture();
    ASSERT_TRUE(half);
    const std::uint32_t mixed = PixelAt(*half, half->w / 4, half->h / 2);
    EXPECT_GT((mixed >> 16) & 0xff, 0x40u) << "half way: some of the first";
    EXPECT_GT(mixed & 0xff, 0x40u) << "half way: some of the second";
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(*app, std::string(PADUI_GOLDEN_DIR) + "/screensaver-crossfade.png"));
    Wait(500);
    const int afterFade = counter->frames;
    EXPECT_GT(afterFade, fading + 1);
    Wait(5000);
    EXPECT_EQ(counter->frames, afterFade);

    Wait(4000);  // a picture that cannot be loaded: its turn is black, and the show goes on
    EXPECT_EQ(saver->PictureIndex(), 2);
    Wait(10000);
    EXPECT_EQ(saver->PictureIndex(), 0);

    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_FALSE(saver->Showing());
    EXPECT_EQ(presses[0], 0);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, ScreensaverTest, ::testing::Values("SDL2", "SDLGPU"));

}  // namespace
