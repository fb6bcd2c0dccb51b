// SPDX-License-Identifier: Zlib
// Setting up an unknown pad on the mapping screen, headless, with a virtual pad whose ids no
// mapping knows: each element asked for in turn is answered by a button, a hat direction or
// an axis of that pad, skipped by the countdown on a test clock or by Back; the line handed
// back, added as a mapping, makes the pad a game controller that gives the right actions.
// Back twice cancels; another pad's presses are not taken for the one being set up.

#include "widgets/pad_mapping_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/controller_mappings.h"
#include "motion/animation_clock.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/label_widget.h"
#include "widgets/screen_stack.h"

namespace {

using sdl::Action;
using std::chrono::milliseconds;

// The screen under the mapping screen: what reaches it once the mapping screen has gone.
class RecordingScreen : public sdl::ScreenWidget {
public:
    bool OnAction(Action action) override
    {
        received.push_back(action);
        return true;
    }
    std::vector<Action> received;
};

class PadMappingScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        app = std::make_unique<sdl::testing::HeadlessApp>();
        const auto start = sdl::LoopClock::now();
        sdl::AnimationClock::Instance().SetTimeSource([this, start] { return start + milliseconds(clock); });
        stack = &app->Root().Add<sdl::ScreenStack>();
        below = &stack->Push<RecordingScreen>();

        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.naxes = 6;
        desc.nbuttons = 12;
        desc.nhats = 1;
        desc.vendor_id = 0x1234;  // no mapping knows these
        desc.product_id = 0x5678;
        desc.name = "Odd pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        app->RunUntilIdle();
    }
    void TearDown() override
    {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        SDL_JoystickClose(pad);
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                SDL_JoystickDetachVirtual(index);
            }
        }
        app.reset();
        sdl::AnimationClock::Instance().SetTimeSource({});
    }

    void Button(int button)
    {
        SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
        Update();
        SDL_JoystickSetVirtualButton(pad, button, SDL_RELEASED);
        Update();
    }
    void Hat(Uint8 value)
    {
        SDL_JoystickSetVirtualHat(pad, 0, value);
        Update();
    }
    void Axis(int axis, Sint16 value, Sint16 back)
    {
        SDL_JoystickSetVirtualAxis(pad, axis, value);
        Update();
        SDL_JoystickSetVirtualAxis(pad, axis, back);
        Update();
    }
    void Update()
    {
        SDL_JoystickUpdate();
        app->RunUntilIdle();
    }
    void Wait(std::int64_t ms)
    {
        clock += ms;
        app->RunUntilIdle();
    }

    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
    std::unique_ptr<sdl::testing::HeadlessApp> app;
    std::int64_t clock = 0;
    sdl::ScreenStack* stack = nullptr;
    RecordingScreen* below = nullptr;
    SDL_Joystick* pad = nullptr;
};

