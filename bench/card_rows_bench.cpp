// SPDX-License-Identifier: Zlib
// A home screen of rows of covers read from disk, 200 rows of 10 (2,000 covers), through the
// real loop in a real window, the default back end, in the TV look. Down is held at the pad's
// repeat rate (every 150 ms, every 50 ms after 2 s) from the first row to the last, and the
// time of every frame is taken, from the loop taking its redraw to Present, as bench_library
// takes it; also the covers still a placeholder after 100 ms in sight, the most rows and cards
// that existed at once, and the texture bytes.
//
//   bench_card_rows DIR [WIDTHxHEIGHT]   DIR: the covers bench_library --make-covers writes
//
// bench/card_rows.sh makes the covers and runs it on SDL's dummy video driver (the software
// renderer); the "card rows:" lines are the figures quoted in docs/performance.md.

#include <SDL.h>
#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "app/settings.h"
#include "app/tv_theme.h"
#include "bench/bench_support.h"
#include "events/event_manager.h"
#include "events/loop_services.h"
#include "render/itexture.h"
#include "render/render_factory.h"
#include "render/sdlgpu/sdlgpu_renderer.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "widgets/card_rows_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kRows = 200;
constexpr int kPerRow = 10;
constexpr std::size_t kRowBudget = std::size_t{8} << 20;

