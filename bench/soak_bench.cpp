// SPDX-License-Identifier: Zlib
// The soak: a long scripted run of the menu example (its screens and a 100,000-entry list)
// on each back end, one frame per action, sampling resident memory and the textures the
// toolkit holds. Prints a line per sample and a summary per back end:
//   bench_soak ACTIONS [BACKEND...]      (back ends: SDL2 SDLGPU; both by default)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "examples/menu/menu_soak.h"
#include "resources/file_search.h"

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_soak ACTIONS [BACKEND...]\n");
        return 2;
    }
    const long long actions = std::atoll(argv[1]);
    std::vector<std::string> backends(argv + 2, argv + argc);
    if (backends.empty()) {
        backends = {"SDL2", "SDLGPU"};
    }
    FontSearchPaths.push_back("fonts");
    const long long sampleEvery = std::max(1LL, actions / 200);
    const long long warmUp = actions / 10;
    int result = 0;
    for (const std::string& backend : backends) {
        menu::MenuSoak soak(backend);
        long warmResident = 0;
        long mostResident = 0;
        int mostTextures = 0;
        const auto start = std::chrono::steady_clock::now();
        for (long long step = 1; step <= actions; ++step) {
            soak.Step();
            if (step % sampleEvery == 0 || step == warmUp) {
                const long resident = menu::ResidentKiB();
                const int textures = soak.LiveTextures();
                mostTextures = std::max(mostTextures, textures);
                if (step == warmUp) {
                    warmResident = resident;
                }
                if (step >= warmUp) {
                    mostResident = std::max(mostResident, resident);
                }
                std::printf("soak backend=%s action=%lld rss_kib=%ld live_textures=%d depth=%d long_list_index=%d\n",
                            backend.c_str(), step, resident, textures, soak.Stack().Depth(), soak.LongListIndex());
                std::fflush(stdout);
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long finalResident = menu::ResidentKiB();
        const long growth = mostResident - warmResident;
        const bool memoryMet = growth <= 1024;
        const bool texturesMet = mostTextures <= menu::MenuSoak::TextureBound();
        std::printf(
            "soak summary backend=%s actions=%lld seconds=%.0f actions_per_second=%.0f rss_after_warm_up_kib=%ld "
            "rss_most_kib=%ld rss_final_kib=%ld growth_kib=%ld (target 1024: %s) most_live_textures=%d "
            "(bound %d: %s)\n",
            backend.c_str(), actions, seconds, static_cast<double>(actions) / seconds, warmResident, mostResident,
            finalResident, growth, memoryMet ? "met" : "MISSED", mostTextures, menu::MenuSoak::TextureBound(),
            texturesMet ? "met" : "MISSED");
        std::fflush(stdout);
        if (!memoryMet || !texturesMet) {
            result = 1;
        }
    }
    return result;
}
