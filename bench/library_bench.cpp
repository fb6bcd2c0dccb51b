// SPDX-License-Identifier: Zlib
// A library of 2,000 covers read from disk, through the real loop in a real window (run it on
// an X display, from the build folder), the default back end:
//
//   1. opening the library screen: from the action to the first frame (placeholders), and to
//      the frame that shows every cover in sight;
//   2. Down held at the pad's repeat rate (every 150 ms, every 50 ms after 2 s) from the first
//      row to the last: the time of every frame, from the loop taking its redraw to Present; the
//      covers still a placeholder after 100 ms in sight; resident memory and texture bytes;
//   3. a screen of 50 new labels shown for the first time with a font not used before (action
//      to frame), then the same screen made again with its glyphs warm, against a bare SDL_ttf
//      loop that makes the same 50 textures, rounds interleaved.
//
//   bench_library --make-covers DIR    writes the covers (run once; bench/library.sh does)
//   bench_library DIR [FRAMES_FILE]    FRAMES_FILE: seconds, frame ms, resident MiB, texture MiB
//
// The last three lines are the figures quoted in docs/performance.md.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "app/application.h"
#include "app/settings.h"
#include "bench/bench_support.h"
#include "events/event_manager.h"
#include "events/loop_services.h"
#include "render/itexture.h"
#include "render/render_factory.h"
#include "render/sdlgpu/sdlgpu_renderer.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "widgets/grid_widget.h"
#include "widgets/label_widget.h"
#include "widgets/prepare_frame.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kCovers = 2000;
constexpr int kColumns = 5;
constexpr int kLabels = 50;
constexpr int kLabelRounds = 15;
constexpr std::size_t kTextureBudget = std::size_t{24} << 20;

// Which covers are large, and which are not pictures at all.
bool IsLarge(int index)
{
    return index % 100 == 50;
}
bool IsCorrupt(int index)
{
    return index % 97 == 13;
}
std::string CoverName(int index)
{
    return "cover" + std::to_string(index) + (index % 2 == 1 || IsLarge(index) ? ".jpg" : ".png");
}

// A cover of its own: a colour per index, bands and a frame, so that the encoders have work.
bool WriteCover(const std::string& dir, int index)
{
    const std::string path = dir + "/" + CoverName(index);
    if (IsCorrupt(index)) {
        std::ofstream(path, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << "not a picture";
        return true;
    }
    const int width = IsLarge(index) ? 3000 : 600;
    const int height = IsLarge(index) ? 3000 : 900;
    SDL_Surface* cover = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (cover == nullptr) {
        return false;
    }
    const Uint32 hue = 0x2040A0u + static_cast<Uint32>(index) * 0x0A1F37u;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(cover->pixels) + y * cover->pitch);
        for (int x = 0; x < width; ++x) {
            const bool edge = x < width / 20 || y < width / 20 || x >= width - width / 20 || y >= height - width / 20;
            const Uint32 band = static_cast<Uint32>((y * 8) / height) * 0x101010u;
            row[x] = 0xFF000000u | (edge ? 0xF0F0F0u : ((hue + band + static_cast<Uint32>(x / 4)) & 0xFFFFFFu));
        }
    }
    const bool jpeg = path.compare(path.size() - 4, 4, ".jpg") == 0;
    const bool written = (jpeg ? IMG_SaveJPG(cover, path.c_str(), 85) : IMG_SavePNG(cover, path.c_str())) == 0;
    SDL_FreeSurface(cover);
    return written;
}

int MakeCovers(const std::string& dir)
{
    std::filesystem::create_directories(dir);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        for (int index = next++; index < kCovers; index = next++) {
            if (!WriteCover(dir, index)) {
                failed = true;
            }
        }
    };
    std::thread helper(work);
    work();
    helper.join();
    if (failed) {
        std::fprintf(stderr, "library: could not write every cover in %s\n", dir.c_str());
        return 1;
    }
    return 0;
}

double ResidentMiB()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct FrameRecord {
    double at = 0.0;  // seconds since the first frame recorded
    double ms = 0.0;  // from taking the redraw to Present
    double residentMiB = 0.0;
    double textureMiB = 0.0;  // held by the grid's items and by the image cache
};

