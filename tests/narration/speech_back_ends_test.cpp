// SPDX-License-Identifier: Zlib
// The speech back ends on their own: Speech Dispatcher with no daemon to reach falls back to
// the other voice at once, and the built-in voice (in a build with it) is heard in the mixer's
// output on SDL's disk audio driver after a move, and its old utterance stops at the next one.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "narration/narration_settings.h"
#include "narration/recording_speech.h"
#include "narration/speech_dispatcher_speech.h"
#include "narration/speech_factory.h"
#include "tests/support/sdl_test_env.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST(SpeechDispatcher, WithoutADaemonFallsBackAtOnce)
{
    padui_test::TempDir dir;
    // A socket path where nothing listens: the default one may have a daemon on a developer's machine.
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + dir.Path() + "/none.sock").c_str(), 1);
    padui_test::CapturedStdout output;
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    sdl::RecordingSpeech& fallback = *recording;
    const auto start = Clock::now();
    sdl::SpeechDispatcherSpeech speech(std::move(recording));
    speech.Say("said before the attempt is over", true);
    ASSERT_TRUE(speech.WaitUntilSettled(1000));
    const auto settled = Clock::now() - start;
    speech.Say("Options, button, 4 of 6", true);
    speech.Say("queued", false);

    EXPECT_FALSE(speech.Connected());
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(settled).count(), 1000);
    ASSERT_EQ(fallback.utterances.size(), 3u);
    EXPECT_EQ(fallback.utterances[1].text, "Options, button, 4 of 6");
    EXPECT_TRUE(fallback.utterances[1].interrupts);
    EXPECT_FALSE(fallback.utterances[2].interrupts);
    EXPECT_EQ(padui_test::CountOf(output.Text(), "Narration: Speech Dispatcher"), 1) << output.Text();
    unsetenv("SPEECHD_ADDRESS");
}

// A daemon that takes the connection and never answers (one with no audio output does that)
// must stop neither the loop nor the program's end.
TEST(SpeechDispatcher, ADaemonThatDoesNotAnswerStopsNothing)
{
    padui_test::TempDir dir;
    const std::string path = dir.Path() + "/mute.sock";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + path).c_str(), 1);
    padui_test::CapturedStdout output;
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    sdl::RecordingSpeech& fallback = *recording;
    const auto start = Clock::now();
    {
        sdl::SpeechDispatcherSpeech speech(std::move(recording));
        speech.Say("Continue, button, 1 of 6", true);  // while it waits for an answer
        EXPECT_TRUE(speech.WaitUntilSettled(3000));
        EXPECT_FALSE(speech.Connected());
        speech.Say("Options, button, 4 of 6", true);
        EXPECT_EQ(fallback.utterances.size(), 2u);
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_LT(ms, 2000);  // one second of waiting for the answer, then on
    close(listener);
    unsetenv("SPEECHD_ADDRESS");
    EXPECT_EQ(padui_test::CountOf(output.Text(), "does not answer"), 1) << output.Text();
}

TEST(SpeechDispatcher, RateFollowsWordsPerMinute)
{
    struct Row {
        int wordsPerMinute;
        int daemonRate;
    };
    const Row rows[] = {{175, 0}, {80, -100}, {450, 100}, {30, -100}, {999, 100}, {310, 49}};
    for (const Row& row : rows) {
        EXPECT_EQ(sdl::SpeechDispatcherSpeech::DaemonRate(row.wordsPerMinute), row.daemonRate) << row.wordsPerMinute;
    }
}

// The mixer's output, buffer by buffer, with the time each was mixed.
struct MixedBuffer {
    Clock::time_point time;
    double energy = 0;  // mean absolute sample value
};

std::mutex mixedMutex;
std::vector<MixedBuffer> mixed;

void RecordMix(void* /*unused*/, Uint8* stream, int length)
{
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    const int count = length / 2;
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += std::abs(samples[i]);
    }
    const std::lock_guard<std::mutex> lock(mixedMutex);
    mixed.push_back(MixedBuffer{Clock::now(), count > 0 ? sum / count : 0});
}

// The first buffer mixed at or after `from` whose energy is above (or, `loud` false, at most) the level.
Clock::time_point FirstBuffer(Clock::time_point from, bool loud, Clock::time_point deadline)
{
    constexpr double kLevel = 20.0;
    while (Clock::now() < deadline) {
        {
            const std::lock_guard<std::mutex> lock(mixedMutex);
            for (const MixedBuffer& buffer : mixed) {
                if (buffer.time >= from && (buffer.energy > kLevel) == loud) {
                    return buffer.time;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Clock::time_point::max();
}

TEST(BuiltinSpeech, HeardAfterAMoveAndCutAtTheNext)
{
    if (!sdl::HasBuiltinSpeech()) {
        GTEST_SKIP() << "built without the built-in voice (PADUI_ESPEAK)";
    }
    padui_test::TempDir dir;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir.Path() + "/out.raw").c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512), 0) << Mix_GetError();
    Mix_AllocateChannels(16);
    Mix_SetPostMix(&RecordMix, nullptr);
    {
        std::unique_ptr<sdl::ISpeech> speech = sdl::CreateBuiltinSpeech(nullptr);
        ASSERT_NE(speech, nullptr);
        speech->Configure(sdl::NarrationSettings);

        const auto firstMove = Clock::now();
        speech->Say("Difficulty, Normal, 2 of 3. A long row of words that takes a while to say.", true);
        const auto heard = FirstBuffer(firstMove, true, firstMove + std::chrono::seconds(3));
        ASSERT_NE(heard, Clock::time_point::max()) << "no speech in the mixer's output";

        // The next move, in the middle of the long utterance (about five seconds of speech),
        // says one short word: the old utterance must not go on after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto secondMove = Clock::now();
        speech->Say("Back", true);
        const auto heardAgain = FirstBuffer(secondMove, true, secondMove + std::chrono::seconds(1));
        EXPECT_NE(heardAgain, Clock::time_point::max()) << "the next utterance was not heard";
        const auto quiet = FirstBuffer(heardAgain, false, secondMove + std::chrono::seconds(2));
        ASSERT_NE(quiet, Clock::time_point::max()) << "speech went on";
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(quiet - secondMove).count(), 1500);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(FirstBuffer(quiet + std::chrono::milliseconds(100), true, Clock::now()), Clock::time_point::max())
            << "speech after the short word had ended";
        EXPECT_FALSE(speech->Speaking());
    }
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
