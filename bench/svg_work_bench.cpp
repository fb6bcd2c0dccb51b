// SPDX-License-Identifier: Zlib
// What the regression inputs of the SVG fuzz target cost to draw (each through
// CreateSurfaceFromSVG at its own size, as a program's icon is drawn), beside a plain small
// icon: a stroke the rasteriser would cut into thousands of dashes outside the picture must
// cost about what a plain icon costs.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "render/svg/svg_surface.h"

namespace {

const char* const kPlainIcon =
    "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>"
    "<rect x='2' y='2' width='28' height='28' rx='4' fill='#3366cc'/>"
    "<path d='M8 16 L14 22 L24 10' stroke='#ffffff' stroke-width='3' fill='none' stroke-linecap='round'/>"
    "<circle cx='16' cy='16' r='12' stroke='#000000' stroke-dasharray='2 2' fill='none'/></svg>";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Draw(benchmark::State& state, const std::string& svg)
{
    for (auto _ : state) {
        unsigned char* pixels = nullptr;
        SDL_Surface* surface = sdl::CreateSurfaceFromSVG(svg, &pixels);
        benchmark::DoNotOptimize(surface);
        SDL_FreeSurface(surface);
        std::free(pixels);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BM_Svg/plain-icon", [](benchmark::State& state) {
        Draw(state, kPlainIcon);
    })->Unit(benchmark::kMillisecond);
    const char* other = std::getenv("PADUI_SVG_FOLDER");  // another folder of documents to time
    const std::string folder = other != nullptr ? other : PADUI_SVG_REGRESSIONS;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0) {
                const std::string svg = ReadFile(folder + "/" + name);
                benchmark::RegisterBenchmark(("BM_Svg/" + name).c_str(), [svg](benchmark::State& state) {
                    Draw(state, svg);
                })->Unit(benchmark::kMillisecond);
            }
        }
        closedir(dir);
    }
    // The figures go to standard error: standard output takes the refusals' and caps' log lines.
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    std::freopen("/dev/null", "w", stdout);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
