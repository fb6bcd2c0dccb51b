// SPDX-License-Identifier: Zlib
// The menu widgets' cost: a frame of a list of 100,000 entries with 12 showing next to a frame
// of 12 plain labels (the same text, the same places), and what moving the focus by one
// renders again and keeps alive; and a grid of 40 covers, 25 showing (more than the image
// cache keeps), where a move must open no file and cost no more than a plain frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "examples/menu/menu_screens.h"
#include "resources/draw.h"
#include "resources/image_texture_cache.h"
#include "widgets/button_widget.h"
#include "widgets/container.h"
#include "widgets/grid_widget.h"
#include "widgets/label_widget.h"
#include "widgets/list_widget.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

constexpr float kWidth = 800;
constexpr float kHeight = 600;
constexpr float kEntryHeight = 40;
constexpr int kShowing = 12;

std::string EntryText(int index)
{
    return "Entry " + std::to_string(index);
}

// A button that counts how often it renders its text.
class CountingButton : public sdl::ButtonWidget {
public:
    using sdl::ButtonWidget::ButtonWidget;
    void CreateCachedTextures(sdl::IRenderer& renderer) override
    {
        ++renders;
        sdl::ButtonWidget::CreateCachedTextures(renderer);
    }
    static long renders;
};
long CountingButton::renders = 0;

// One frame as the event loop draws it; out of line so that its instructions can be counted
// alone (bench/menu_instructions.sh).
__attribute__((noinline)) void MenuFrame(sdl::IRenderer& renderer, sdl::Widget& root)
{
    renderer.Clear();
    root.Draw(renderer);
    renderer.Present();
}

// The first frame, which makes the textures as in a real run; not what is measured.
__attribute__((noinline)) void FirstFrame(sdl::IRenderer& renderer, sdl::Widget& root)
{
    renderer.Clear();
    root.Draw(renderer);
    renderer.Present();
}

// A screen with the 100,000-entry list (entries from a data source) focused in its middle.
struct ListScene {
    ListScene()
    {
        screen.SetSize(sdl::Size{kWidth, kHeight});
        list = &screen.Add<sdl::ListWidget>();
        list->SetSize(sdl::Size{300, kEntryHeight * kShowing});
        list->itemSize = sdl::Size{0, kEntryHeight};
        list->SetDataSource(100000,
                            [](std::int32_t index) { return std::make_unique<CountingButton>(EntryText(index)); });
        list->SetCurrentIndex(50000);
        screen.FocusFirst();
    }
    int LiveTextures() const
    {
        int live = 0;
        for (const sdl::Widget* item : list->children) {
            live += static_cast<int>(item->cachedTextures.size());
        }
        return live;
    }
    sdl::ScreenWidget screen;
    sdl::ListWidget* list = nullptr;
};

void ListFrame(benchmark::State& state, const char* backend)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer(backend, kWidth, kHeight);
    {
        ListScene scene;
        FirstFrame(*renderer, scene.screen);
        for (auto _ : state) {
            MenuFrame(*renderer, scene.screen);
        }
        state.counters["live_textures"] = scene.LiveTextures();
        scene.screen.ReleaseCachedTextures();
    }
}

void LabelsFrame(benchmark::State& state, const char* backend)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer(backend, kWidth, kHeight);
    {
        sdl::Container root;
        root.SetSize(sdl::Size{kWidth, kHeight});
        for (int i = 0; i < kShowing; ++i) {
            auto& label = root.Add<sdl::LabelWidget>();
            label.SetText(EntryText(50000 + i));
            label.SetPosition(sdl::Point{0, kEntryHeight * static_cast<float>(i)});
            label.SetSize(sdl::Size{300, kEntryHeight});
        }
        FirstFrame(*renderer, root);
        for (auto _ : state) {
            MenuFrame(*renderer, root);
        }
        root.ReleaseCachedTextures();
    }
}

// Down then Up, one frame after each: how many entries render their text again per move,
// and how many textures stay alive, however far the list has gone.
void FocusMove(benchmark::State& state, const char* backend)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer(backend, kWidth, kHeight);
    {
        ListScene scene;
        FirstFrame(*renderer, scene.screen);
        CountingButton::renders = 0;
        long moves = 0;
        int mostLive = 0;
        for (auto _ : state) {
            scene.screen.HandleAction(moves % 2 == 0 ? sdl::Action::Down : sdl::Action::Up);
            MenuFrame(*renderer, scene.screen);
            ++moves;
            mostLive = std::max(mostLive, scene.LiveTextures());
        }
        state.counters["renders_per_move"] = static_cast<double>(CountingButton::renders) / static_cast<double>(moves);
        state.counters["most_live_textures"] = mostLive;
        // A long way down, page by page: the textures alive stay those of the entries near the window.
        for (int page = 0; page < 400; ++page) {
            scene.screen.HandleAction(sdl::Action::PageDown);
            MenuFrame(*renderer, scene.screen);
            mostLive = std::max(mostLive, scene.LiveTextures());
        }
        state.counters["most_live_after_paging"] = mostLive;
        scene.screen.ReleaseCachedTextures();
    }
}

