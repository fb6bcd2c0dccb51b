// SPDX-License-Identifier: Zlib
// Motion: what animations cost and that they leave nothing running behind them. A real window
// (run it on an X display), the default back end, a screen stack with a list of 1,000 entries
// and a grid of 1,000 cells showing 100. A driver thread plays the user at real speed while the
// application's own loop runs; what must be read on the loop's thread is read there (Post).
//
//   1. frames drawn for one focus move (no scroll), 10 moves, against ceil(150 ms / period) + 1;
//   2. a frame at 100 visible items while the focus slides (and while the grid also glides),
//      against a still frame of the same screen: the animation clock is held at a fixed time,
//      half-way or after the end, and frames are drawn back to back, blocks interleaved;
//   3. Down held through the 1,000 entries at the pad's repeat rate (every 150 ms, then every
//      50 ms after 2 s): the time of every frame, from the loop taking its redraw to Present;
//   4. right after that burst, 10 s with nothing to do: wakeups and CPU time of every thread
//      but the driver, from /proc.
// The last three lines are the figures quoted in docs/performance.md.
//   bench_motion [FRAMES_FILE]   (run from the build folder; FRAMES_FILE: seconds, frame ms)
//
// With --idle-after-motion [--sounds] it only moves, for bench/idle_after_motion.sh, which
// measures the process from outside: single moves, then Down held at the keyboard's repeat
// rate of 25 a second through a glide (every feedback sound enabled; --sounds: the default sound files, else
// none found), then the line "motion-idle: last animation ended" and 12 s with nothing to do.
// It prints the frames drawn per second while the key was held.

#include <SDL.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/settings.h"
#include "bench/bench_support.h"
#include "events/event_manager.h"
#include "events/loop_services.h"
#include "feedback/audio.h"
#include "feedback/audio_settings.h"
#include "feedback/default_sounds.h"
#include "motion/animation_clock.h"
#include "render/render_factory.h"
#include "render/sdlgpu/sdlgpu_renderer.h"
#include "resources/file_search.h"
#include "widgets/button_widget.h"
#include "widgets/grid_widget.h"
#include "widgets/list_widget.h"
#include "widgets/prepare_frame.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

const Clock::time_point programStart = Clock::now();

double SecondsSinceStart(Clock::time_point at)
{
    return std::chrono::duration<double>(at - programStart).count();
}

// CPU time of the whole process (the GL driver may draw on threads of its own), microseconds.
double ProcessCpuMicros()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Frames as the loop draws them: from taking the redraw event (layout, drawing) to Present.
struct FrameRecord {
    double at = 0.0;     // seconds since the program started
    double ms = 0.0;     // wall time
    double cpuMs = 0.0;  // CPU time of the process meanwhile
};

class FrameTimes final : public sdl::ILoopService {
public:
    void Observe(const SDL_Event& event) override
    {
        if (event.type == sdl::RedrawEvent) {
            started = Clock::now();
            cpuStarted = ProcessCpuMicros();
        }
    }
    void Presented()
    {
        const Clock::time_point now = Clock::now();
        records.push_back(FrameRecord{SecondsSinceStart(started), Milliseconds(now - started).count(),
                                      (ProcessCpuMicros() - cpuStarted) / 1000.0});
    }
    Clock::time_point started = Clock::now();
    double cpuStarted = 0.0;
    std::vector<FrameRecord> records;
};

FrameTimes frameTimes;

// The default back end, telling the frame timer when a frame is shown.
class TimedRenderer final : public sdl::SDLGPURenderer {
public:
    using sdl::SDLGPURenderer::SDLGPURenderer;
    void Present() override
    {
        sdl::SDLGPURenderer::Present();
        frameTimes.Presented();
    }
};

using padui_bench::OnLoop;
using padui_bench::Send;

double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What every thread but `skipped` cost so far.
padui_bench::ThreadCost ProcessCost(const std::string& skipped)
{
    padui_bench::ThreadCost total;
    for (const auto& [name, cost] : padui_bench::ThreadCosts()) {
        if (name != skipped) {
            total.ticks += cost.ticks;
            total.wakeups += cost.wakeups;
        }
    }
    return total;
}

std::unique_ptr<sdl::Widget> Entry(std::int32_t index)
{
    return std::make_unique<sdl::ButtonWidget>("Entry " + std::to_string(index + 1));
}

std::unique_ptr<sdl::Widget> Cell(std::int32_t index)
{
    auto cell = std::make_unique<sdl::ButtonWidget>(std::to_string(index + 1));
    cell->filled = true;
    cell->SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    return cell;
}

