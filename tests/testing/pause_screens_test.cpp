// SPDX-License-Identifier: Zlib
// The pause-menu example's screens, headless on either back end as docs/embedding.md shows:
// the options dialog opens over the pause menu and changes the game's options, Back returns,
// Back at the root and Resume resume, and the game below shows through the backdrop.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "examples/pause-menu/pause_screens.h"
#include "feedback/audio_settings.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/focus.h"
#include "widgets/label_widget.h"

namespace {

// Stands for the game's frame below the menu: one colour over the whole window.
class GameFrame : public sdl::Widget {
public:
    void Draw(sdl::IRenderer& renderer) override { renderer.FillRect(sdl::Rect{0, 0, size.w, size.h}, 0x00C000); }
};

class PauseScreens : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        app = std::make_unique<sdl::testing::HeadlessApp>(sdl::testing::HeadlessOptions{GetParam(), "game"});
        app->Root().Add<GameFrame>().SetSize(sdl::Size{800, 600});
        stack = &app->Root().Add<sdl::ScreenStack>();
        pausemenu::ShowPauseMenu(*stack, options, [this] { ++resumed; });
        app->RunUntilIdle();
    }
    void TearDown() override { app.reset(); }

    std::string Focused() const
    {
        const auto* label = dynamic_cast<const sdl::LabelWidget*>(sdl::FocusedLeaf(*stack));
        return label != nullptr ? label->text : "";
    }

    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
    std::unique_ptr<sdl::testing::HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
    pausemenu::GameOptions options;
    int resumed = 0;
};

TEST_P(PauseScreens, OptionsChangeTheGameAndBackReturns)
{
    EXPECT_EQ(Focused(), "Resume");
    app->SendKey(SDLK_DOWN);
    app->SendKey(SDLK_RETURN);
    app->SendKey(SDLK_RIGHT);  // Paddle: Fast
    app->SendKey(SDLK_DOWN);
    app->SendKey(SDLK_DOWN);
    app->SendKey(SDLK_LEFT);  // Sound: Off
    app->RunUntilIdle();
    EXPECT_EQ(stack->Depth(), 2);
    EXPECT_EQ(options.paddleSpeed, 2);
    EXPECT_EQ(options.sound, 0);
    EXPECT_TRUE(sdl::AudioSettings.muted);
    app->SendKey(SDLK_ESCAPE);
    app->RunUntilIdle();
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_EQ(Focused(), "Options");
    EXPECT_EQ(resumed, 0);
}

TEST_P(PauseScreens, ResumeAndBackAtTheRootResume)
{
    app->SendKey(SDLK_RETURN);
    app->SendKey(SDLK_ESCAPE);
    app->RunUntilIdle();
    EXPECT_EQ(resumed, 2);
    pausemenu::ShowPauseMenu(*stack, options, [this] { ++resumed; });  // the next pause starts afresh
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_EQ(Focused(), "Resume");
}

// The game shows darkened by half around the pause menu's panel; the panel is opaque.
TEST_P(PauseScreens, TheGameShowsThroughTheBackdrop)
{
    const sdl::SurfaceHandle screen = app->Capture();
    ASSERT_TRUE(screen);
    const auto pixel = [&screen](int x, int y) {
        return static_cast<const std::uint32_t*>(screen->pixels)[y * screen->pitch / 4 + x] & 0xFFFFFF;
    };
    EXPECT_TRUE(padui_test::Near(pixel(10, 10), 0x006000, 2)) << std::hex << pixel(10, 10);
    EXPECT_EQ(pixel(255, 200), 0x202020u);  // inside the panel's padding (300 x 224, centred)
}

INSTANTIATE_TEST_SUITE_P(Backends, PauseScreens, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
