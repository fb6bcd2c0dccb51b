// SPDX-License-Identifier: Zlib
// The menu example's own tests, written with padui::testing as a program's tests would be:
// headless on either back end, driven by keys, actions and a virtual controller, its screens
// compared with golden pictures (tests/goldens; PADUI_UPDATE_GOLDENS=1 writes them again).

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "events/event_manager.h"
#include "examples/menu/menu_screens.h"
#include "render/itexture.h"
#include "resources/draw.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "testing/golden.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"

namespace {

using sdl::testing::HeadlessApp;
using sdl::testing::ScreenMatchesGolden;

// One golden per screen for both back ends: they draw the same pixels.
std::string Golden(const std::string& name)
{
    return std::string(PADUI_GOLDEN_DIR) + "/menu-" + name + ".png";
}

class MenuScreens : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{GetParam(), "padui menu"});
        stack = &app->Root().Add<sdl::ScreenStack>();
        menu::StartMenu(*stack);
        app->RunUntilIdle();
    }
    void TearDown() override { app.reset(); }

    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
    std::unique_ptr<HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
};

TEST_P(MenuScreens, MainMenuThenDownThenTheLibrary)
{
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("main")));
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("moved")));
    app->SendKey(SDLK_DOWN);
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    ASSERT_EQ(stack->Depth(), 2);
    app->SendAction(sdl::Action::Right);
    app->SendAction(sdl::Action::Down);
    app->RunUntilIdle();
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("library")));
}

TEST_P(MenuScreens, AControllerMovesAndBackReturns)
{
    // A pad plugged in while the menu runs works with no configuration.
    app->PressButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    app->MoveStick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    app->MoveStick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    app->RunUntilIdle();
    auto* main = dynamic_cast<menu::MainScreen*>(stack->Top());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->entries->CurrentIndex(), 2);
    EXPECT_EQ(main->status->text, "Browse your 40 games");
    app->PressButton(SDL_CONTROLLER_BUTTON_A);  // Select: the library
    app->RunUntilIdle();
    EXPECT_EQ(stack->Depth(), 2);
    app->PressButton(SDL_CONTROLLER_BUTTON_B);  // Back
    app->RunUntilIdle();
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_TRUE(main->entries->ItemAt(2)->focused);
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("back")));
}

// Options: Left and Right choose a row's value, Up and Down move between the rows, and each
// row keeps its chosen value marked while the focus is elsewhere.
TEST_P(MenuScreens, OptionsChooseWithLeftAndRight)
{
    for (const std::int32_t key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}) {
        app->SendKey(key);
    }
    app->RunUntilIdle();
    auto* options = dynamic_cast<menu::OptionsScreen*>(stack->Top());
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->difficulty->focused);
    app->SendAction(sdl::Action::Right);
    app->SendAction(sdl::Action::Down);
    app->SendAction(sdl::Action::Left);
    app->RunUntilIdle();
    EXPECT_EQ(options->difficulty->SelectedIndex(), 2);
    EXPECT_FALSE(options->difficulty->focused);
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("options")));
    // The screen opened again shows what was chosen.
    app->SendAction(sdl::Action::Back);
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    options = dynamic_cast<menu::OptionsScreen*>(stack->Top());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->difficulty->SelectedIndex(), 2);
}

// 25 covers show at once, more than the image cache keeps: moving opens no file.
TEST_P(MenuScreens, MovingInTheLibraryOpensNoFile)
{
    for (const std::int32_t key : {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}) {
        app->SendKey(key);
    }
    app->RunUntilIdle();
    ASSERT_EQ(stack->Depth(), 2);
    const std::int64_t opened = Draw::FilesOpened();
    for (const sdl::Action move : {sdl::Action::Right, sdl::Action::Down, sdl::Action::Left, sdl::Action::Up}) {
        app->SendAction(move);
        app->RunUntilIdle();
        EXPECT_EQ(Draw::FilesOpened(), opened) << static_cast<int>(move);
    }
}

int CountQuits(void* quits, SDL_Event* event)
{
    if (event->type == SDL_QUIT) {
        ++*static_cast<int*>(quits);
    }
    return 1;
}

// The last entry asks the loop to end, as closing the window does.
TEST_P(MenuScreens, TheQuitEntryEndsTheProgram)
{
    int quits = 0;
    SDL_AddEventWatch(CountQuits, &quits);
    for (int i = 0; i < 5; ++i) {
        app->SendKey(SDLK_DOWN);
    }
    app->RunUntilIdle();
    EXPECT_EQ(quits, 0);
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_EQ(quits, 1);
    SDL_DelEventWatch(CountQuits, &quits);
}

// Every texture the toolkit holds, spoiled as a lost device leaves them (drawn black here).
int SpoilTextures(sdl::Widget& widget)
{
    int spoiled = 0;
    for (const sdl::CachedTexture& entry : widget.cachedTextures) {
        entry.texture->SetColor(0xFF000000);
        ++spoiled;
    }
    if (auto* container = dynamic_cast<sdl::Container*>(&widget)) {
        for (sdl::Widget* child : container->children) {
            spoiled += SpoilTextures(*child);
        }
    }
    return spoiled;
}

void Push(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

// A reset of the renderer's targets or device loses every texture: the toolkit makes them all
// again and draws the next frame at once, and the picture is whole again to the pixel.
TEST_P(MenuScreens, ARenderResetBringsTheWholePictureBack)
{
    const sdl::testing::GoldenOptions exact{0, 0};
    for (const Uint32 reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        const sdl::SurfaceHandle before = app->Capture();
        ASSERT_GT(SpoilTextures(app->Root()), 5);
        for (const auto& cached : ImageTextureCache.textures) {
            cached.second->SetColor(0xFF000000);
        }
        Push(sdl::RedrawEvent);
        app->RunUntilIdle();
        const sdl::SurfaceHandle spoiled = app->Capture();
        ASSERT_FALSE(sdl::testing::CompareImages(*spoiled, *before, exact).matched) << "the spoiling does not show";

        Push(reset);
        app->RunUntilIdle();
        const sdl::SurfaceHandle after = app->Capture();
        const auto result = sdl::testing::CompareImages(*after, *before, exact);
        EXPECT_TRUE(result.matched) << (reset == SDL_RENDER_TARGETS_RESET ? "targets" : "device")
                                    << " reset: " << result.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, MenuScreens, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
