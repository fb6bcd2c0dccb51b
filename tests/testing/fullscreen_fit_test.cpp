// SPDX-License-Identifier: Zlib
// Full screen at the display's own size, on the dummy video driver (whose desktop mode is
// 1024 x 768): the window takes the desktop's mode, the settings and the screens take the size
// the window really has, a TV theme's scale follows it (and follows a later size change), with
// what the program set on the theme kept; a particular mode is asked for through
// Settings.fullscreenWidth and fullscreenHeight.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "render/sdl2/window_capture.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/label_widget.h"
#include "widgets/screen_stack.h"

namespace {

using sdl::testing::HeadlessApp;
using sdl::testing::HeadlessOptions;

constexpr sdl::Size kDesktop{1024.0f, 768.0f};  // the dummy driver's one mode

SDL_DisplayMode DummyDesktop()
{
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    return mode;
}

class FullscreenFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        Settings.windowWidth = 1920;
        Settings.windowHeight = 1080;
        Settings.fullscreen = true;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, 1.0f);
        Settings.theme.focusOutlineWidth = 9;  // the program's own ring
    }
    padui_test::CapturedStdout log;
};

TEST_P(FullscreenFit, TheScreensAndTheTvScaleTakeTheDesktopsSize)
{
    HeadlessApp app(HeadlessOptions{GetParam(), "fit", false, true});
    const SDL_DisplayMode desktop = DummyDesktop();
    ASSERT_EQ(desktop.w, static_cast<int>(kDesktop.w)) << "the dummy driver's desktop";
    EXPECT_NE(log.Text().find("size(1920, 1080), title=fit, fullscreen=yes"), std::string::npos)
        << "the renderer is asked for the configured size, as ever";
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdl::ProgramWindow(), &width, &height);
    EXPECT_EQ(width, desktop.w);
    EXPECT_EQ(height, desktop.h);
    EXPECT_EQ(Settings.windowWidth, desktop.w);
    EXPECT_EQ(Settings.windowHeight, desktop.h);
    EXPECT_EQ(app.Root().size.w, kDesktop.w);
    EXPECT_EQ(app.Root().size.h, kDesktop.h);

    const float scale = sdl::LayoutScale(kDesktop);
    const Theme expected = sdl::TvTheme(sdl::TvVariant::Dark, scale);
    EXPECT_EQ(Settings.theme.layoutScale, scale);
    EXPECT_EQ(Settings.theme.defaultFont.height, expected.defaultFont.height);
    EXPECT_EQ(Settings.theme.titleFont.height, expected.titleFont.height);
    EXPECT_EQ(Settings.theme.gridUnit, expected.gridUnit);
    EXPECT_EQ(Settings.theme.focusOutlineWidth, 9) << "what the program set stays";

    // Screens made now are at the window's size; a label made before follows a size change.
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    auto& label = stack.Push<sdl::ScreenWidget>().Add<sdl::LabelWidget>();
    label.SetText("Library");
    stack.Top()->Layout();
    app.RunUntilIdle();
    EXPECT_EQ(stack.size.w, kDesktop.w);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 1920;
    resized.window.data2 = 1080;
    SDL_PushEvent(&resized);
    app.RunUntilIdle();
    EXPECT_EQ(Settings.theme.layoutScale, 1.0f);
    EXPECT_EQ(label.textStyle.font.height, sdl::TvTheme(sdl::TvVariant::Dark, 1.0f).defaultFont.height);
    EXPECT_EQ(stack.Top()->size.w, 1920.0f);
}

// With fullscreenAtDisplaySize the window is made at the display's size, the settings, the
// screens and the TV theme's scale following before it is.
TEST_P(FullscreenFit, WithTheOptionTheWindowIsMadeAtTheDisplaysSize)
{
    Settings.fullscreenAtDisplaySize = true;
    HeadlessApp app(HeadlessOptions{GetParam(), "fit", false, true});
    EXPECT_NE(log.Text().find("size(1024, 768), title=fit, fullscreen=yes"), std::string::npos) << log.Text();
    EXPECT_EQ(Settings.windowWidth, static_cast<int>(kDesktop.w));
    EXPECT_EQ(app.Root().size.h, kDesktop.h);
    EXPECT_EQ(Settings.theme.layoutScale, sdl::LayoutScale(kDesktop));
    EXPECT_EQ(Settings.theme.focusOutlineWidth, 9);
}

INSTANTIATE_TEST_SUITE_P(Backends, FullscreenFit, ::testing::Values("SDL2", "SDLGPU"));

// A window (not full screen) keeps the configured size and the theme its scale.
TEST(FullscreenFitWindowed, NothingChanges)
{
    padui_test::CapturedStdout quiet;
    Settings.windowWidth = 1280;
    Settings.windowHeight = 720;
    Settings.theme = sdl::TvTheme(sdl::TvVariant::Light, 0.5f);  // not the window's scale
    HeadlessApp app(HeadlessOptions{"SDL2", "windowed", false, true});
    EXPECT_EQ(Settings.windowWidth, 1280);
    EXPECT_EQ(app.Root().size.w, 1280.0f);
    EXPECT_EQ(Settings.theme.layoutScale, 0.5f) << "the theme is the program's until the window changes";
}

// A particular mode asked for: the display's nearest mode, full screen at it (not the
// desktop's borderless window); one it cannot give keeps the desktop's, said in one line.
TEST(FullscreenFitMode, TheNearestModeOrTheDesktopsWithALine)
{
    const struct {
        const char* name;
        int width;
        int height;
        bool exclusive;  // SDL_WINDOW_FULLSCREEN without the desktop bit
        bool logged;
    } rows[] = {
        {"the desktop's (0 x 0)", 0, 0, false, false},
        {"its own mode", 1024, 768, true, false},
        {"a smaller one: the nearest", 640, 480, true, false},
        {"larger than any", 4096, 2160, false, true},
    };
    for (const auto& row : rows) {
        padui_test::CapturedStdout log;
        Settings.fullscreen = true;
        Settings.fullscreenWidth = row.width;
        Settings.fullscreenHeight = row.height;
        HeadlessApp app(HeadlessOptions{"SDL2", "mode", false, true});
        const Uint32 flags = SDL_GetWindowFlags(sdl::ProgramWindow());
        const bool exclusive = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN;
        EXPECT_EQ(exclusive, row.exclusive) << row.name;
        EXPECT_NE(flags & SDL_WINDOW_FULLSCREEN, 0u) << row.name;
        EXPECT_EQ(Settings.windowWidth, static_cast<int>(kDesktop.w)) << row.name;
        EXPECT_EQ(log.Text().find("Full screen: the display has no mode near") != std::string::npos, row.logged)
            << row.name << log.Text();
    }
}

}  // namespace
