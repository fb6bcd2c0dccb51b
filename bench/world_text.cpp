// SPDX-License-Identifier: Zlib
// World text against an independent shaper: each string drawn by a label (default font, 24
// pixels, white on black, the SDL2 back end) and compared with the reference picture of the
// same string (bench/world_text.sh makes them with pango-view).
//
//   bench_world_text <list> <out-dir>
//       each line of <list>: name TAB text TAB reference-png
//       prints per string the ink overlap and the ratio of the ink widths against their
//       thresholds, and writes <out-dir>/<name>.png: ours above, the reference below.
//
// Ink is a pixel's brightest channel (text is white, emoji keep their colours); a pixel at least
// half covered is inked. Both pictures are cut to their ink's bounding box and laid on each
// other at its top-left corner. The overlap is the share of inked pixels that have ink in the
// other picture within one pixel, the smaller of the two ways: 1 for the same picture or one
// hinted a little differently, lower for glyphs moved, missing or of another size.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings.h"
#include "bench/bench_support.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "widgets/label_widget.h"
#include "widgets/screen_widget.h"

namespace {

constexpr int kWidth = 780;  // within the headless window
constexpr int kHeight = 48;
// Calibrated on the 14 strings: drawings that look alike (other hinting, the same places) score
// 0.983 and above; a reference whose right half is moved by 2 pixels (printed beside each row)
// scores 0.956 at most.
constexpr double kOverlapThreshold = 0.97;
constexpr double kWidthTolerance = 0.03;

// A pixel at least half covered counts as ink.
constexpr float kInk = 0.5f;

struct Ink {
    int width = 0;
    int height = 0;
    std::vector<float> values;  // width x height, 0..1
    [[nodiscard]] float At(int x, int y) const
    {
        return x < width && y < height ? values[static_cast<std::size_t>(y) * width + x] : 0.0f;
    }
};

Ink InkOf(SDL_Surface* source)
{
    Ink ink;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (surface == nullptr) {
        return ink;
    }
    int left = surface->w;
    int top = surface->h;
    int right = -1;
    int bottom = -1;
    std::vector<float> all(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 pixel = row[x];
            const Uint32 brightest = std::max({(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF});
            const float value = static_cast<float>(brightest) / 255.0f;
            all[static_cast<std::size_t>(y) * surface->w + x] = value;
            if (value > 0.0f) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left) {
        ink.width = right - left + 1;
        ink.height = bottom - top + 1;
        ink.values.resize(static_cast<std::size_t>(ink.width) * ink.height);
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) {
                ink.values[static_cast<std::size_t>(y) * ink.width + x] =
                    all[static_cast<std::size_t>(y + top) * surface->w + x + left];
            }
        }
    }
    SDL_FreeSurface(surface);
    return ink;
}

// The share of a's ink pixels (half covered or more) that have ink of b within one pixel.
double CoveredShare(const Ink& a, const Ink& b)
{
    int inked = 0;
    int near = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) < kInk) {
                continue;
            }
            ++inked;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    found = x + dx >= 0 && y + dy >= 0 && b.At(x + dx, y + dy) >= kInk;
                }
            }
            near += found ? 1 : 0;
        }
    }
    return inked > 0 ? static_cast<double>(near) / inked : 0.0;
}

// Ink where the other picture has ink too, within a pixel (hinting moves edges by less): the
// smaller of the two shares, so that neither missing nor extra glyphs go unseen.
double Overlap(const Ink& a, const Ink& b)
{
    return std::min(CoveredShare(a, b), CoveredShare(b, a));
}

// The same ink with its right half moved 2 pixels further right: a run placed 2 pixels off,
// which the overlap must not take for the same picture.
Ink RightHalfMoved(const Ink& ink)
{
    constexpr int kMove = 2;
    Ink moved;
    moved.width = ink.width + kMove;
    moved.height = ink.height;
    moved.values.assign(static_cast<std::size_t>(moved.width) * moved.height, 0.0f);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const int to = x < ink.width / 2 ? x : x + kMove;
            moved.values[static_cast<std::size_t>(y) * moved.width + to] = ink.At(x, y);
        }
    }
    return moved;
}

SDL_Surface* Drawn(const std::string& text)
{
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "world text"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& label = screen.Add<sdl::LabelWidget>();
    label.SetPosition(sdl::Point{0, 0});
    label.SetSize(sdl::Size{kWidth, kHeight});
    label.SetText(text);
    app.RunUntilIdle();
    sdl::SurfaceHandle captured = app.Capture();
    return captured ? SDL_ConvertSurfaceFormat(captured.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
}

// Ours above the reference, for looking at what differs.
void SaveSideBySide(SDL_Surface* ours, SDL_Surface* reference, const std::string& path)
{
    const int width = std::max(kWidth, reference->w);
    SDL_Surface* both = SDL_CreateRGBSurfaceWithFormat(0, width, kHeight + reference->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (both == nullptr) {
        return;
    }
    SDL_FillRect(both, nullptr, SDL_MapRGB(both->format, 0, 0, 0));
    SDL_Rect label{0, 0, kWidth, kHeight};
    SDL_Rect below{0, kHeight, reference->w, reference->h};
    SDL_BlitSurface(ours, &label, both, nullptr);
    SDL_BlitSurface(reference, nullptr, both, &below);
    IMG_SavePNG(both, path.c_str());
    SDL_FreeSurface(both);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_world_text <list> <out-dir>\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    FontSearchPaths.push_back(PADUI_FONT_DIR);
    std::ifstream list(argv[1]);
    const std::string outDir = argv[2];
    std::string line;
    int within = 0;
    int total = 0;
    std::printf("%-16s %8s %9s %11s %-8s %s\n", "string", "overlap", "threshold", "width ratio", "verdict",
                "reference with half moved 2 px");
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string name;
        std::string text;
        std::string referencePath;
        if (!std::getline(fields, name, '\t') || !std::getline(fields, text, '\t') ||
            !std::getline(fields, referencePath, '\t')) {
            continue;
        }
        SDL_Surface* reference = IMG_Load(referencePath.c_str());
        SDL_Surface* ours = nullptr;
        padui_bench::Quietly([&] { ours = Drawn(text); });
        if (reference == nullptr || ours == nullptr) {
            std::printf("%-16s no picture\n", name.c_str());
            continue;
        }
        const Ink ourInk = InkOf(ours);
        const Ink referenceInk = InkOf(reference);
        const double overlap = Overlap(ourInk, referenceInk);
        const double widthRatio = referenceInk.width > 0 ? static_cast<double>(ourInk.width) / referenceInk.width : 0;
        const bool good = overlap >= kOverlapThreshold && std::fabs(widthRatio - 1.0) <= kWidthTolerance;
        within += good ? 1 : 0;
        ++total;
        std::printf("%-16s %8.3f %9.2f %11.3f %-8s %.3f\n", name.c_str(), overlap, kOverlapThreshold, widthRatio,
                    good ? "within" : "differs", Overlap(referenceInk, RightHalfMoved(referenceInk)));
        std::string picture = outDir;
        picture += "/" + name + ".png";
        SaveSideBySide(ours, reference, picture);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(reference);
    }
    std::printf("world text: %d of %d strings within the thresholds (overlap >= %.2f, width within %.0f %%)\n", within,
                total, kOverlapThreshold, kWidthTolerance * 100);
    return 0;
}