// What the frames show, kept on the loop's thread.
struct Watch {
    Clock::time_point redrawTaken = Clock::now();
    std::vector<FrameRecord> frames;
    sdl::GridWidget* grid = nullptr;
    std::vector<Clock::time_point> firstInSight = std::vector<Clock::time_point>(kCovers);
    std::set<int> late;  // covers still a placeholder after 100 ms in sight
    Clock::time_point openedAt{};
    double firstFrameMs = -1.0;
    double allCoversMs = -1.0;
    Clock::time_point labelsAt{};
    double coldLabelsMs = -1.0;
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

double TextureMiB()
{
    std::size_t bytes = watch.grid->HeldItemTextureBytes();
    for (const auto& [name, texture] : ImageTextureCache.textures) {
        bytes += sdl::TextureBytes(*texture);
    }
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Looks at the covers in sight after a frame; true when every one that is a picture shows.
bool CheckCoversInSight(Clock::time_point now)
{
    const sdl::Rect view = watch.grid->GetAbsoluteRect();
    const std::int32_t current = watch.grid->CurrentIndex();
    bool allShown = true;
    for (std::int32_t index = std::max(0, current - 30); index < std::min(kCovers, current + 30); ++index) {
        const sdl::Widget* tile = watch.grid->ItemAt(index);
        if (tile == nullptr) {
            continue;
        }
        const sdl::Rect rect = tile->GetAbsoluteRect();
        const bool inSight = rect.y + rect.h > view.y && rect.y < view.y + view.h;
        if (!inSight) {
            watch.firstInSight[static_cast<std::size_t>(index)] = Clock::time_point{};
            continue;
        }
        auto& since = watch.firstInSight[static_cast<std::size_t>(index)];
        if (since == Clock::time_point{}) {
            since = now;
        }
        if (!IsCorrupt(index) && tile->HeldTextureBytes() == 0) {
            allShown = false;
            if (now - since > std::chrono::milliseconds(100)) {
                watch.late.insert(index);
            }
        }
    }
    return allShown;
}

// The default back end, telling the watch when a frame is shown.
class TimedRenderer final : public sdl::SDLGPURenderer {
public:
    using sdl::SDLGPURenderer::SDLGPURenderer;
    void Present() override
    {
        sdl::SDLGPURenderer::Present();
        const Clock::time_point now = Clock::now();
        if (watch.labelsAt != Clock::time_point{} && watch.coldLabelsMs < 0.0) {
            watch.coldLabelsMs = Milliseconds(now - watch.labelsAt).count();
        }
        if (watch.grid == nullptr) {
            return;
        }
        if (watch.firstFrameMs < 0.0) {
            watch.firstFrameMs = Milliseconds(now - watch.openedAt).count();
        }
        const bool allShown = CheckCoversInSight(now);
        if (allShown && watch.allCoversMs < 0.0) {
            watch.allCoversMs = Milliseconds(now - watch.openedAt).count();
        }
        static const Clock::time_point origin = now;
        watch.frames.push_back(FrameRecord{std::chrono::duration<double>(now - origin).count(),
                                           Milliseconds(now - watch.redrawTaken).count(), ResidentMiB(), TextureMiB()});
    }
};

using padui_bench::OnLoop;
using padui_bench::Send;

// The library: 800 x 600, five covers of 160 x 200 a row, three rows in sight.
void PushLibrary(sdl::ScreenStack& stack)
{
    auto& screen = stack.Push<sdl::ScreenWidget>();
    auto& grid = screen.Add<sdl::GridWidget>(kColumns);
    grid.SetSize(sdl::Size{800, 600});
    grid.itemSize = sdl::Size{160, 200};
    grid.loadAhead = 3 * kColumns;
    grid.textureBudgetBytes = kTextureBudget;
    grid.SetDataSource(kCovers, [](std::int32_t index) {
        auto tile = std::make_unique<sdl::TileWidget>(CoverName(index));
        tile->loadsInBackground = true;
        return tile;
    });
    screen.FocusFirst();
    watch.grid = &grid;
}

FontSpec LabelFont(std::int32_t height)
{
    FontSpec font;
    font.fileName = "Arimo-Regular.ttf";
    font.height = height;
    font.color = 0xFFFFFF;
    return font;
}

std::vector<std::string> LabelTexts()
{
    std::vector<std::string> texts;
    for (int i = 0; i < kLabels; ++i) {
        texts.push_back("Game " + std::to_string(i + 1) + ": Adventures, Racing & Puzzles");
    }
    return texts;
}

// A screen of 50 labels, two columns of 25 rows of 24 px.
std::unique_ptr<sdl::ScreenWidget> LabelScreen(std::int32_t fontHeight)
{
    auto screen = std::make_unique<sdl::ScreenWidget>();
    screen->SetSize(sdl::Size{800, 600});
    const std::vector<std::string> texts = LabelTexts();
    for (int i = 0; i < kLabels; ++i) {
        auto& label = screen->Add<sdl::LabelWidget>();
        label.textStyle.font = LabelFont(fontHeight);
        label.SetPosition(sdl::Point{static_cast<float>((i / 25) * 400), static_cast<float>((i % 25) * 24)});
        label.SetSize(sdl::Size{400, 24});
        label.SetText(texts[static_cast<std::size_t>(i)]);
    }
    return screen;
}

struct LabelTimes {
    double toolkitMs = 0.0;
    double bareMs = 0.0;
};

// On the loop's thread: the toolkit's screen of 50 new labels made and drawn, against a bare
// SDL_ttf loop making the same textures, both with the glyphs warm, rounds interleaved.
LabelTimes CompareLabels(const std::string& fontPath)
{
    constexpr std::int32_t kHeight = 18;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    SDL_Renderer* bare = SDL_CreateRenderer(window, -1, 0);
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), kHeight);
    const std::vector<std::string> texts = LabelTexts();
    std::vector<double> toolkit;
    std::vector<double> alone;
    for (int round = -1; round < kLabelRounds; ++round) {  // round -1 warms both
        Clock::time_point start = Clock::now();
        {
            std::unique_ptr<sdl::ScreenWidget> screen = LabelScreen(kHeight);
            sdl::PrepareFrame(*screen);
            screen->Draw(*sdl::CurrentRenderer);
            toolkit.push_back(Milliseconds(Clock::now() - start).count());
        }
        start = Clock::now();
        std::vector<SDL_Texture*> textures;
        for (const std::string& text : texts) {
            int width = 0;
            int height = 0;
            TTF_SizeUTF8(font, text.c_str(), &width, &height);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            textures.push_back(SDL_CreateTextureFromSurface(bare, surface));
            SDL_FreeSurface(surface);
        }
        alone.push_back(Milliseconds(Clock::now() - start).count());
        for (SDL_Texture* texture : textures) {
            SDL_DestroyTexture(texture);
        }
    }
    toolkit.erase(toolkit.begin());
    alone.erase(alone.begin());
    TTF_CloseFont(font);
    SDL_DestroyRenderer(bare);
    SDL_DestroyWindow(window);
    sdl::CurrentRenderer->Clear();
    return LabelTimes{Median(toolkit), Median(alone)};
}

