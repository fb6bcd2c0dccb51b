// SPDX-License-Identifier: Zlib
// Rebinding the keyboard on its screen, headless: a key for each action in turn, a key that
// answered once answers nothing else, Escape skips, the countdown on a test clock skips, and
// the table handed back, once set, drives the screens; the last key's release reaches nothing.

#include "widgets/key_binding_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "motion/animation_clock.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/label_widget.h"
#include "widgets/screen_stack.h"

namespace {

using sdl::Action;

class RecordingScreen : public sdl::ScreenWidget {
public:
    bool OnAction(Action action) override
    {
        received.push_back(action);
        return true;
    }
    std::vector<Action> received;
};

TEST(KeyBindingScreen, AsksForAKeyPerActionAndHandsBackTheTable)
{
    FontSearchPaths.push_back(padui_test::FontDir());
    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
    sdl::testing::HeadlessApp app;
    std::int64_t clock = 0;
    const auto start = sdl::LoopClock::now();
    sdl::AnimationClock::Instance().SetTimeSource([&clock, start] { return start + std::chrono::milliseconds(clock); });
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    auto& below = stack.Push<RecordingScreen>();
    auto& screen = stack.Push<sdl::KeyBindingScreen>(
        std::vector<Action>{Action::Up, Action::Down, Action::Select, Action::Back, Action::Menu});
    sdl::KeyBindings handedBack;
    bool done = false;
    screen.onDone = [&](const sdl::KeyBindings& bindings) {
        handedBack = bindings;
        done = true;
    };
    app.RunUntilIdle();
    EXPECT_EQ(screen.Prompt().text, "Press: a key for Up (1 of 5)");
    app.SendKey(SDLK_w);
    app.SendKey(SDLK_w);  // answered Up already
    app.RunUntilIdle();
    EXPECT_EQ(screen.Prompt().text, "Press: a key for Down (2 of 5)");
    app.SendKey(SDLK_s);
    app.SendKey(SDLK_ESCAPE);  // skips Select
    app.RunUntilIdle();
    EXPECT_EQ(screen.Prompt().text, "Press: a key for Back (4 of 5)");
    app.SendKey(SDLK_RETURN);
    app.RunUntilIdle();
    EXPECT_EQ(screen.Prompt().text, "Press: a key for Menu (5 of 5)");
    clock += 5000;  // Menu gets no key
    app.RunUntilIdle();
    ASSERT_TRUE(done);
    EXPECT_EQ(stack.Top(), &below);
    EXPECT_TRUE(below.received.empty());
    sdl::KeyBindings expected;
    expected.Set(SDLK_w, Action::Up);
    expected.Set(SDLK_s, Action::Down);
    expected.Set(SDLK_RETURN, Action::Back);
    EXPECT_EQ(handedBack, expected);

    sdl::KeyRebindings = handedBack;
    app.SendKey(SDLK_w);
    app.SendKey(SDLK_RETURN);
    app.SendKey(SDLK_DOWN);  // not rebound: as the key map says
    app.RunUntilIdle();
    EXPECT_EQ(below.received, (std::vector<Action>{Action::Up, Action::Back, Action::Down}));
    sdl::KeyRebindings.Clear();
    sdl::AnimationClock::Instance().SetTimeSource({});
}

}  // namespace