struct Screens {
    sdl::ScreenStack* stack = nullptr;
    sdl::ListWidget* list = nullptr;
    sdl::GridWidget* grid = nullptr;
};

Screens Build(sdl::ApplicationWidget& root)
{
    Screens screens;
    screens.stack = &root.Add<sdl::ScreenStack>();
    auto& listScreen = screens.stack->Push<sdl::ScreenWidget>();
    screens.list = &listScreen.Add<sdl::ListWidget>();
    screens.list->SetPosition(sdl::Point{40, 40});
    screens.list->SetSize(sdl::Size{720, 520});
    screens.list->itemSize = sdl::Size{720, 40};
    screens.list->SetDataSource(1000, Entry);
    listScreen.FocusFirst();
    return screens;
}

// Pushes the grid screen: 10 x 10 cells of 76 x 56 with 4 px between them fill the window.
void PushGrid(Screens& screens)
{
    auto& gridScreen = screens.stack->Push<sdl::ScreenWidget>();
    screens.grid = &gridScreen.Add<sdl::GridWidget>(10);
    screens.grid->SetSize(sdl::Size{800, 600});
    screens.grid->itemSize = sdl::Size{76, 56};
    screens.grid->spacing = 4;
    screens.grid->SetDataSource(1000, Cell);
    gridScreen.FocusFirst();
}

struct FrameSample {
    double wall = 0.0;  // microseconds
    double cpu = 0.0;   // microseconds of the process
};

// Frames drawn back to back as the loop draws them, on the loop's thread.
std::vector<FrameSample> DrawFrames(int count)
{
    std::vector<FrameSample> samples;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = ProcessCpuMicros();
        for (sdl::Widget* running : sdl::RunningWidgets) {
            sdl::PrepareFrame(*running);
        }
        sdl::CurrentRenderer->Clear();
        for (sdl::Widget* running : sdl::RunningWidgets) {
            running->Draw(*sdl::CurrentRenderer);
        }
        sdl::CurrentRenderer->Present();
        samples.push_back(FrameSample{std::chrono::duration<double, std::micro>(Clock::now() - start).count(),
                                      ProcessCpuMicros() - cpuStart});
    }
    return samples;
}

struct FrameCost {
    FrameSample still;   // medians
    FrameSample moving;  // medians
};

