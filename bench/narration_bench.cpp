// SPDX-License-Identifier: Zlib
// Narration with the built-in voice on SDL's disk audio driver (it mixes a 512-frame buffer
// at 22,050 Hz every 23 ms, as a sound card would), on the menu example:
// - from a focus move (the key event queued) to the first buffer of the mixer's output that
//   holds speech, for 20 moves, each after the one before has been said in full;
// - from a move during speech to the first silent buffer (the old utterance halted);
// - Speech Dispatcher: connecting, the first utterance and a later one (client side), when its
//   daemon answers;
// - CPU time of the idle loop for 3 s with narration off, and on with nothing said.
// The last line: "narration: move to first speech sample median X ms, worst Y ms".
//   bench_narration

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "events/event_manager.h"
#include "examples/menu/menu_screens.h"
#include "feedback/audio.h"
#include "feedback/audio_settings.h"
#include "narration/builtin_speech.h"
#include "narration/narration_settings.h"
#include "narration/narrator.h"
#include "narration/speech_dispatcher_speech.h"
#include "narration/speech_factory.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The mixer's output, buffer by buffer: when it was mixed and whether it holds sound.
struct Buffer {
    Clock::time_point time;
    bool loud = false;
};
std::mutex buffersMutex;
std::vector<Buffer> buffers;

void RecordMix(void* /*unused*/, Uint8* stream, int length)
{
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    bool loud = false;
    for (int i = 0; i < length / 2 && !loud; ++i) {
        loud = std::abs(static_cast<int>(samples[i])) > 64;
    }
    const std::lock_guard<std::mutex> lock(buffersMutex);
    buffers.push_back(Buffer{Clock::now(), loud});
}

