// SPDX-License-Identifier: Zlib
// What text costs a screen shown for the first time, in one process, medians of rounds:
//
//   bench_text_cost screen [rounds]
//       a new screen of 50 labels (widgets made, drawn once: texture made and copied, the frame
//       presented) beside a bare SDL_ttf loop making and copying the same 50 textures; the two
//       alternate, the order swapped every round (default 7 rounds of 200 screens each).
//   bench_text_cost cjk [rounds]
//       a page of 3,000 distinct Han characters (60 labels of 50) drawn for the first time, the
//       fallback answers and fonts forgotten before (fontconfig's own start is paid once, before
//       the rounds, and printed apart), then the same page drawn a second time (default 7 rounds).
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "resources/font_cache.h"
#include "resources/text_texture.h"
#include "text/font_fallback.h"
#include "widgets/container.h"
#include "widgets/label_widget.h"

namespace {

// Times first-time text drawing through the toolkit and prints medians over several rounds. The
// main function picks one of two measurements and the number of rounds. One builds whole screens
// of labels and sets each round's time against a plain SDL_ttf loop that uses the same texts, font
// height and positions. The other makes textures for a long page twice in a row, after emptying
// the fallback and font caches, so a cold pass is followed by a warm one. Both collect per-round
// times in vectors and reduce them with the same median.
constexpr float kWidth = 800;
constexpr float kHeight = 600;
constexpr int kLabels = 50;
// Each round's time is divided by this, so a round of 900 ms counts as 4.5 ms a screen.
constexpr int kScreensPerRound = 200;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's rounds in order. Needs at least one value; main
// keeps the rounds at 1 or more. Seven values give the one at index 3, four give the mean of
// indexes 1 and 2.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

FontSpec DefaultSpec()
{
    FontSpec fontSpec;
    fontSpec.fileName = "Arimo-Regular.ttf";
    fontSpec.height = 24;
    fontSpec.color = 0xffffff;
    return fontSpec;
}

std::vector<std::string> ScreenTexts()
{
    std::vector<std::string> texts;
    texts.reserve(kLabels);
    for (int i = 0; i < kLabels; ++i) {
        texts.push_back("Entry " + std::to_string(i + 1) + ": Settings, Library & Downloads");
    }
    return texts;
}

// Fills two columns of 25 rows, top to bottom: index 30 is column 1, row 5, at (400, 120). The
// last row starts at 576, so 24-pixel rows just fill the 600-pixel height. Both sides place their
// texts with it.
sdl::Point RowOf(int index)
{
    const int column = index / 25;
    return sdl::Point{static_cast<float>(column * 400), static_cast<float>((index % 25) * 24)};
}

// One new screen: 50 labels made, drawn (each makes its texture and copies it), presented, gone.
double ToolkitScreens(sdl::IRenderer& renderer, const std::vector<std::string>& texts, const FontSpec& fontSpec)
{
    const Clock::time_point start = Clock::now();
    for (int screen = 0; screen < kScreensPerRound; ++screen) {
        // Declared inside the loop, so tearing the screen down is timed too and no widget lasts
        // into the next screen.
        sdl::Container root;
        root.SetSize(sdl::Size{kWidth, kHeight});
        for (int i = 0; i < kLabels; ++i) {
            auto& label = root.Add<sdl::LabelWidget>();
            label.textStyle.font = fontSpec;
            label.SetPosition(RowOf(i));
            label.SetSize(sdl::Size{600, 30});  // every text fits: the same pixels as the bare loop
            label.SetText(texts[static_cast<std::size_t>(i)]);
        }
        renderer.Clear();
        root.Draw(renderer);
        renderer.Present();
    }
    return MillisecondsSince(start) / kScreensPerRound;
}

// Plain handles with no destructor: Screen opens and releases them, and BareScreens only borrows
// them.
struct Bare {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
};

double BareScreens(const Bare& bare, const std::vector<std::string>& texts)
{
    std::vector<SDL_Texture*> textures;
    const Clock::time_point start = Clock::now();
    for (int screen = 0; screen < kScreensPerRound; ++screen) {
        SDL_RenderClear(bare.renderer);
        for (int i = 0; i < kLabels; ++i) {
            const std::string& text = texts[static_cast<std::size_t>(i)];
            int width = 0;
            int height = 0;
            // The size is not read afterwards; the call counts as part of the timed work, and the
            // copy takes its size from the surface.
            TTF_SizeUTF8(bare.font, text.c_str(), &width, &height);
            SDL_Surface* surface = TTF_RenderUTF8_Blended(bare.font, text.c_str(), SDL_Color{255, 255, 255, 255});
            SDL_Texture* texture = SDL_CreateTextureFromSurface(bare.renderer, surface);
            const sdl::Point at = RowOf(i);
            const SDL_Rect place{static_cast<int>(at.x), static_cast<int>(at.y), surface->w, surface->h};
            SDL_RenderCopy(bare.renderer, texture, nullptr, &place);
            // The texture holds its own pixels by now, and the surface's width and height have
            // already been read for the copy.
            SDL_FreeSurface(surface);
            textures.push_back(texture);
        }
        SDL_RenderPresent(bare.renderer);
        // Textures live until the frame is presented, and their release falls inside the measured
        // time, as the widgets' does on the other side.
        for (SDL_Texture* texture : textures) {
            SDL_DestroyTexture(texture);
        }
        textures.clear();
    }
    return MillisecondsSince(start) / kScreensPerRound;
}

int Screen(int rounds)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer("SDL2", kWidth, kHeight);
    Bare bare;
    bare.window = SDL_CreateWindow("bare", 0, 0, static_cast<int>(kWidth), static_cast<int>(kHeight), 0);
    bare.renderer = SDL_CreateRenderer(bare.window, -1, 0);
    bare.font = TTF_OpenFont(padui_bench::FontPath().c_str(), DefaultSpec().height);
    if (!renderer || bare.renderer == nullptr || bare.font == nullptr) {
        std::fprintf(stderr, "bench_text_cost: no renderer or font\n");
        return 1;
    }
    const std::vector<std::string> texts = ScreenTexts();
    const FontSpec fontSpec = DefaultSpec();
    // Warm both: glyph caches filled, fonts open, as for any screen after the first.
    padui_bench::Quietly([&] { ToolkitScreens(*renderer, texts, fontSpec); });
    BareScreens(bare, texts);
    std::vector<double> toolkit;
    std::vector<double> plain;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        double ours = 0;
        double theirs = 0;
        // Even rounds start with the toolkit, odd ones with the bare loop, so neither side always
        // runs second. With 7 rounds the toolkit goes first 4 times.
        if (round % 2 == 0) {
            ours = ToolkitScreens(*renderer, texts, fontSpec);
            theirs = BareScreens(bare, texts);
        } else {
            theirs = BareScreens(bare, texts);
            ours = ToolkitScreens(*renderer, texts, fontSpec);
        }
        toolkit.push_back(ours);
        plain.push_back(theirs);
        ratios.push_back(ours / theirs);
        std::printf("round %d: toolkit %.3f ms, bare %.3f ms, ratio %.2f\n", round + 1, ours, theirs, ours / theirs);
    }
    // The two printed ratios can differ. Toolkit times 2, 3, 10 against bare times 1, 3, 4 have
    // equal medians, ratio 1.00, while the rounds' own ratios 2, 1, 2.5 have median 2.00.
    std::printf(
        "new screen of 50 labels: toolkit %.3f ms, bare SDL_ttf %.3f ms, ratio %.2f (median of %d rounds; "
        "median of the rounds' ratios %.2f; target <= 1.5)\n",
        Median(toolkit), Median(plain), Median(toolkit) / Median(plain), rounds, Median(ratios));
    TTF_CloseFont(bare.font);
    SDL_DestroyRenderer(bare.renderer);
    SDL_DestroyWindow(bare.window);
    return 0;
}