TEST_F(PadMappingScreenTest, EachElementIsAskedInTurnAndTheLineHandedBackMakesThePadWork)
{
    auto& screen = stack->Push<sdl::PadMappingScreen>();  // the first unknown pad that answers
    std::string handedBack;
    bool done = false;
    screen.onDone = [&](const std::string& line) {
        handedBack = line;
        done = true;
    };
    app->RunUntilIdle();
    EXPECT_EQ(screen.Prompt().text, "Press: Bottom face button (A) (1 of 21)");
    EXPECT_EQ(screen.Countdown().text, "Skipped in 5 s");
    Wait(1500);
    EXPECT_EQ(screen.Countdown().text, "Skipped in 4 s");
    app->PressButton(SDL_CONTROLLER_BUTTON_A);  // a pad that works already is not the one set up
    app->RunUntilIdle();
    EXPECT_EQ(screen.Prompt().text, "Press: Bottom face button (A) (1 of 21)");

    Button(0);  // a
    EXPECT_EQ(screen.Prompt().text, "Press: Right face button (B) (2 of 21)");
    EXPECT_EQ(screen.Countdown().text, "Skipped in 5 s");  // each question has its own time
    Button(1);                                             // b
    Button(2);                                             // x
    app->PressButton(SDL_CONTROLLER_BUTTON_B);             // y skipped by Back, from the other pad
    app->RunUntilIdle();
    EXPECT_EQ(screen.Prompt().text, "Press: D-pad up (5 of 21)");
    Hat(SDL_HAT_UP);
    Hat(SDL_HAT_DOWN);
    Hat(SDL_HAT_LEFT);
    Hat(SDL_HAT_RIGHT);
    Hat(SDL_HAT_CENTERED);
    Button(0);  // already the bottom face button: not taken for the left shoulder
    EXPECT_EQ(screen.Prompt().text, "Press: Left shoulder button (9 of 21)");
    Button(4);
    Button(5);
    Axis(4, 32767, 0);  // left trigger (a virtual pad's axes all rest in the middle)
    Axis(5, 32767, 0);  // right trigger
    Button(6);          // a button does not answer a stick's axis
    EXPECT_EQ(screen.Prompt().text, "Press: Left stick: push left (13 of 21)");
    Axis(0, -32768, 0);  // left stick left
    Axis(1, 32767, 0);   // left stick up, on a pad whose y axis grows upwards
    Wait(4999);
    EXPECT_EQ(screen.Prompt().text, "Press: Right stick: push left (15 of 21)");
    Wait(1);  // right stick x skipped by the countdown
    EXPECT_EQ(screen.Prompt().text, "Press: Right stick: push up (16 of 21)");
    Axis(3, -32768, 0);
    Button(6);
    Button(7);
    Button(8);
    Button(9);
    EXPECT_FALSE(done);
    Wait(5000);  // guide skipped: the last question
    ASSERT_TRUE(done);
    EXPECT_EQ(stack->Top(), below);

    char guid[33];
    SDL_JoystickGUID id = SDL_JoystickGetGUID(pad);
    id.data[2] = id.data[3] = 0;
    SDL_JoystickGetGUIDString(id, guid, sizeof guid);
    EXPECT_EQ(handedBack, std::string(guid) +
                              ",Odd pad,a:b0,b:b1,x:b2,dpup:h0.1,dpdown:h0.4,dpleft:h0.8,dpright:h0.2,"
                              "leftshoulder:b4,rightshoulder:b5,lefttrigger:+a4,righttrigger:+a5,leftx:a0,lefty:a1~,"
                              "righty:a3,leftstick:b6,rightstick:b7,back:b8,start:b9,platform:" +
                              SDL_GetPlatform() + ",");
    EXPECT_TRUE(below->received.empty());  // nothing pressed while asking reached the screen below

    // Fed back: the pad is a game controller now, and its buttons and d-pad give actions.
    EXPECT_EQ(sdl::ControllerMappings::AddFromText(handedBack, "the screen"), 1);
    app->RunUntilIdle();
    Button(0);
    Button(1);
    Hat(SDL_HAT_DOWN);
    Hat(SDL_HAT_CENTERED);
    Axis(0, 32767, 0);  // the left stick right
    Button(5);          // right shoulder
    EXPECT_EQ(below->received,
              (std::vector<Action>{Action::Select, Action::Back, Action::Down, Action::Right, Action::PageDown}));
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(pad));
    ASSERT_NE(controller, nullptr);
    SDL_JoystickSetVirtualAxis(pad, 1, 20000);
    SDL_JoystickSetVirtualAxis(pad, 4, 32767);
    Update();
    EXPECT_LT(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY), -19000);  // inverted: up
    EXPECT_EQ(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT), 32767);
    SDL_JoystickSetVirtualAxis(pad, 1, 0);
    SDL_JoystickSetVirtualAxis(pad, 4, 0);
    Update();
}

TEST_F(PadMappingScreenTest, BackTwiceCancelsAndTheCountdownDrawsOnlyOnItsSeconds)
{
    auto& screen = stack->Push<sdl::PadMappingScreen>(SDL_JoystickInstanceID(pad));
    bool cancelled = false;
    bool done = false;
    screen.onCancel = [&] { cancelled = true; };
    screen.onDone = [&](const std::string&) { done = true; };
    app->RunUntilIdle();
    // Frames drawn while the screen waits: only those that show a new second of the countdown.
    struct FrameCounter : sdl::ILoopService {
        void Observe(const SDL_Event& event) override { frames += event.type == sdl::RedrawEvent ? 1 : 0; }
        int frames = 0;
    } counter;
    sdl::AddLoopService(counter);
    const auto now = sdl::LoopClock::now();
    EXPECT_EQ(screen.NextServiceTime(now) - now, std::chrono::seconds(1));  // 5 s shown until 4 s are left
    Wait(999);
    EXPECT_EQ(screen.NextServiceTime(now) - now, milliseconds(1));
    EXPECT_EQ(counter.frames, 0);
    Wait(1);
    EXPECT_EQ(screen.Countdown().text, "Skipped in 4 s");
    EXPECT_EQ(counter.frames, 1);
    Wait(500);
    EXPECT_EQ(counter.frames, 1);
    sdl::RemoveLoopService(counter);
    Wait(2500);
    EXPECT_EQ(screen.Countdown().text, "Skipped in 1 s");
    EXPECT_EQ(screen.NextServiceTime(now) - now, std::chrono::seconds(1));  // then the deadline itself

    Button(0);
    app->SendAction(Action::Back);
    app->RunUntilIdle();
    EXPECT_EQ(screen.Recorder().Position(), 2u);
    app->SendAction(Action::Back);
    app->RunUntilIdle();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(done);
    EXPECT_EQ(stack->Top(), below);
    EXPECT_TRUE(below->received.empty());
    EXPECT_EQ(sdl::InputCapture(), nullptr);
}

}  // namespace