// A move is made on a clock held still; frames are then drawn with the clock held half-way
// through it and after its end, in interleaved blocks.
FrameCost MeasureFrameCost(sdl::Application& app, sdl::Action move)
{
    sdl::AnimationClock& clock = sdl::AnimationClock::Instance();
    auto held = std::make_shared<sdl::LoopClock::time_point>();
    OnLoop(app, [&] {
        *held = sdl::LoopClock::now();
        clock.SetTimeSource([held] { return *held; });
    });
    const sdl::LoopClock::time_point moved = OnLoop(app, [&] { return *held; });
    Send(move);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<FrameSample> still;
    std::vector<FrameSample> moving;
    for (int round = 0; round < 16; ++round) {
        for (const bool halfWay : {round % 2 == 0, round % 2 != 0}) {
            const auto samples = OnLoop(app, [&] {
                *held = moved + std::chrono::milliseconds(halfWay ? 75 : 1000);
                return DrawFrames(31);
            });
            auto& into = halfWay ? moving : still;
            into.insert(into.end(), samples.begin() + 1, samples.end());  // the first makes textures
        }
    }
    OnLoop(app, [&] { clock.SetTimeSource({}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto medians = [](const std::vector<FrameSample>& samples) {
        std::vector<double> wall;
        std::vector<double> cpu;
        for (const FrameSample& sample : samples) {
            wall.push_back(sample.wall);
            cpu.push_back(sample.cpu);
        }
        return FrameSample{Median(wall), Median(cpu)};
    };
    return FrameCost{medians(still), medians(moving)};
}

struct Results {
    std::string setup;
    FrameCost slide;
    FrameCost slideAndGlide;
    std::vector<FrameRecord> held;
    int heldMoves = 0;
    double framesPerMove = 0.0;
    int expectedFrames = 0;
    padui_bench::ThreadCost idle;
    long ticksPerSecond = 1;
};

void Drive(sdl::Application& app, Screens& screens, Results& results)
{
    pthread_setname_np(pthread_self(), "bench-driver");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double periodMs = OnLoop(app, [] { return Milliseconds(sdl::AnimationClock::DisplayFramePeriod()).count(); });
    const bool vsync = OnLoop(app, [] { return sdl::CurrentRenderer->GetFramePacing().vsync; });
    char setup[160];
    std::snprintf(setup, sizeof setup, "motion: video driver %s, back end SDLGPU, refresh period %.3f ms, vsync %s",
                  SDL_GetCurrentVideoDriver(), periodMs, vsync ? "reported" : "no");
    results.setup = setup;
    results.expectedFrames = static_cast<int>(std::ceil(150.0 / periodMs)) + 1;

    // 1. One focus move, down and up again: no scroll.
    std::vector<double> perMove;
    for (int i = 0; i < 10; ++i) {
        const std::size_t before = OnLoop(app, [] { return frameTimes.records.size(); });
        Send(i % 2 == 0 ? sdl::Action::Down : sdl::Action::Up);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        perMove.push_back(static_cast<double>(OnLoop(app, [] { return frameTimes.records.size(); }) - before));
    }
    results.framesPerMove = Median(perMove);

    // 2. 100 cells showing: a move that only slides the focus, then one that also scrolls.
    OnLoop(app, [&] { PushGrid(screens); });
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Mesa's software GL presents the first frames of a new screen slowly (15 to 30 ms, in its
    // copy to the X server) until the screen's content has changed once; a move there and back
    // first, so that both kinds of frame are measured after it.
    for (const sdl::Action move : {sdl::Action::Right, sdl::Action::Left}) {
        Send(move);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    results.slide = MeasureFrameCost(app, sdl::Action::Right);
    OnLoop(app, [&] { screens.grid->SetCurrentIndex(81); });  // row 8 of the 10 showing
    results.slideAndGlide = MeasureFrameCost(app, sdl::Action::Down);
    OnLoop(app, [&] { screens.stack->Pop(); });

    std::this_thread::sleep_for(std::chrono::seconds(1));

    // 3. Down held through the list at the pad's repeat rate.
    OnLoop(app, [&] {
        screens.list->SetCurrentIndex(0);
        frameTimes.records.clear();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Clock::time_point pressed = Clock::now();
    Clock::time_point next = pressed;
    for (int move = 0; move < 999; ++move) {
        std::this_thread::sleep_until(next);
        Send(sdl::Action::Down);
        ++results.heldMoves;
        next += std::chrono::milliseconds(next - pressed < std::chrono::seconds(2) ? 150 : 50);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the last glide ends
    results.held = OnLoop(app, [] { return frameTimes.records; });

    // 4. Right after that burst: nothing to do for 10 s.
    const padui_bench::ThreadCost before = ProcessCost("bench-driver");
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const padui_bench::ThreadCost after = ProcessCost("bench-driver");
    results.idle = padui_bench::ThreadCost{after.ticks - before.ticks, after.wakeups - before.wakeups};
    results.ticksPerSecond = sysconf(_SC_CLK_TCK);
    sdl::Application::Quit();
}

// Frames drawn per second between two times, from the frame records.
double FramesPerSecond(const std::vector<FrameRecord>& records, double from, double to)
{
    const auto frames =
        std::count_if(records.begin(), records.end(), [&](const FrameRecord& r) { return r.at >= from && r.at < to; });
    return to > from ? static_cast<double>(frames) / (to - from) : 0.0;
}

// Moves, a key held through a glide (a repeat every 40 ms: the X server's default rate of 25 a
// second), then nothing: the outside measurement starts at the printed line.
void DriveThenIdle(sdl::Application& app)
{
    pthread_setname_np(pthread_self(), "bench-driver");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    for (int i = 0; i < 4; ++i) {
        padui_bench::Send(i % 2 == 0 ? sdl::Action::Down : sdl::Action::Up);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    const double from = SecondsSinceStart(Clock::now());
    Clock::time_point lastMove;
    for (int repeat = 0; repeat < 75; ++repeat) {
        lastMove = Clock::now();
        padui_bench::Send(sdl::Action::Down);
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    const double to = SecondsSinceStart(Clock::now());
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the last glide ends
    const bool running = OnLoop(app, [] { return sdl::AnimationClock::Instance().Running(); });
    const std::vector<FrameRecord> records = OnLoop(app, [] { return frameTimes.records; });
    std::printf("motion-idle: holding Down through a glide, %.1f frames a second (refresh period %.3f ms)\n",
                FramesPerSecond(records, from, to),
                OnLoop(app, [] { return Milliseconds(sdl::AnimationClock::DisplayFramePeriod()).count(); }));
    // A sound played by the last move keeps the device open for the standby delay after it, as
    // documented: the idle window starts once it stood by. Looked at every 10 ms, from outside
    // the window.
    auto inStandby = [&app] {
        return OnLoop(app, [] {
            const auto* audio = dynamic_cast<const sdl::Audio*>(sdl::CurrentFeedbackHandler);
            return audio == nullptr || audio->InStandby();
        });
    };
    while (!inStandby() && Clock::now() - lastMove < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("motion-idle: audio device in standby %.0f ms after the last move\n",
                Milliseconds(Clock::now() - lastMove).count());
    std::printf("motion-idle: last animation ended%s\n", running ? " (NOT: the clock still runs)" : "");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(12));
    sdl::Application::Quit();
}

int RunIdleAfterMotion(bool sounds)
{
    FontSearchPaths.push_back("fonts");
    sdl::AudioSettings.enabledSounds = {"all"};
    if (sounds) {
        sdl::UseDefaultSounds();
    }
    sdl::RendererCreators["MotionBench"] = [](const sdl::Size& size, const std::string& title,
                                              bool fullscreen) -> sdl::IRenderer* {
        return new TimedRenderer(size, title, fullscreen);
    };
    rendererName = "MotionBench";
    sdl::Application application("motion idle");
    application.Init();
    Build(application.Root());
    sdl::AddLoopService(frameTimes);
    std::thread driver([&] { DriveThenIdle(application); });
    application.Run();
    driver.join();
    sdl::RemoveLoopService(frameTimes);
    return 0;
}

void Report(const Results& results, const std::string& framesFile)
{
    std::printf("%s\n", results.setup.c_str());
    for (const auto& [label, cost] : {std::pair<const char*, FrameCost>{"focus sliding", results.slide},
                                      {"focus sliding, grid gliding", results.slideAndGlide}}) {
        std::printf(
            "motion: frame at 100 visible items, %s: process CPU %.0f us against %.0f us still, ratio "
            "%.3f; wall %.0f us against %.0f us, ratio %.3f\n",
            label, cost.moving.cpu, cost.still.cpu, cost.moving.cpu / cost.still.cpu, cost.moving.wall, cost.still.wall,
            cost.moving.wall / cost.still.wall);
    }
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::ofstream out(framesFile);
    for (const FrameRecord& frame : results.held) {
        ms.push_back(frame.ms);
        cpuMs.push_back(frame.cpuMs);
        out << frame.at - results.held.front().at << ' ' << frame.ms << ' ' << frame.cpuMs << '\n';
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double worst = sorted.empty() ? 0.0 : sorted.back();
    const double p99 = sorted.empty() ? 0.0 : sorted[sorted.size() * 99 / 100];
    const auto over = std::count_if(ms.begin(), ms.end(), [](double frame) { return frame > 16.7; });
    const double worstCpu = cpuMs.empty() ? 0.0 : *std::max_element(cpuMs.begin(), cpuMs.end());
    const double span = results.held.empty() ? 0.0 : results.held.back().at - results.held.front().at;
    std::printf(
        "motion: Down held through the list: %d moves, %zu frames in %.1f s (%.1f a second), "
        "median %.2f ms, 99th percentile %.2f ms, %ld over 16.7 ms; CPU time of the process per frame: "
        "median %.2f ms, worst %.2f ms\n",
        results.heldMoves, ms.size(), span, span > 0.0 ? static_cast<double>(ms.size()) / span : 0.0, Median(ms), p99,
        static_cast<long>(over), Median(cpuMs), worstCpu);
    std::printf("motion: frames per move %g (expected %d)\n", results.framesPerMove, results.expectedFrames);
    std::printf("motion: after the last animation %ld wakeups, %ld ms CPU in 10 s\n", results.idle.wakeups,
                results.idle.ticks * 1000 / results.ticksPerSecond);
    std::printf("motion: worst frame %.2f ms holding Down through 1000 items\n", worst);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--idle-after-motion") {
        return RunIdleAfterMotion(argc > 2 && std::string(argv[2]) == "--sounds");
    }
    const std::string framesFile = argc > 1 ? argv[1] : "motion-frames.dat";
    FontSearchPaths.push_back("fonts");
    sdl::RendererCreators["MotionBench"] = [](const sdl::Size& size, const std::string& title,
                                              bool fullscreen) -> sdl::IRenderer* {
        return new TimedRenderer(size, title, fullscreen);
    };
    rendererName = "MotionBench";
    sdl::Application application("motion");
    application.Init();
    Screens screens = Build(application.Root());
    sdl::AddLoopService(frameTimes);
    Results results;
    std::thread driver([&] { Drive(application, screens, results); });
    application.Run();
    driver.join();
    sdl::RemoveLoopService(frameTimes);
    std::fflush(stdout);
    Report(results, framesFile);
    return 0;
}
