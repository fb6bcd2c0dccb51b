// SPDX-License-Identifier: Zlib
// What one keystroke costs in a text field that already holds 100, 10,000 or 100,000
// characters: a letter pressed on the on-screen keyboard (Select, as from a pad) with a list of
// 1,000 words to complete from, then the frame it draws, in a headless application on each back
// end. Iterations alternate a letter and X (delete before the caret), so the length stays put;
// the caret at the end of the text, or in its middle.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"

namespace {

// Prose-like text of the length: words of a few letters, spaces between.
std::string Prose(std::size_t characters)
{
    const std::string words = "the licence grants you freedom to share and change all versions of a program ";
    std::string text;
    while (text.size() < characters) {
        text += words;
    }
    text.resize(characters);
    return text;
}

std::vector<std::string> WordList()
{
    std::vector<std::string> words;
    for (int i = 0; i < 1000; ++i) {
        words.push_back("Title " + std::to_string(i) + " of the collection");
    }
    return words;
}

void Keystroke(benchmark::State& state, const char* backend, bool inTheMiddle)
{
    padui_bench::InitOnce();
    FontSearchPaths.push_back(padui_bench::FontPath());
    std::unique_ptr<sdl::testing::HeadlessApp> app;
    sdl::TextFieldWidget* field = nullptr;
    padui_bench::Quietly([&] {
        app = std::make_unique<sdl::testing::HeadlessApp>(sdl::testing::HeadlessOptions{backend, "keystroke"});
        auto& stack = app->Root().Add<sdl::ScreenStack>();
        auto& screen = stack.Push<sdl::ScreenWidget>();
        field = &screen.Add<sdl::TextFieldWidget>("Licence");
        field->SetPosition(sdl::Point{40.0f, 40.0f});
        field->SetSize(sdl::Size{600.0f, 40.0f});
        field->SetSuggestionWords(WordList());
        field->SetText(Prose(static_cast<std::size_t>(state.range(0))));
        for (std::int64_t i = 0; inTheMiddle && i < state.range(0) / 2; ++i) {
            field->MoveCaret(-1);
        }
        screen.FocusFirst();
        app->RunUntilIdle();
        app->SendAction(sdl::Action::Select);  // opens the keyboard; its highlight rests on a letter
        app->RunUntilIdle();
    });
    if (field->Keyboard() == nullptr) {
        state.SkipWithError("no keyboard");
        return;
    }
    bool type = true;
    for (auto _ : state) {
        app->SendAction(type ? sdl::Action::Select : sdl::Action::Delete);
        app->RunUntilIdle();
        type = !type;
    }
    benchmark::DoNotOptimize(field->Text().size());
    state.counters["characters"] = static_cast<double>(field->Text().size());
    padui_bench::Quietly([&] { app.reset(); });
    FontSearchPaths.pop_back();
}

void BM_Keystroke_SDL2(benchmark::State& state)
{
    Keystroke(state, "SDL2", false);
}
void BM_Keystroke_SDLGPU(benchmark::State& state)
{
    Keystroke(state, "SDLGPU", false);
}
void BM_KeystrokeInTheMiddle_SDL2(benchmark::State& state)
{
    Keystroke(state, "SDL2", true);
}
void BM_KeystrokeInTheMiddle_SDLGPU(benchmark::State& state)
{
    Keystroke(state, "SDLGPU", true);
}

}  // namespace

BENCHMARK(BM_Keystroke_SDL2)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Keystroke_SDLGPU)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeInTheMiddle_SDL2)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeInTheMiddle_SDLGPU)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
