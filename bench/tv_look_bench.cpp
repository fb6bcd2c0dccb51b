// SPDX-License-Identifier: Zlib
// The TV look's frame cost at three window sizes: the menu example's main screen and its
// library of covers, drawn at 1280 x 720, 1920 x 1080 and 3840 x 2160 on both back ends, and
// the plain look's main screen at 1920 x 1080 beside them.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/settings.h"
#include "bench/bench_support.h"
#include "examples/menu/menu_look.h"
#include "examples/menu/menu_screens.h"
#include "resources/image_texture_cache.h"
#include "widgets/screen_stack.h"

namespace {

__attribute__((noinline)) void TvFrame(sdl::IRenderer& renderer, sdl::Widget& root)
{
    renderer.Clear();
    root.Draw(renderer);
    renderer.Present();
}

void MenuFrame(benchmark::State& state, const char* backend, bool library, bool tvLook)
{
    padui_bench::InitOnce();
    const int height = static_cast<int>(state.range(0));
    const int width = height * 16 / 9;
    menu::MenuOptions options;
    options.width = width;
    options.height = height;
    menu::ApplyMenuOptions(options);
    if (!tvLook) {
        Settings.theme = SettingsRecord().theme;  // the default look, same window
    }
    std::unique_ptr<sdl::IRenderer> renderer =
        padui_bench::MakeRenderer(backend, static_cast<float>(width), static_cast<float>(height));
    {
        sdl::ScreenStack stack;
        stack.SetSize(sdl::Size{static_cast<float>(width), static_cast<float>(height)});
        padui_bench::Quietly([&] {
            menu::StartMenu(stack);
            if (library) {
                stack.Push<menu::LibraryScreen>();
            }
            TvFrame(*renderer, stack);  // the textures are made here, as in a real run
        });
        for (auto _ : state) {
            TvFrame(*renderer, stack);
        }
        state.counters["pixels"] = static_cast<double>(width) * height;
        stack.ReleaseCachedTextures();
    }
    ClearImageTextureCache();
    renderer.reset();
    ResetSettings();
}

void BM_TvMain_SDL2(benchmark::State& s)
{
    MenuFrame(s, "SDL2", false, true);
}
void BM_TvMain_SDLGPU(benchmark::State& s)
{
    MenuFrame(s, "SDLGPU", false, true);
}
void BM_TvLibrary_SDL2(benchmark::State& s)
{
    MenuFrame(s, "SDL2", true, true);
}
void BM_TvLibrary_SDLGPU(benchmark::State& s)
{
    MenuFrame(s, "SDLGPU", true, true);
}
void BM_PlainMain_SDL2(benchmark::State& s)
{
    MenuFrame(s, "SDL2", false, false);
}

}  // namespace

BENCHMARK(BM_TvMain_SDL2)->Arg(720)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TvMain_SDLGPU)->Arg(720)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TvLibrary_SDL2)->Arg(720)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TvLibrary_SDLGPU)->Arg(720)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainMain_SDL2)->Arg(1080)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