// The first buffer mixed after `from` that is loud (or quiet), waiting up to `limit`.
Clock::time_point First(Clock::time_point from, bool loud, Clock::duration limit)
{
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        {
            const std::lock_guard<std::mutex> lock(buffersMutex);
            for (const Buffer& buffer : buffers) {
                if (buffer.time >= from && buffer.loud == loud) {
                    return buffer.time;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return Clock::time_point::max();
}

void WaitUntilSaid(sdl::testing::HeadlessApp& app, sdl::ISpeech& speech)
{
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (speech.Speaking() && Clock::now() < deadline) {
        app.RunUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    app.RunUntilIdle();
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

double CpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The real loop, blocking in SDL's wait, for `seconds`; the CPU time it took.
double IdleCpu(sdl::testing::HeadlessApp& app, int seconds)
{
    std::thread stopper([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const double before = CpuMilliseconds();
    sdl::EventManager loop;
    loop.Run(app.Root());
    const double used = CpuMilliseconds() - before;
    stopper.join();
    return used;
}

void SpeechDispatcherCost()
{
    auto speech = std::make_unique<sdl::SpeechDispatcherSpeech>(nullptr);
    const auto start = Clock::now();
    if (!speech->WaitUntilSettled(3000)) {
        std::printf("speech dispatcher: the daemon took the connection but did not answer in 3 s; not measured\n");
        return;
    }
    const double connect = Milliseconds(Clock::now() - start);
    if (!speech->Connected()) {
        std::printf("speech dispatcher: no daemon answered (attempt over in %.2f ms); utterance cost not measured\n",
                    connect);
        return;
    }
    // From the loop's call to the daemon's thread having sent it (the daemon's own speech not included).
    auto t0 = Clock::now();
    speech->Say("Options, button, 4 of 6", true);
    const bool sent = speech->WaitUntilSent(3000);
    const double first = Milliseconds(Clock::now() - t0);
    std::vector<double> later;
    for (int i = 0; i < 10 && sent; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        t0 = Clock::now();
        speech->Say("Library, button, 3 of 6", true);
        speech->WaitUntilSent(3000);
        later.push_back(Milliseconds(Clock::now() - t0));
    }
    std::printf("speech dispatcher: connect %.2f ms, first utterance sent in %.3f ms, later median %.3f ms\n", connect,
                first, later.empty() ? 0.0 : Percentile(later, 0.5));
}

}  // namespace

int main()
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    if (!sdl::HasBuiltinSpeech()) {
        std::printf("narration: built without the built-in voice (configure with -DPADUI_ESPEAK=ON)\n");
        return 1;
    }
    SpeechDispatcherCost();

    FontSearchPaths.push_back("fonts");
    sdl::AudioSettings.chunkSize = 512;
    sdl::AudioSettings.standbyAfterMs = 1000;
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "narration"});
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    menu::StartMenu(stack);
    app.RunUntilIdle();

    // Idle, narration off: once the device went to standby (1 s), the loop sleeps.
    IdleCpu(app, 2);
    const double idleOff = IdleCpu(app, 3);

    sdl::NarrationSettings.backEnd = "builtin";
    sdl::Narrator& narrator = *app.GetApplication().GetNarrator();
    narrator.SetEnabled(true, true);  // loads the voice; "Narration on", then the focused widget
    sdl::ISpeech& speech = *narrator.Speech();
    Mix_SetPostMix(&RecordMix, nullptr);
    WaitUntilSaid(app, speech);

    std::vector<double> latencies;
    for (int i = 0; i < 20; ++i) {
        const auto move = Clock::now();
        app.SendKey(i % 2 == 0 ? SDLK_DOWN : SDLK_UP);
        app.RunUntilIdle();
        const auto heard = First(move, true, std::chrono::seconds(2));
        if (heard == Clock::time_point::max()) {
            std::printf("narration: move %d was not heard\n", i + 1);
            return 1;
        }
        latencies.push_back(Milliseconds(heard - move));
        std::fprintf(stderr, "move %d: %.1f ms\n", i + 1, latencies.back());
        WaitUntilSaid(app, speech);
    }

    std::vector<double> cuts;
    for (int i = 0; i < 10; ++i) {
        app.SendKey(i % 2 == 0 ? SDLK_DOWN : SDLK_UP);
        app.RunUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));  // in the middle of the utterance
        const auto cut = Clock::now();
        speech.Silence();  // what a move does first
        const auto quiet = First(cut, false, std::chrono::seconds(1));
        cuts.push_back(Milliseconds(quiet - cut));
        WaitUntilSaid(app, speech);
    }
    Mix_SetPostMix(nullptr, nullptr);

    // Standby after speech: from the loop halting the speech channel (the utterance played out)
    // to the device standing by, against AudioSettings.standbyAfterMs; both looked at every 2 ms.
    std::vector<double> standbys;
    const auto* audio = dynamic_cast<const sdl::Audio*>(sdl::CurrentFeedbackHandler);
    auto speechPlays = [] {
        return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0 && Mix_Playing(sdl::BuiltinSpeech::kSpeechChannel) != 0;
    };
    for (int i = 0; i < 10 && audio != nullptr; ++i) {
        app.SendKey(i % 2 == 0 ? SDLK_DOWN : SDLK_UP);
        app.RunUntilIdle();
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        while (speechPlays() && Clock::now() < deadline) {
            app.RunUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const auto ended = Clock::now();
        while (!audio->InStandby() && Clock::now() < deadline) {
            app.RunUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        standbys.push_back(Milliseconds(Clock::now() - ended));
    }

    // Idle, narration on with nothing said.
    IdleCpu(app, 2);
    const double idleOn = IdleCpu(app, 3);

    std::printf(
        "narration: move during speech to the first silent buffer median %.1f ms, worst %.1f ms "
        "(one buffer is 23.2 ms)\n",
        Percentile(cuts, 0.5), Percentile(cuts, 1.0));
    std::printf("narration: idle 3 s CPU, narration off %.1f ms, on and silent %.1f ms\n", idleOff, idleOn);
    if (!standbys.empty()) {
        std::printf(
            "narration: standby after the end of speech (standbyAfterMs %d), 10 utterances: min %.0f ms, "
            "median %.0f ms, max %.0f ms\n",
            sdl::AudioSettings.standbyAfterMs, Percentile(standbys, 0.0), Percentile(standbys, 0.5),
            Percentile(standbys, 1.0));
    }
    std::printf("narration: move to first speech sample median %.1f ms, worst %.1f ms\n", Percentile(latencies, 0.5),
                Percentile(latencies, 1.0));
    return 0;
}
