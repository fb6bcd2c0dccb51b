// SPDX-License-Identifier: Zlib
// What a long text costs in the paragraph widgets: laying a licence-like text (about 4 KB) out
// at 600 pixels for the first time, laying it out again for another width (the pieces'
// widths are known by then), and the first frame of a text view showing it, which makes the
// textures of the lines in sight only.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/settings.h"
#include "bench/bench_support.h"
#include "text/paragraph_text.h"
#include "widgets/text_view_widget.h"

namespace {

// About 4 KB of licence-like prose: the words of a licence in an order of a fixed seed, so that
// no line repeats another (as in a real text, and unlike one paragraph copied again and again).
std::string Licence()
{
    const char* const words[] = {"This",         "software", "is",           "provided",   "as-is,",        "without",
                                 "any",          "express",  "or",           "implied",    "warranty.",     "In",
                                 "no",           "event",    "will",         "the",        "authors",       "be",
                                 "held",         "liable",   "for",          "damages",    "arising",       "from",
                                 "use",          "of",       "this",         "Permission", "granted",       "to",
                                 "anyone",       "purpose,", "including",    "commercial", "applications,", "and",
                                 "alter",        "it",       "redistribute", "freely,",    "subject",       "following",
                                 "restrictions:"};
    const std::size_t count = sizeof(words) / sizeof(words[0]);
    std::string text;
    std::uint32_t seed = 12345;
    for (int word = 1; text.size() < 4000; ++word) {
        seed = seed * 1103515245u + 12345u;
        text += words[(seed >> 16) % count];
        text += word % 60 == 0 ? "\n" : " ";
    }
    return text;
}

FontSpec DefaultSpec()
{
    FontSpec fontSpec;
    fontSpec.fileName = "Arimo-Regular.ttf";
    fontSpec.height = 24;
    fontSpec.color = 0xffffff;
    return fontSpec;
}

// A fresh paragraph each time: every piece measured, every line laid out.
void BM_Paragraph_FirstLayout(benchmark::State& state)
{
    padui_bench::InitOnce();
    const std::string text = Licence();
    std::size_t lines = 0;
    for (auto _ : state) {
        sdl::ParagraphText paragraph;
        paragraph.Set(DefaultSpec(), text, 0, true);
        lines = paragraph.LayoutFor(600).Lines().size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

// A paragraph laid out at 600 pixels, then at 590 (a box given another width): the pieces'
// widths are known, the lines are measured again.
void BM_Paragraph_LayoutAtAnotherWidth(benchmark::State& state)
{
    padui_bench::InitOnce();
    const std::string text = Licence();
    for (auto _ : state) {
        state.PauseTiming();
        sdl::ParagraphText paragraph;
        paragraph.Set(DefaultSpec(), text, 0, true);
        paragraph.LayoutFor(600);
        state.ResumeTiming();
        benchmark::DoNotOptimize(paragraph.LayoutFor(590).Lines().size());
    }
}

// A text view made and drawn once, as a screen shown for the first time does.
void BM_TextView_FirstFrame(benchmark::State& state)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer("SDL2", 800, 600);
    const std::string text = Licence();
    for (auto _ : state) {
        sdl::TextViewWidget view;
        view.SetSize(sdl::Size{600, 400});
        view.SetText(text);
        view.Draw(*renderer);
        benchmark::DoNotOptimize(view.cachedTextures.size());
        view.ReleaseCachedTextures();
    }
}

BENCHMARK(BM_Paragraph_FirstLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paragraph_LayoutAtAnotherWidth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextView_FirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