// The covers bench_library writes: which are large, which are not pictures, and their names.
bool IsCorrupt(int index)
{
    return index % 97 == 13;
}
std::string CoverName(int index)
{
    return "cover" + std::to_string(index) + (index % 2 == 1 || index % 100 == 50 ? ".jpg" : ".png");
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// What the frames show, kept on the loop's thread.
struct Watch {
    Clock::time_point redrawTaken = Clock::now();
    std::vector<double> frameMs;
    sdl::CardRowsWidget* rows = nullptr;
    std::vector<Clock::time_point> firstInSight = std::vector<Clock::time_point>(std::size_t{kRows} * kPerRow);
    std::set<int> late;  // covers still a placeholder after 100 ms in sight
    int mostRows = 0;
    int mostCards = 0;
    double mostTextureMiB = 0.0;
    bool recording = false;
};
Watch watch;

class FrameTimes final : public sdl::ILoopService {
public:
    void Observe(const SDL_Event& event) override
    {
        if (event.type == sdl::RedrawEvent) {
            watch.redrawTaken = Clock::now();
        }
    }
};
FrameTimes frameTimes;

// Held by the cards of the rows made and by the image cache.
double TextureMiB()
{
    std::size_t bytes = watch.rows->HeldCardTextureBytes();
    for (const auto& [name, texture] : ImageTextureCache.textures) {
        bytes += sdl::TextureBytes(*texture);
    }
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Looks at the covers of the rows that exist after a frame.
void CheckCoversInSight(Clock::time_point now)
{
    const sdl::Rect view = watch.rows->GetAbsoluteRect();
    for (int row = 0; row < kRows; ++row) {
        sdl::CardRowWidget* made = watch.rows->RowAt(row);
        for (int index = 0; index < kPerRow; ++index) {
            const int cover = row * kPerRow + index;
            auto& since = watch.firstInSight[static_cast<std::size_t>(cover)];
            const sdl::Widget* tile = made != nullptr ? made->Cards().ItemAt(index) : nullptr;
            const sdl::Rect rect = tile != nullptr ? tile->GetAbsoluteRect() : sdl::Rect{};
            const bool inSight = tile != nullptr && rect.y + rect.h > view.y && rect.y < view.y + view.h &&
                                 rect.x + rect.w > view.x && rect.x < view.x + view.w;
            if (!inSight) {
                since = Clock::time_point{};
                continue;
            }
            if (since == Clock::time_point{}) {
                since = now;
            }
            if (!IsCorrupt(cover) && tile->HeldTextureBytes() == 0 && now - since > std::chrono::milliseconds(100)) {
                watch.late.insert(cover);
            }
        }
    }
}

class TimedRenderer final : public sdl::SDLGPURenderer {
public:
    using sdl::SDLGPURenderer::SDLGPURenderer;
    void Present() override
    {
        sdl::SDLGPURenderer::Present();
        if (watch.rows == nullptr || !watch.recording) {
            return;
        }
        const Clock::time_point now = Clock::now();
        watch.frameMs.push_back(Milliseconds(now - watch.redrawTaken).count());
        CheckCoversInSight(now);
        watch.mostRows = std::max(watch.mostRows, watch.rows->MadeRowCount());
        watch.mostCards = std::max(watch.mostCards, watch.rows->MadeCardCount());
        watch.mostTextureMiB = std::max(watch.mostTextureMiB, TextureMiB());
    }
};

using padui_bench::OnLoop;
using padui_bench::Send;

// The home screen: rows of 16:9 covers from the TV look's 1080p layout (384 x 216 units, 32
// apart, rows 24 apart) inside a 96-unit margin, loaded in the background.
void PushRows(sdl::ScreenStack& stack, const sdl::Size& window)
{
    const float scale = Settings.theme.layoutScale;
    auto& screen = stack.Push<sdl::ScreenWidget>();
    auto& rows = screen.Add<sdl::CardRowsWidget>();
    rows.cardSize = sdl::Size{384.0f * scale, 216.0f * scale};
    rows.cardSpacing = 32.0f * scale;
    rows.rowSpacing = 24.0f * scale;
    rows.cardLoadAhead = 4;
    rows.rowTextureBudgetBytes = kRowBudget;
    rows.SetPosition(sdl::Point{96.0f * scale, 64.0f * scale});
    rows.SetSize(sdl::Size{window.w - 96.0f * scale, window.h - 64.0f * scale});
    rows.SetDataSource(kRows, [](std::int32_t row) {
        return sdl::CardRow{"Shelf " + std::to_string(row + 1), kPerRow, [row](std::int32_t index) {
                                auto tile = std::make_unique<sdl::TileWidget>(CoverName(row * kPerRow + index),
                                                                              "Game " + std::to_string(index + 1));
                                tile->loadsInBackground = true;
                                return tile;
                            }};
    });
    screen.FocusFirst();
    watch.rows = &rows;
}

void Drive(sdl::Application& app, sdl::ScreenStack& stack, const sdl::Size& window, int& moves)
{
    pthread_setname_np(pthread_self(), "bench-driver");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    OnLoop(app, [&] { PushRows(stack, window); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    OnLoop(app, [] { watch.recording = true; });
    const Clock::time_point pressed = Clock::now();
    Clock::time_point next = pressed;
    for (int move = 0; move < kRows - 1; ++move) {
        std::this_thread::sleep_until(next);
        Send(sdl::Action::Down);
        ++moves;
        next += std::chrono::milliseconds(next - pressed < std::chrono::seconds(2) ? 150 : 50);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the last covers arrive
    OnLoop(app, [] {
        CheckCoversInSight(Clock::now());
        watch.recording = false;
        watch.rows = nullptr;
    });
    sdl::Application::Quit();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_card_rows COVERS_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    int width = 1920;
    int height = 1080;
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "bench_card_rows: not a size: %s\n", argv[2]);
        return 2;
    }
    FontSearchPaths.push_back("fonts");
    ImageSearchPaths.push_back(argv[1]);
    Settings.windowWidth = width;
    Settings.windowHeight = height;
    const sdl::Size window{static_cast<float>(width), static_cast<float>(height)};
    Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, sdl::LayoutScale(window));
    sdl::RendererCreators["CardRowsBench"] = [](const sdl::Size& size, const std::string& title,
                                                bool fullscreen) -> sdl::IRenderer* {
        return new TimedRenderer(size, title, fullscreen);
    };
    rendererName = "CardRowsBench";
    sdl::Application application("card rows");
    application.Init();
    auto& stack = application.Root().Add<sdl::ScreenStack>();
    stack.Push<sdl::ScreenWidget>();
    sdl::AddLoopService(frameTimes);
    int moves = 0;
    std::thread driver([&] { Drive(application, stack, window, moves); });
    application.Run();
    driver.join();
    sdl::RemoveLoopService(frameTimes);
    std::fflush(stdout);

    std::vector<double> sorted = watch.frameMs;
    std::sort(sorted.begin(), sorted.end());
    const double worst = sorted.empty() ? 0.0 : sorted.back();
    const double p99 = sorted.empty() ? 0.0 : sorted[sorted.size() * 99 / 100];
    const auto over = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 16.7; });
    std::printf("card rows: video driver %s, back end SDLGPU, %dx%d, %d rows of %d covers, Down %d times\n",
                SDL_GetCurrentVideoDriver(), width, height, kRows, kPerRow, moves);
    std::printf("card rows: frames %zu, median %.2f ms, 99th percentile %.2f ms, worst %.2f ms, %ld over 16.7 ms\n",
                sorted.size(), Median(sorted), p99, worst, static_cast<long>(over));
    std::printf(
        "card rows: at most %d rows and %d cards made at once, texture bytes (cards and image cache) at most %.1f MiB "
        "(budget %.0f MiB a "
        "row), placeholders left %zu\n",
        watch.mostRows, watch.mostCards, watch.mostTextureMiB, static_cast<double>(kRowBudget) / (1024.0 * 1024.0),
        watch.late.size());
    return 0;
}
