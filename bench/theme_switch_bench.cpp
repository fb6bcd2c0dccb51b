// SPDX-License-Identifier: Zlib
// A theme switch's frame: the menu example's options screen in the TV look at 1920 x 1080
// (on the main screen, as the menu opens it), switched dark -> light -> high contrast -> dark
// with sdl::ApplyTheme and drawn, against a plain frame of the same screen after a focus move,
// and against what a program did before live themes: the new theme put in the settings, the
// screen stack cleared and both screens pushed again, then drawn. The three are interleaved
// round by round, so that a busy machine slows them alike; each figure is the median of every
// round's time, in milliseconds, for the step (the switch, the move, the rebuild), the frame
// after it (PrepareFrame, Clear, Draw, Present) and both.
//
//   bench_theme_switch [ROUNDS]   (default 90 rounds: each switch and rebuild 30 times a kind)
//
// Reduced motion is on, as the rebuild workaround turned the slide off: every frame is the
// still picture after its change. bench/theme_switch_instructions.sh runs it under callgrind,
// which counts SwitchFrame, MoveFrame and RebuildFrame.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "bench/bench_support.h"
#include "examples/menu/menu_look.h"
#include "examples/menu/menu_screens.h"
#include "motion/motion_settings.h"
#include "resources/button_glyphs.h"
#include "resources/image_texture_cache.h"
#include "widgets/prepare_frame.h"
#include "widgets/screen_stack.h"
#include "widgets/theme_change.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The variants in the order they are switched to, from dark: dark -> light -> high contrast -> dark.
constexpr sdl::TvVariant kCycle[] = {sdl::TvVariant::Light, sdl::TvVariant::HighContrast, sdl::TvVariant::Dark};

// One frame as the event loop draws it: the layouts catch up, then the picture.
void Frame(sdl::IRenderer& renderer, sdl::Widget& root)
{
    sdl::PrepareFrame(root);
    renderer.Clear();
    root.Draw(renderer);
    renderer.Present();
}

void OpenOptions(sdl::ScreenStack& stack)
{
    menu::StartMenu(stack);
    stack.Push<menu::OptionsScreen>(stack);
}

// What one round's step and its frame took.
struct Timed {
    double step = 0;
    double frame = 0;
};

template <typename Step>
Timed Time(sdl::IRenderer& renderer, sdl::Widget& root, Step step)
{
    const auto start = Clock::now();
    step();
    const auto stepped = Clock::now();
    Frame(renderer, root);
    const auto drawn = Clock::now();
    return Timed{Milliseconds(stepped - start).count(), Milliseconds(drawn - stepped).count()};
}

// Out of line, so that callgrind counts each kind alone.
__attribute__((noinline)) Timed SwitchFrame(sdl::IRenderer& renderer, sdl::ScreenStack& stack, sdl::TvVariant to)
{
    return Time(renderer, stack, [&] { sdl::ApplyTheme(stack, menu::MenuTheme(to)); });
}

// Down from the first row (every rebuild puts the focus back there) to the next.
__attribute__((noinline)) Timed MoveFrame(sdl::IRenderer& renderer, sdl::ScreenStack& stack)
{
    return Time(renderer, stack, [&] { stack.HandleAction(sdl::Action::Down); });
}

__attribute__((noinline)) Timed RebuildFrame(sdl::IRenderer& renderer, sdl::ScreenStack& stack, sdl::TvVariant to)
{
    return Time(renderer, stack, [&] {
        Settings.theme = menu::MenuTheme(to);
        stack.Clear();
        OpenOptions(stack);
    });
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    const char* name;
    std::vector<Timed> times;
};

std::vector<double> Totals(const Series& series)
{
    std::vector<double> totals;
    for (const Timed& timed : series.times) {
        totals.push_back(timed.step + timed.frame);
    }
    return totals;
}

void Report(const Series& series)
{
    std::vector<double> steps;
    std::vector<double> frames;
    for (const Timed& timed : series.times) {
        steps.push_back(timed.step);
        frames.push_back(timed.frame);
    }
    const std::vector<double> totals = Totals(series);
    std::printf("theme switch: %-12s n=%zu  step %.3f ms  frame %.3f ms  both %.3f ms  (slowest both %.3f ms)\n",
                series.name, series.times.size(), Median(steps), Median(frames), Median(totals),
                *std::max_element(totals.begin(), totals.end()));
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 90;
    padui_bench::InitOnce();
    sdl::GlyphSearchPaths.emplace_back(PADUI_GLYPH_DIR);
    sdl::MotionSettings.reducedMotion = true;
    menu::MenuOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.variant = sdl::TvVariant::Dark;
    menu::ApplyMenuOptions(options);
    std::unique_ptr<sdl::IRenderer> renderer =
        padui_bench::MakeRenderer("SDL2", static_cast<float>(kWidth), static_cast<float>(kHeight));
    Series switches{"switch", {}};
    Series moves{"focus move", {}};
    Series rebuilds{"rebuild", {}};
    {
        sdl::ScreenStack stack;
        stack.SetSize(sdl::Size{static_cast<float>(kWidth), static_cast<float>(kHeight)});
        padui_bench::Quietly([&] {
            OpenOptions(stack);
            Frame(*renderer, stack);  // the first frame makes the textures, as in a real run
            // One untimed cycle of each kind: what is made once a run (fonts of each size) is made.
            for (sdl::TvVariant variant : kCycle) {
                SwitchFrame(*renderer, stack, variant);
                RebuildFrame(*renderer, stack, variant);
                MoveFrame(*renderer, stack);
            }
            // Round by round the variant advances for the switch and the rebuild alike, so that
            // each kind goes through every change of the cycle in turn.
            int next = 0;
            for (int round = 0; round < rounds; ++round) {
                switches.times.push_back(SwitchFrame(*renderer, stack, kCycle[next++ % 3]));
                moves.times.push_back(MoveFrame(*renderer, stack));
                rebuilds.times.push_back(RebuildFrame(*renderer, stack, kCycle[next++ % 3]));
            }
        });
        stack.ReleaseCachedTextures();
    }
    ClearImageTextureCache();
    renderer.reset();
    std::printf(
        "theme switch: the options screen at %d x %d, SDL2 on the dummy driver's software renderer, "
        "%d rounds, medians\n",
        kWidth, kHeight, rounds);
    for (const Series* series : {&switches, &moves, &rebuilds}) {
        Report(*series);
    }
    const auto both = [](const Series& series) { return Median(Totals(series)); };
    std::printf("theme switch: switch / focus move %.2f, rebuild / switch %.2f\n", both(switches) / both(moves),
                both(rebuilds) / both(switches));
    menu::ForgetChoices();
    ResetSettings();
    return 0;
}
