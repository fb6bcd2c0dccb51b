// SPDX-License-Identifier: Zlib
// The cost of CreateTextTexture for short and long texts, fitted and not, and how many
// measurements fitting makes (about log2 of the byte length); and a new screen of 50 labels
// made through the toolkit's text path beside a bare SDL_ttf loop that makes the same 50
// textures.

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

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

// The texts of a new screen: 50 different labels, all fitting.
constexpr int kScreenLabels = 50;
constexpr int kScreenWidth = 600;
std::vector<std::string> ScreenTexts()
{
    std::vector<std::string> texts;
    for (int i = 0; i < kScreenLabels; ++i) {
        texts.push_back("Entry " + std::to_string(i + 1) + ": Settings, Library & Downloads");
    }
    return texts;
}

// One new screen per iteration: each label's texture made through CreateTextTexture (font
// cache, style, fitting, rendering), then released, as a screen shown for the first time does.
void BM_NewScreen_Toolkit(benchmark::State& state)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer("SDL2", 800, 600);
    const FontSpec fontSpec = DefaultSpec();
    const std::vector<std::string> texts = ScreenTexts();
    std::vector<std::unique_ptr<sdl::ITexture>> textures;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            textures.emplace_back(CreateTextTexture(*renderer, fontSpec, text, kScreenWidth, true));
        }
        benchmark::DoNotOptimize(textures.data());
        textures.clear();
    }
    state.SetItemsProcessed(state.iterations() * kScreenLabels);
}

// The same 50 textures with SDL and SDL_ttf alone: one font opened once, each text measured,
// rendered blended and made a texture.
void BM_NewScreen_BareSdlTtf(benchmark::State& state)
{
    padui_bench::InitOnce();
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 800, 600, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    TTF_Font* font = TTF_OpenFont(padui_bench::FontPath().c_str(), DefaultSpec().height);
    const std::vector<std::string> texts = ScreenTexts();
    std::vector<SDL_Texture*> textures;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            int width = 0;
            int height = 0;
            TTF_SizeUTF8(font, text.c_str(), &width, &height);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            textures.push_back(SDL_CreateTextureFromSurface(renderer, surface));
            SDL_FreeSurface(surface);
        }
        benchmark::DoNotOptimize(textures.data());
        for (SDL_Texture* texture : textures) {
            SDL_DestroyTexture(texture);
        }
        textures.clear();
    }
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    state.SetItemsProcessed(state.iterations() * kScreenLabels);
}

BENCHMARK(BM_NewScreen_BareSdlTtf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewScreen_Toolkit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateTextTexture_Short_Fits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateTextTexture_Short_Fitted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateTextTexture_Long_Fits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateTextTexture_Long_Fitted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