struct Results {
    int heldMoves = 0;
    LabelTimes labels;
};

void Drive(sdl::Application& app, sdl::ScreenStack& stack, const std::string& fontPath, Results& results)
{
    pthread_setname_np(pthread_self(), "bench-driver");
    std::this_thread::sleep_for(std::chrono::seconds(2));

    // 1. Opening the library, as the action that opens it would.
    OnLoop(app, [&] {
        watch.openedAt = Clock::now();
        PushLibrary(stack);
    });
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // 2. Down held from the first row to the last.
    OnLoop(app, [] {
        watch.frames.clear();
        watch.late.clear();
    });
    const Clock::time_point pressed = Clock::now();
    Clock::time_point next = pressed;
    for (int move = 0; move < kCovers / kColumns - 1; ++move) {
        std::this_thread::sleep_until(next);
        Send(sdl::Action::Down);
        ++results.heldMoves;
        next += std::chrono::milliseconds(next - pressed < std::chrono::seconds(2) ? 150 : 50);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the last covers arrive
    OnLoop(app, [] { CheckCoversInSight(Clock::now()); });

    // 3. A screen of 50 new labels in a font not used yet, then warm against bare SDL_ttf.
    OnLoop(app, [&] {
        watch.grid = nullptr;
        stack.Pop();
        watch.labelsAt = Clock::now();
        stack.Push(LabelScreen(27));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    results.labels = OnLoop(app, [&] { return CompareLabels(fontPath); });
    sdl::Application::Quit();
}

void Report(const Results& results, const std::string& framesFile)
{
    std::vector<double> ms;
    std::ofstream out(framesFile);
    double firstResident = 0.0;
    double lastResident = 0.0;
    double mostTexture = 0.0;
    const std::size_t quarter = watch.frames.size() / 4;
    for (std::size_t i = 0; i < watch.frames.size(); ++i) {
        const FrameRecord& frame = watch.frames[i];
        ms.push_back(frame.ms);
        out << frame.at - watch.frames.front().at << ' ' << frame.ms << ' ' << frame.residentMiB << ' '
            << frame.textureMiB << '\n';
        mostTexture = std::max(mostTexture, frame.textureMiB);
        if (i < quarter) {
            firstResident = std::max(firstResident, frame.residentMiB);
        } else if (i >= watch.frames.size() - quarter) {
            lastResident = std::max(lastResident, frame.residentMiB);
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double worst = sorted.empty() ? 0.0 : sorted.back();
    const double p99 = sorted.empty() ? 0.0 : sorted[sorted.size() * 99 / 100];
    const auto over = std::count_if(ms.begin(), ms.end(), [](double frame) { return frame > 16.7; });
    std::printf(
        "library: video driver %s, back end SDLGPU, %d covers, Down %d times, frames median %.2f ms, %ld over "
        "16.7 ms\n",
        SDL_GetCurrentVideoDriver(), kCovers, results.heldMoves, Median(ms), static_cast<long>(over));
    std::printf(
        "library: resident memory, most in the first quarter of the scroll %.1f MiB, in the last %.1f MiB; "
        "texture bytes at most %.1f MiB (items' budget %.0f MiB)\n",
        firstResident, lastResident, mostTexture, static_cast<double>(kTextureBudget) / (1024.0 * 1024.0));
    std::printf("library: 50 new labels with a font not used before, action to frame %.2f ms\n", watch.coldLabelsMs);
    std::printf("library: worst frame %.2f ms, 99th percentile %.2f ms over %zu frames, placeholders left %zu\n", worst,
                p99, ms.size(), watch.late.size());
    std::printf("library: open to first frame %.2f ms, to all covers %.2f ms\n", watch.firstFrameMs, watch.allCoversMs);
    std::printf("library: 50 new labels %.2f ms, bare SDL_ttf %.2f ms\n", results.labels.toolkitMs,
                results.labels.bareMs);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::string(argv[1]) == "--make-covers") {
        return MakeCovers(argv[2]);
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_library --make-covers DIR | bench_library DIR [FRAMES_FILE]\n");
        return 2;
    }
    const std::string framesFile = argc > 2 ? argv[2] : "library-frames.dat";
    FontSearchPaths.push_back("fonts");
    ImageSearchPaths.push_back(argv[1]);
    sdl::RendererCreators["LibraryBench"] = [](const sdl::Size& size, const std::string& title,
                                               bool fullscreen) -> sdl::IRenderer* {
        return new TimedRenderer(size, title, fullscreen);
    };
    rendererName = "LibraryBench";
    sdl::Application application("library");
    application.Init();
    auto& stack = application.Root().Add<sdl::ScreenStack>();
    auto& home = stack.Push<sdl::ScreenWidget>();
    auto& title = home.Add<sdl::LabelWidget>();
    title.textStyle.font = LabelFont(24);
    title.SetText("Home");
    sdl::AddLoopService(frameTimes);
    Results results;
    const std::string fontPath = std::filesystem::absolute("fonts/Arimo-Regular.ttf").string();
    std::thread driver([&] { Drive(application, stack, fontPath, results); });
    application.Run();
    driver.join();
    sdl::RemoveLoopService(frameTimes);
    std::fflush(stdout);
    Report(results, framesFile);
    return 0;
}
