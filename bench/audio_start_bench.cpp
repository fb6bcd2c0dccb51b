// SPDX-License-Identifier: Zlib
// How long a feedback sound takes to start with the audio device open and after standby,
// through SDL's disk audio driver (it writes each mixed buffer to a file at the pace of a
// sound card): from the Play call to its return, and to the first buffer holding the sound.
// Median and worst of 15 runs each.
//   bench_audio_start SOUNDS_DIR

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "feedback/audio.h"
#include "feedback/audio_settings.h"
#include "resources/file_search.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// True once the file holds a sample louder than the noise floor.
bool HoldsSound(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    Sint16 sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        if (std::abs(static_cast<int>(sample)) > 256) {
            return true;
        }
    }
    return false;
}

struct Run {
    double call = 0.0;
    double firstBuffer = 0.0;
};

Run StartOnce(bool afterStandby, const std::string& output)
{
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    sdl::Audio audio;
    audio.Open();
    SDL_Delay(150);  // the device runs, mixing silence
    if (afterStandby) {
        audio.Service(sdl::LoopClock::now());  // nothing plays: standby
        if (!audio.InStandby()) {
            std::fprintf(stderr, "standby did not happen\n");
            std::exit(1);
        }
    }
    const auto start = Clock::now();
    audio.Play(sdl::Ok);
    Run run;
    run.call = Milliseconds(Clock::now() - start);
    while (!HoldsSound(output)) {
        if (Clock::now() - start > std::chrono::seconds(2)) {
            std::fprintf(stderr, "the sound never reached the device\n");
            std::exit(1);
        }
        SDL_Delay(1);
    }
    run.firstBuffer = Milliseconds(Clock::now() - start);
    audio.Close();
    return run;
}

void Report(const char* label, std::vector<Run> runs)
{
    auto statistic = [&](double Run::*field) {
        std::vector<double> values;
        for (const Run& run : runs) {
            values.push_back(run.*field);
        }
        std::sort(values.begin(), values.end());
        return std::make_pair(values[values.size() / 2], values.back());
    };
    const auto call = statistic(&Run::call);
    const auto first = statistic(&Run::firstBuffer);
    std::printf(
        "sound start, %s: Play call median %.2f ms (worst %.2f), first buffer with the sound median %.1f ms "
        "(worst %.1f)\n",
        label, call.first, call.second, first.first, first.second);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_audio_start SOUNDS_DIR\n");
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_Init(SDL_INIT_AUDIO | SDL_INIT_TIMER);
    SoundSearchPaths.push_back(argv[1]);
    sdl::AudioSettings.enabledSounds = {"all"};
    sdl::AudioSettings.volume = 100;
    const std::string output =
        std::string(std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp") + "/padui-audio-start.raw";
    for (const bool afterStandby : {false, true}) {
        std::vector<Run> runs;
        for (int i = 0; i < 15; ++i) {
            runs.push_back(StartOnce(afterStandby, output));
        }
        Report(afterStandby ? "after standby (device opened by the sound)" : "device open", runs);
    }
    std::remove(output.c_str());
    SDL_Quit();
    return 0;
}
