// SPDX-License-Identifier: Zlib
// Frame cost against the number of widgets drawn, for each back end, next to bare SDL
// making the same copies of the same cached textures with no toolkit: the limit of this
// design (clear, one copy per cached texture, present).

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "events/event_manager.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "widgets/container.h"
#include "widgets/image_widget.h"
#include "widgets/label_widget.h"

namespace {

constexpr float kWidth = 800;
constexpr float kHeight = 600;

// Widgets laid out in a grid of 100 x 30 cells (they wrap over the window when many).
sdl::Point CellOf(int index)
{
    return sdl::Point{static_cast<float>((index % 8) * 100), static_cast<float>(((index / 8) % 20) * 30)};
}

void AddLabels(sdl::Container& root, int count)
{
    for (int i = 0; i < count; ++i) {
        auto& label = root.Add<sdl::LabelWidget>();
        label.SetText("Label " + std::to_string(i));
        label.SetPosition(CellOf(i));
        label.SetSize(sdl::Size{160, 30});  // wide enough that no text is shortened: the same pixels as bare SDL
    }
}

std::string WriteImage()
{
    static const std::string path = [] {
        const std::string file = "/tmp/padui-bench-image.png";
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 160, 220, 255));
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        return file;
    }();
    return path;
}

void AddImages(sdl::Container& root, int count)
{
    const std::string path = WriteImage();
    for (int i = 0; i < count; ++i) {
        auto& image = root.Add<sdl::ImageWidget>();
        image.imageName = path;
        image.SetPosition(CellOf(i));
        image.SetSize(sdl::Size{24, 24});
    }
}

// One frame as the event loop draws it. Kept out of line so that an instruction count can
// be taken of it alone (bench/frame_instructions.sh).
__attribute__((noinline)) void DrawFrame(sdl::IRenderer& renderer, sdl::Widget& root)
{
    renderer.Clear();
    root.Draw(renderer);
    renderer.Present();
}

template <void (*Fill)(sdl::Container&, int)>
void ToolkitFrame(benchmark::State& state, const char* backend)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer(backend, kWidth, kHeight);
    {
        sdl::Container root;
        root.SetSize(sdl::Size{kWidth, kHeight});
        Fill(root, static_cast<int>(state.range(0)));
        // The first frame makes the textures, as in a real run; it is not what is measured.
        renderer->Clear();
        root.Draw(*renderer);
        renderer->Present();
        for (auto _ : state) {
            DrawFrame(*renderer, root);
        }
        root.ReleaseCachedTextures();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The bare frame: clear, one copy per texture, present.
__attribute__((noinline)) void BareFrame(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures,
                                         const std::vector<SDL_Rect>& places)
{
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (size_t i = 0; i < textures.size(); ++i) {
        SDL_RenderCopy(renderer, textures[i], nullptr, &places[i]);
    }
    SDL_RenderPresent(renderer);
}

// The same copies with SDL alone: the toolkit's textures are made the same way (text by
// SDL_ttf, one shared image by SDL_image, as the image cache shares it) and then copied
// once each per frame.
void BareBenchmark(benchmark::State& state, bool images)
{
    padui_bench::InitOnce();
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    TTF_Font* font = TTF_OpenFont(padui_bench::FontPath().c_str(), 24);
    std::vector<SDL_Texture*> textures;
    std::vector<SDL_Rect> places;
    std::vector<SDL_Texture*> owned;
    for (int i = 0; i < state.range(0); ++i) {
        SDL_Surface* surface = images ? IMG_Load(WriteImage().c_str())
                                      : TTF_RenderUTF8_Blended(font, ("Label " + std::to_string(i)).c_str(),
                                                               SDL_Color{255, 255, 255, 255});
        if (owned.empty() || !images) {
            owned.push_back(SDL_CreateTextureFromSurface(renderer, surface));
        }
        textures.push_back(owned.back());
        const sdl::Point cell = CellOf(i);
        places.push_back(SDL_Rect{static_cast<int>(cell.x), static_cast<int>(cell.y), surface->w, surface->h});
        SDL_FreeSurface(surface);
    }
    for (auto _ : state) {
        BareFrame(renderer, textures, places);
    }
    for (SDL_Texture* texture : owned) {
        SDL_DestroyTexture(texture);
    }
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Labels_SDL2(benchmark::State& state)
{
    ToolkitFrame<AddLabels>(state, "SDL2");
}
void BM_Labels_SDLGPU(benchmark::State& state)
{
    ToolkitFrame<AddLabels>(state, "SDLGPU");
}
void BM_Labels_Bare(benchmark::State& state)
{
    BareBenchmark(state, false);
}
void BM_Images_SDL2(benchmark::State& state)
{
    ToolkitFrame<AddImages>(state, "SDL2");
}
void BM_Images_SDLGPU(benchmark::State& state)
{
    ToolkitFrame<AddImages>(state, "SDLGPU");
}
void BM_Images_Bare(benchmark::State& state)
{
    BareBenchmark(state, true);
}

#define PADUI_WIDGET_COUNTS ->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_Labels_Bare) PADUI_WIDGET_COUNTS;
BENCHMARK(BM_Labels_SDL2) PADUI_WIDGET_COUNTS;
BENCHMARK(BM_Labels_SDLGPU) PADUI_WIDGET_COUNTS;
BENCHMARK(BM_Images_Bare) PADUI_WIDGET_COUNTS;
BENCHMARK(BM_Images_SDL2) PADUI_WIDGET_COUNTS;
BENCHMARK(BM_Images_SDLGPU) PADUI_WIDGET_COUNTS;

}  // namespace

BENCHMARK_MAIN();
