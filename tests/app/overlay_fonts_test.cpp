// SPDX-License-Identifier: Zlib
// A program that uses SDL_ttf itself and a pause menu through the overlay: the fonts the
// menu's widgets opened go with the overlay, whoever started SDL_ttf, so the program's own
// TTF_Quit (in the documented order, after the overlay) is the last word on SDL_ttf.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/overlay.h"
#include "app/settings.h"
#include "resources/file_search.h"
#include "resources/font_cache.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/label_widget.h"
#include "widgets/screen_widget.h"

namespace {

// Out of order (TTF_Quit before the overlay), SDL_ttf's records of the fonts still open can
// no longer be freed by anyone: that row proves the exit does not crash, not that nothing
// leaks, so its child process (started again from this program's environment) is told not to
// look for leaks. A build without the leak checker ignores the option.
class LeakCheckOffInChildren {
public:
    LeakCheckOffInChildren()
    {
        const char* options = std::getenv("ASAN_OPTIONS");
        hadOptions = options != nullptr;
        saved = hadOptions ? options : "";
        setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    }
    ~LeakCheckOffInChildren()
    {
        if (hadOptions) {
            setenv("ASAN_OPTIONS", saved.c_str(), 1);
        } else {
            unsetenv("ASAN_OPTIONS");
        }
    }
    LeakCheckOffInChildren(const LeakCheckOffInChildren&) = delete;
    LeakCheckOffInChildren& operator=(const LeakCheckOffInChildren&) = delete;
    LeakCheckOffInChildren(LeakCheckOffInChildren&&) = delete;
    LeakCheckOffInChildren& operator=(LeakCheckOffInChildren&&) = delete;

private:
    bool hadOptions = false;
    std::string saved;
};

// The program: SDL and SDL_ttf started by itself, a window, a renderer, and a menu of one
// label drawn once. Returns the label's font as the menu left it in the cache.
struct Program {
    Program()
        : started((SDL_Init(SDL_INIT_VIDEO) == 0) && (TTF_Init() == 0)),
          window(SDL_CreateWindow("game", 0, 0, 160, 120, SDL_WINDOW_HIDDEN)),
          renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE))
    {
        FontSearchPaths.push_back(padui_test::FontDir());
    }
    ~Program()
    {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
        ResetSearchPaths(FontSearchPaths);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    Program(Program&&) = delete;
    Program& operator=(Program&&) = delete;

    void ShowMenu()
    {
        overlay = std::make_unique<sdl::Overlay>(window, renderer, sdl::OverlaySound::Off);
        auto& screen = overlay->Root().Add<sdl::ScreenWidget>();
        auto& label = screen.Add<sdl::LabelWidget>();
        label.SetSize(sdl::Size{150, 40});
        label.SetText("Resume game");
        overlay->SetActive(true);
        overlay->Draw();
    }

    bool started = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::Overlay> overlay;
};

TEST(OverlayFonts, TheOverlayLetsGoOfItsFontsWhenTheProgramStartedSdlTtf)
{
    Program program;
    ASSERT_TRUE(program.started) << SDL_GetError();
    {
        padui_test::CapturedStdout quiet;
        program.ShowMenu();
    }
    ASSERT_NE(fontCache.FindFont(Settings.theme.defaultFont), nullptr);
    program.overlay.reset();
    EXPECT_EQ(fontCache.FindFont(Settings.theme.defaultFont), nullptr);
    EXPECT_NE(TTF_WasInit(), 0) << "the program's SDL_ttf is the program's to stop";
}

// The whole program, to its exit: nothing closes a font after the program's TTF_Quit, in the
// documented order (the overlay first) or not.
TEST(OverlayFontsDeathTest, ProgramThatQuitsSdlTtfItselfExitsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool overlayFirst : {true, false}) {
        std::unique_ptr<LeakCheckOffInChildren> leakCheckOff;
        if (!overlayFirst) {
            leakCheckOff = std::make_unique<LeakCheckOffInChildren>();
        }
        EXPECT_EXIT(
            {
                padui_test::RedirectStdoutToStderr();
                {
                    Program program;
                    program.ShowMenu();
                    if (!overlayFirst) {
                        TTF_Quit();
                    }
                    program.overlay.reset();
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << (overlayFirst ? "overlay, then TTF_Quit" : "TTF_Quit, then the overlay");
    }
}

}  // namespace