// 3,000 distinct Han characters from U+4E00 on, 50 to a label.
std::vector<std::string> CjkPage()
{
    std::vector<std::string> labels;
    std::string label;
    for (char32_t character = 0x4E00; character < 0x4E00 + 3000; ++character) {
        // Three-byte UTF-8, which fits since the range U+4E00 to U+59B7 lies within U+0800 to
        // U+FFFF. U+4E00 becomes E4 B8 80.
        label += static_cast<char>(0xE0 | (character >> 12));
        label += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        label += static_cast<char>(0x80 | (character & 0x3F));
        // Offset 49 closes the first label and offset 2999 the sixtieth, so no partial label is
        // left over. A character count that is not a multiple of 50 would lose its tail.
        if ((character - 0x4E00) % 50 == 49) {
            labels.push_back(label);
            label.clear();
        }
    }
    return labels;
}

// Times texture creation and release only; nothing is copied to the screen or presented. A label
// without a texture is reported on standard error, and the pass goes on with its time included.
double DrawPage(sdl::IRenderer& renderer, const std::vector<std::string>& page, const FontSpec& fontSpec)
{
    const Clock::time_point start = Clock::now();
    for (const std::string& text : page) {
        std::unique_ptr<sdl::ITexture> texture(CreateTextTexture(renderer, fontSpec, text, 100000, true));
        if (!texture) {
            std::fprintf(stderr, "bench_text_cost: a CJK label drew nothing\n");
        }
    }
    return MillisecondsSince(start);
}

int Cjk(int rounds)
{
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer("SDL2", kWidth, kHeight);
    if (!renderer) {
        return 1;
    }
    const std::vector<std::string> page = CjkPage();
    FontSpec fontSpec = DefaultSpec();
    fontSpec.height = 16;
    const Clock::time_point init = Clock::now();
    FcInit();
    std::printf("fontconfig's start (once per process): %.1f ms\n", MillisecondsSince(init));
    std::vector<double> first;
    std::vector<double> second;
    for (int round = 0; round < rounds; ++round) {
        // Both resets come before every first draw; without them only round 1 could be cold. The
        // second draw follows with no reset, so it reuses what the first one left behind.
        fontFallback.Forget();
        fontCache.CloseAll();
        first.push_back(DrawPage(*renderer, page, fontSpec));
        second.push_back(DrawPage(*renderer, page, fontSpec));
        std::printf("round %d: first draw %.1f ms, second draw %.1f ms\n", round + 1, first.back(), second.back());
    }
    const double ratio = Median(first) / Median(second);
    std::printf(
        "3,000-character CJK page: first draw %.1f ms, second draw %.1f ms, ratio %.2f (median of %d rounds; "
        "target <= 2)\n",
        Median(first), Median(second), ratio, rounds);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "screen";
    // Text that is not a number, zero and negative values all become 1 round, which keeps the
    // medians from getting an empty vector. The count is read only as the second argument, after
    // the mode.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    padui_bench::InitOnce();
    if (mode == "cjk") {
        return Cjk(rounds);
    }
    // Any mode other than "cjk" ends up here, not just "screen".
    return Screen(rounds);
}
