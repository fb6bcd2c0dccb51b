// SPDX-License-Identifier: Zlib
// A burst of 1,000 key events queued at once: how many frames the loop draws for it and how
// long it takes to drain the queue. Prints one line per back end, the median of several runs.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "events/event_manager.h"
#include "widgets/container.h"
#include "widgets/label_widget.h"

namespace {

constexpr int kBurst = 1000;
constexpr int kRuns = 7;

// Takes every action, as a focused list would.
class Taker : public sdl::LabelWidget {
public:
    bool HandleAction(sdl::Action /*action*/) override { return true; }
};

// Counts the frames the loop draws (every frame draws the root).
class FrameCounter : public sdl::Container {
public:
    void Draw(sdl::IRenderer& renderer) override
    {
        ++frames;
        sdl::Container::Draw(renderer);
    }
    int frames = 0;
};

// The application's loop, ended right after the frame that the burst asked for.
class StopAfterRedraw : public sdl::EventManager {
public:
    void Dispatch(const SDL_Event& event, sdl::Widget& widget) override
    {
        sdl::EventManager::Dispatch(event, widget);
        if (event.type == sdl::RedrawEvent) {
            exitRequested = true;
        }
    }
};

struct BurstResult {
    int frames;
    double milliseconds;
};

BurstResult RunBurst(sdl::IRenderer& renderer)
{
    FrameCounter root;
    root.SetSize(sdl::Size{800, 600});
    Taker taker;
    taker.SetText("Selected item");
    taker.SetSize(sdl::Size{200, 40});
    root.AddChild(&taker, false);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int i = 0; i < kBurst; ++i) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_DOWN;
        key.key.repeat = i == 0 ? 0 : 1;
        SDL_PushEvent(&key);
    }
    sdl::CurrentRenderer = &renderer;
    StopAfterRedraw manager;
    const Uint64 start = SDL_GetPerformanceCounter();
    manager.Run(root);
    const Uint64 end = SDL_GetPerformanceCounter();
    root.ReleaseCachedTextures();
    root.RemoveAllChildren();
    return BurstResult{root.frames,
                       static_cast<double>(end - start) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency())};
}

}  // namespace

int main()
{
    for (const char* backend : {"SDL2", "SDLGPU"}) {
        std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer(backend, 800, 600);
        std::vector<double> times;
        std::vector<int> frames;
        for (int run = 0; run < kRuns; ++run) {
            const BurstResult result = RunBurst(*renderer);
            times.push_back(result.milliseconds);
            frames.push_back(result.frames);
        }
        std::sort(times.begin(), times.end());
        std::printf("burst backend=%s events=%d frames_max=%d frames_min=%d drain_ms_median=%.3f\n", backend, kBurst,
                    *std::max_element(frames.begin(), frames.end()), *std::min_element(frames.begin(), frames.end()),
                    times[times.size() / 2]);
    }
    return 0;
}
