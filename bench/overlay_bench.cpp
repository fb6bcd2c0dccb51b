// SPDX-License-Identifier: Zlib
// The pause menu drawn into a program's own renderer (Overlay::Draw between the program's
// clear and present) next to the same screens in a window the toolkit owns (the frame the
// event loop draws: Clear, PrepareFrame, Draw, Present), on SDL's software renderer with the
// dummy video driver, side by side in one run; and the same with a focus move before each
// frame, so that text is rendered again.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/overlay.h"
#include "app/settings.h"
#include "bench/bench_support.h"
#include "examples/pause-menu/pause_screens.h"
#include "widgets/application_widget.h"
#include "widgets/prepare_frame.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 450;

pausemenu::GameOptions options;

// One frame of a window the toolkit owns, as the event loop draws it. Out of line, as the
// next one, so that its instructions can be counted alone (bench/overlay_instructions.sh).
__attribute__((noinline)) void OwnedFrame(sdl::IRenderer& renderer, sdl::Widget& root)
{
    sdl::PrepareFrame(root);
    renderer.Clear();
    root.Draw(renderer);
    renderer.Present();
}

// One frame of the program's: its clear (its own picture would go here), the menu, its present.
__attribute__((noinline)) void OverlayFrame(SDL_Renderer* renderer, sdl::Overlay& overlay)
{
    SDL_RenderClear(renderer);
    overlay.Draw();
    SDL_RenderPresent(renderer);
}

// Down and Up in turn: the focus look of two buttons is rendered again each time.
sdl::Action Move(long step)
{
    return step % 2 == 0 ? sdl::Action::Down : sdl::Action::Up;
}

void Owned(benchmark::State& state, const char* backend, bool moving)
{
    Settings.windowWidth = kWidth;
    Settings.windowHeight = kHeight;
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer(backend, kWidth, kHeight);
    {
        sdl::ApplicationWidget root;
        root.Initialize();
        auto& stack = root.Add<sdl::ScreenStack>();
        pausemenu::ShowPauseMenu(stack, options, [] {});
        // The first picture makes the textures, as in a real run; it is not what is counted
        // (drawn here, not through the counted function, which the compiler could merge with a
        // copy of itself).
        sdl::PrepareFrame(root);
        root.Draw(*renderer);
        long step = 0;
        for (auto _ : state) {
            if (moving) {
                root.HandleAction(Move(step++));
            }
            OwnedFrame(*renderer, root);
        }
        root.ReleaseCachedTextures();
    }
}

void InProgramsRenderer(benchmark::State& state, bool moving)
{
    padui_bench::InitOnce();
    SDL_Window* window = SDL_CreateWindow("game", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    {
        std::unique_ptr<sdl::Overlay> made;
        padui_bench::Quietly([&] { made = std::make_unique<sdl::Overlay>(window, renderer, sdl::OverlaySound::Off); });
        sdl::Overlay& overlay = *made;
        auto& stack = overlay.Root().Add<sdl::ScreenStack>();
        pausemenu::ShowPauseMenu(stack, options, [] {});
        overlay.SetActive(true);
        overlay.Draw();  // the first picture, as above
        long step = 0;
        for (auto _ : state) {
            if (moving) {
                overlay.Root().HandleAction(Move(step++));
            }
            OverlayFrame(renderer, overlay);
        }
        padui_bench::Quietly([&] { made.reset(); });
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

}  // namespace

// PADUI_BENCH_ITERATIONS fixes the number of frames (for instruction counts, which must not
// depend on how fast the machine was).
int main(int argc, char** argv)
{
    const char* fixed = std::getenv("PADUI_BENCH_ITERATIONS");
    const struct {
        const char* name;
        void (*run)(benchmark::State&);
    } cases[] = {
        {"BM_PauseMenu_OwnedWindow_SDL2", [](benchmark::State& state) { Owned(state, "SDL2", false); }},
        {"BM_PauseMenu_ProgramsRenderer", [](benchmark::State& state) { InProgramsRenderer(state, false); }},
        {"BM_PauseMenu_OwnedWindow_SDLGPU", [](benchmark::State& state) { Owned(state, "SDLGPU", false); }},
        {"BM_PauseMenuMove_OwnedWindow_SDL2", [](benchmark::State& state) { Owned(state, "SDL2", true); }},
        {"BM_PauseMenuMove_ProgramsRenderer", [](benchmark::State& state) { InProgramsRenderer(state, true); }},
    };
    for (const auto& c : cases) {
        auto* registered = benchmark::RegisterBenchmark(c.name, c.run)->Unit(benchmark::kMicrosecond);
        if (fixed != nullptr) {
            registered->Iterations(std::atoll(fixed));
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
