// SPDX-License-Identifier: Zlib
// Opening a screen of 25 covers read from disk (600 x 900 pictures, PNG and JPEG): every file
// decoded on the frame that first shows it, against the covers loaded in the background with
// placeholders. Both ways alternate in one process, each round with an empty image cache.
// Prints, per back end and way, the median and worst over the rounds of the time to the first
// frame and to the frame that shows every cover.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "events/loop_services.h"
#include "render/irenderer.h"
#include "resources/file_search.h"
#include "resources/image_loader.h"
#include "resources/image_texture_cache.h"
#include "widgets/grid_widget.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCovers = 25;
constexpr int kRounds = 15;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// 600 x 900 covers with a gradient and stripes, so that the encoders have real work.
std::vector<std::string> WriteCovers(const std::string& dir)
{
    std::vector<std::string> names;
    for (int i = 0; i < kCovers; ++i) {
        SDL_Surface* cover = SDL_CreateRGBSurfaceWithFormat(0, 600, 900, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<Uint32*>(cover->pixels);
        for (int y = 0; y < 900; ++y) {
            for (int x = 0; x < 600; ++x) {
                const Uint32 r = static_cast<Uint32>((x * 255) / 600);
                const Uint32 g = static_cast<Uint32>((y * 255) / 900);
                const Uint32 b = static_cast<Uint32>(((x / 20 + y / 30 + i) % 2) * 200);
                pixels[y * (cover->pitch / 4) + x] = 0xFF000000u | r << 16 | g << 8 | b;
            }
        }
        const bool jpeg = i % 2 == 1;
        const std::string name = "cover" + std::to_string(i) + (jpeg ? ".jpg" : ".png");
        const std::string path = dir + "/" + name;
        if ((jpeg ? IMG_SaveJPG(cover, path.c_str(), 90) : IMG_SavePNG(cover, path.c_str())) != 0) {
            std::fprintf(stderr, "cover_screen: could not write %s\n", path.c_str());
            std::exit(1);
        }
        SDL_FreeSurface(cover);
        names.push_back(name);
    }
    return names;
}

struct Times {
    std::vector<double> firstFrame;
    std::vector<double> allCovers;
};

// One opening: a 5 x 5 grid of tiles 160 x 180, drawn until every cover shows.
void Open(sdl::IRenderer& renderer, const std::vector<std::string>& covers, bool background, Times& times)
{
    ClearImageTextureCache();
    const Clock::time_point start = Clock::now();
    sdl::ScreenWidget screen;
    screen.SetSize(sdl::Size{800, 900});
    auto& grid = screen.Add<sdl::GridWidget>(5);
    grid.SetSize(sdl::Size{800, 900});
    grid.itemSize = sdl::Size{160, 180};
    grid.SetDataSource(kCovers, [&covers, background](std::int32_t index) {
        auto tile = std::make_unique<sdl::TileWidget>(covers[static_cast<size_t>(index)]);
        tile->loadsInBackground = background;
        return tile;
    });
    screen.FocusFirst();
    renderer.Clear();
    screen.Draw(renderer);
    renderer.Present();
    times.firstFrame.push_back(Milliseconds(Clock::now() - start));
    if (background) {
        SDL_Event event;
        while (sdl::ImageLoader::Shared().Pending() > 0) {
            sdl::WaitForEvent(event);
        }
        renderer.Clear();
        screen.Draw(renderer);
        renderer.Present();
    }
    times.allCovers.push_back(Milliseconds(Clock::now() - start));
    if (ImageTextureCache.textures.size() < 16) {
        std::fprintf(stderr, "cover_screen: only %zu covers cached\n", ImageTextureCache.textures.size());
        std::exit(1);
    }
}

void Report(const char* backend, const char* way, Times& times)
{
    for (auto* series : {&times.firstFrame, &times.allCovers}) {
        std::sort(series->begin(), series->end());
    }
    std::printf("%-7s %-22s first frame median %6.2f ms (worst %6.2f), all covers median %6.2f ms (worst %6.2f)\n",
                backend, way, times.firstFrame[kRounds / 2], times.firstFrame.back(), times.allCovers[kRounds / 2],
                times.allCovers.back());
}

}  // namespace

int main()
{
    padui_bench::InitOnce();
    const std::string dir = std::filesystem::temp_directory_path().string() + "/padui-cover-screen";
    std::filesystem::create_directories(dir);
    const std::vector<std::string> covers = WriteCovers(dir);
    ImageSearchPaths.push_back(dir);
    for (const char* backend : {"SDL2", "SDLGPU"}) {
        std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer(backend, 800, 900);
        Times onFrame;
        Times inBackground;
        for (int round = 0; round < kRounds; ++round) {
            Open(*renderer, covers, false, onFrame);
            Open(*renderer, covers, true, inBackground);
        }
        ClearImageTextureCache();
        Report(backend, "decoded on the frame", onFrame);
        Report(backend, "loaded in background", inBackground);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