// The example's library: 40 tiles of generated SVG covers in 5 columns, 25 showing.
struct CoverScene {
    CoverScene()
    {
        screen.SetSize(sdl::Size{kWidth, kHeight});
        grid = &screen.Add<sdl::GridWidget>(5);
        grid->SetPosition(sdl::Point{40, 40});
        grid->SetSize(sdl::Size{720, 540});
        grid->itemSize = sdl::Size{136, 100};
        grid->spacing = 10;
        grid->SetDataSource(menu::LibraryScreen::kCovers, [](std::int32_t index) {
            return std::make_unique<sdl::TileWidget>(menu::CoverFile(index), "Game " + std::to_string(index + 1));
        });
        screen.FocusFirst();
    }
    // Right and Left inside the rows showing: every cover stays on screen.
    void Move(long step) { screen.HandleAction(step % 2 == 0 ? sdl::Action::Right : sdl::Action::Left); }
    // Every cover drawn and the focus moved about before anything is measured.
    void WarmUp(sdl::IRenderer& renderer)
    {
        FirstFrame(renderer, screen);
        for (long step = 0; step < 8; ++step) {
            Move(step);
            MenuFrame(renderer, screen);
        }
    }
    sdl::ScreenWidget screen;
    sdl::GridWidget* grid = nullptr;
};

void CoversFrame(benchmark::State& state, const char* backend)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer(backend, kWidth, kHeight);
    {
        CoverScene scene;
        scene.WarmUp(*renderer);
        const std::int64_t opened = Draw::FilesOpened();
        for (auto _ : state) {
            MenuFrame(*renderer, scene.screen);
        }
        state.counters["files_opened"] = static_cast<double>(Draw::FilesOpened() - opened);
        scene.screen.ReleaseCachedTextures();
        ClearImageTextureCache();
    }
}

// One focus move and the frame it asks for, per iteration.
void CoversMove(benchmark::State& state, const char* backend)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer(backend, kWidth, kHeight);
    {
        CoverScene scene;
        scene.WarmUp(*renderer);
        const std::int64_t opened = Draw::FilesOpened();
        long moves = 0;
        for (auto _ : state) {
            scene.Move(moves++);
            MenuFrame(*renderer, scene.screen);
        }
        state.counters["files_opened_per_move"] =
            static_cast<double>(Draw::FilesOpened() - opened) / static_cast<double>(moves);
        scene.screen.ReleaseCachedTextures();
        ClearImageTextureCache();
    }
}

void BM_MenuList_SDL2(benchmark::State& state)
{
    ListFrame(state, "SDL2");
}
void BM_MenuList_SDLGPU(benchmark::State& state)
{
    ListFrame(state, "SDLGPU");
}
void BM_MenuLabels_SDL2(benchmark::State& state)
{
    LabelsFrame(state, "SDL2");
}
void BM_MenuLabels_SDLGPU(benchmark::State& state)
{
    LabelsFrame(state, "SDLGPU");
}
void BM_MenuMove_SDL2(benchmark::State& state)
{
    FocusMove(state, "SDL2");
}
void BM_MenuMove_SDLGPU(benchmark::State& state)
{
    FocusMove(state, "SDLGPU");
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
    } cases[] = {{"BM_MenuLabels_SDL2", BM_MenuLabels_SDL2},
                 {"BM_MenuList_SDL2", BM_MenuList_SDL2},
                 {"BM_MenuLabels_SDLGPU", BM_MenuLabels_SDLGPU},
                 {"BM_MenuList_SDLGPU", BM_MenuList_SDLGPU},
                 {"BM_MenuMove_SDL2", BM_MenuMove_SDL2},
                 {"BM_MenuMove_SDLGPU", BM_MenuMove_SDLGPU},
                 {"BM_CoversFrame_SDL2", [](benchmark::State& state) { CoversFrame(state, "SDL2"); }},
                 {"BM_CoversMove_SDL2", [](benchmark::State& state) { CoversMove(state, "SDL2"); }},
                 {"BM_CoversFrame_SDLGPU", [](benchmark::State& state) { CoversFrame(state, "SDLGPU"); }},
                 {"BM_CoversMove_SDLGPU", [](benchmark::State& state) { CoversMove(state, "SDLGPU"); }}};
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
