// The cost of CreateTextTexture for short and long texts, fitted and not, and how many
// measurements fitting makes (about log2 of the byte length).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "resources/font_cache.h"
#include "resources/text_fitting.h"
#include "resources/text_metrics.h"
#include "resources/text_texture.h"

namespace {

const std::string kShort = "Hello World";
std::string LongText()
{
    std::string text;
    while (text.size() < 400) {
        text += "The quick brown fox jumps over the lazy dog. ";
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

// Counts the measurements that fitting asks for.
class CountingMetrics : public StringUtils::ITextMetrics {
public:
    explicit CountingMetrics(StringUtils::ITextMetrics& inner) : real(inner) {}
    int MeasureText(const std::string& text, int& width, int& height) override
    {
        ++count;
        return real.MeasureText(text, width, height);
    }
    StringUtils::ITextMetrics& real;
    int count = 0;
};

void CreateText(benchmark::State& state, const std::string& text, int maximumWidth)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer("SDL2", 800, 600);
    const FontSpec fontSpec = DefaultSpec();
    for (auto _ : state) {
        std::unique_ptr<sdl::ITexture> texture(CreateTextTexture(*renderer, fontSpec, text, maximumWidth, true));
        benchmark::DoNotOptimize(texture.get());
    }
    TextMetrics metrics(GetStyledFont(fontSpec));
    CountingMetrics counting(metrics);
    StringUtils::FitTextToWidth(counting, text, maximumWidth, true);
    state.counters["measurements"] = counting.count;
    state.counters["log2_bytes"] = std::log2(static_cast<double>(text.size()));
}

void BM_CreateTextTexture_Short_Fits(benchmark::State& state)
{
    CreateText(state, kShort, 10000);
}
void BM_CreateTextTexture_Short_Fitted(benchmark::State& state)
{
    CreateText(state, kShort, 60);
}
void BM_CreateTextTexture_Long_Fits(benchmark::State& state)
{
    CreateText(state, LongText(), 100000);
}
void BM_CreateTextTexture_Long_Fitted(benchmark::State& state)
{
    CreateText(state, LongText(), 300);
}

BENCHMARK(BM_CreateTextTexture_Short_Fits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateTextTexture_Short_Fitted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateTextTexture_Long_Fits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateTextTexture_Long_Fitted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
