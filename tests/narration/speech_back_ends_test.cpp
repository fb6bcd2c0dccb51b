// SPDX-License-Identifier: Zlib
// The speech back ends on their own: Speech Dispatcher with no daemon to reach falls back to
// the other voice at once, and with a daemon that answers it is told each utterance; the
// built-in voice (in a build with it) is heard in the mixer's output on SDL's disk audio
// driver after a move, and its old utterance stops at the next one.

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "events/loop_services.h"
#include "feedback/audio.h"
#include "feedback/audio_settings.h"
#include "narration/builtin_speech.h"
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

// A daemon that answers: a small stand-in on a local socket that speaks enough of the
// daemon's line protocol (a reply to each command, the text of SPEAK up to its "." line) and
// keeps what it was sent. Connections are served one after another: the back end's probe,
// then the client library's.
class AnsweringDaemon {
public:
    explicit AnsweringDaemon(const std::string& path)
    {
        listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        listening = listener >= 0 && bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    listen(listener, 4) == 0;
        if (listening) {
            server = std::thread([this] { Serve(); });
        }
    }
    ~AnsweringDaemon()
    {
        stop = true;
        if (server.joinable()) {
            server.join();
        }
        if (listener >= 0) {
            close(listener);
        }
    }
    AnsweringDaemon(const AnsweringDaemon&) = delete;
    AnsweringDaemon& operator=(const AnsweringDaemon&) = delete;

    bool Listening() const { return listening; }
    // What it was sent: commands upper-cased, each SPEAK's text as "text: ...".
    std::vector<std::string> Received()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return received;
    }

private:
    static bool ReadyToRead(int fd)
    {
        pollfd ready{fd, POLLIN, 0};
        return poll(&ready, 1, 20) == 1;
    }

    void Serve()
    {
        while (!stop) {
            if (!ReadyToRead(listener)) {
                continue;
            }
            const int client = accept(listener, nullptr, nullptr);
            if (client >= 0) {
                Talk(client);
                close(client);
            }
        }
    }

    void Reply(int client, const char* text) { send(client, text, std::strlen(text), MSG_NOSIGNAL); }

    void Talk(int client)
    {
        std::string pending;
        std::string text;
        bool inText = false;
        char chunk[512];
        while (!stop) {
            if (!ReadyToRead(client)) {
                continue;
            }
            const ssize_t got = recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) {
                return;
            }
            pending.append(chunk, static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 2);
                if (inText) {
                    if (line != ".") {
                        text += (text.empty() ? "" : "\n") + line;
                        continue;
                    }
                    inText = false;
                    Keep("text: " + text);
                    text.clear();
                    Reply(client, "225-1\r\n225 OK MESSAGE QUEUED\r\n");
                    continue;
                }
                std::transform(line.begin(), line.end(), line.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
                Keep(line);
                if (line == "QUIT") {
                    Reply(client, "231 HAPPY HACKING\r\n");
                    return;
                }
                if (line == "SPEAK") {
                    inText = true;
                    Reply(client, "230 OK RECEIVING DATA\r\n");
                } else {
                    Reply(client, "200 OK\r\n");
                }
            }
        }
    }

    void Keep(const std::string& line)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        received.push_back(line);
    }

    int listener = -1;
    bool listening = false;
    std::atomic<bool> stop{false};
    std::thread server;
    std::mutex mutex;
    std::vector<std::string> received;
};

// Connected, the back end hands everything to the daemon on its own thread: the settings,
// a cancel before an utterance that cuts in and none before one that waits its turn; the
// fallback says nothing and is silenced by what cuts in (it may have begun before the
// daemon answered); the connection closes without being left behind.
TEST(SpeechDispatcher, ADaemonThatAnswersIsToldEachUtterance)
{
    padui_test::TempDir dir;
    const std::string path = dir.Path() + "/answering.sock";
    std::vector<std::string> received;
    std::string log;
    {
        AnsweringDaemon daemon(path);
        ASSERT_TRUE(daemon.Listening());
        setenv("SPEECHD_ADDRESS", ("unix_socket:" + path).c_str(), 1);
        padui_test::CapturedStdout output;
        auto recording = std::make_unique<sdl::RecordingSpeech>();
        sdl::RecordingSpeech& fallback = *recording;
        {
            sdl::SpeechDispatcherSpeech speech(std::move(recording));
            ASSERT_TRUE(speech.WaitUntilSettled(3000));
            ASSERT_TRUE(speech.Connected());
            sdl::NarrationSettingsRecord settings;
            settings.wordsPerMinute = 310;
            settings.volume = 80;
            settings.language = "fr-FR";
            speech.Configure(settings);
            speech.Say("Options, button, 4 of 6", true);
            speech.Say("Difficulty, Normal, 2 of 3", false);
            EXPECT_TRUE(speech.WaitUntilSent(3000));
            speech.Silence();
            EXPECT_TRUE(speech.WaitUntilSent(3000));
            EXPECT_TRUE(fallback.utterances.empty());
            EXPECT_EQ(fallback.silenced, 2);  // cut off by the utterance that cut in, and by Silence
        }
        unsetenv("SPEECHD_ADDRESS");
        received = daemon.Received();
        log = output.Text();
    }
    EXPECT_EQ(padui_test::CountOf(log, "left behind"), 0) << log;

    // The probe's QUIT comes first; then what the back end sent, in order, without the
    // client library's own lines (its name, the priority before each SPEAK).
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front(), "QUIT");
    std::vector<std::string> told;
    for (const std::string& line : received) {
        const bool ours = line.rfind("SET SELF RATE", 0) == 0 || line.rfind("SET SELF VOLUME", 0) == 0 ||
                          line.rfind("SET SELF LANGUAGE", 0) == 0 || line.rfind("CANCEL", 0) == 0 ||
                          line.rfind("text: ", 0) == 0;
        if (ours) {
            told.push_back(line);
        }
    }
    const std::vector<std::string> expected = {
        "SET SELF RATE 49",
        "SET SELF VOLUME 60",
        "SET SELF LANGUAGE FR-FR",
        "CANCEL SELF",
        "text: Options, button, 4 of 6",
        "text: Difficulty, Normal, 2 of 3",
        "CANCEL SELF",
    };
    EXPECT_EQ(told, expected);
}

// The real daemon, on a socket of the test's own, with its output on libao's null driver and
// its dummy module (no sound device needed). It dies (SIGKILL), comes back, and stops
// answering (SIGSTOP) as the test says.
class RealDaemon {
public:
    static constexpr const char* kProgram = "/usr/bin/speech-dispatcher";

    explicit RealDaemon(const padui_test::TempDir& dir)
        : home(dir.Path()), socketPath(dir.File("speechd.sock")), logPath(dir.File("speechd.out"))
    {
        padui_test::WriteFile(dir.File("speechd.conf"), "AudioOutputMethod \"libao\"\n");
        padui_test::WriteFile(dir.File(".libao"), "default_driver=null\n");
    }
    ~RealDaemon() { Kill(); }
    RealDaemon(const RealDaemon&) = delete;
    RealDaemon& operator=(const RealDaemon&) = delete;

    const std::string& SocketPath() const { return socketPath; }

    // Starts it and waits until it answers a line of its protocol, 10 s at most.
    bool Start()
    {
        unlink(socketPath.c_str());
        std::vector<std::string> args = {kProgram, "-s", "-c", "unix_socket", "-S", socketPath,
                                         "-t",     "0",  "-C", home,          "-L", home};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        std::string homeVariable = "HOME=" + home;
        std::string runtimeVariable = "XDG_RUNTIME_DIR=" + home;
        std::string pathVariable = "PATH=/usr/bin:/bin";
        char* envp[] = {homeVariable.data(), runtimeVariable.data(), pathVariable.data(), nullptr};
        posix_spawn_file_actions_t output;  // its log lines, away from the test's output
        posix_spawn_file_actions_init(&output);
        posix_spawn_file_actions_addopen(&output, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&output, 1, 2);
        const int spawned = posix_spawn(&pid, kProgram, &output, nullptr, argv.data(), envp);
        posix_spawn_file_actions_destroy(&output);
        if (spawned != 0) {
            pid = -1;
            return false;
        }
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (Answers()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void Kill()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    void Stop() { kill(pid, SIGSTOP); }

private:
    bool Answers() const
    {
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
        bool answered = false;
        if (connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            static const char kQuit[] = "QUIT\r\n";
            send(probe, kQuit, sizeof kQuit - 1, MSG_NOSIGNAL);
            pollfd reply{probe, POLLIN, 0};
            answered = poll(&reply, 1, 1000) == 1;
        }
        close(probe);
        return answered;
    }

    std::string home;
    std::string socketPath;
    std::string logPath;
    pid_t pid = -1;
};

// A daemon that dies, restarts or stops answering never ends the program (a write to its
// closed socket would raise SIGPIPE, whose default ends the process); what is said next goes
// to the fallback, and a later utterance connects again to the daemon that came back. A
// daemon that stops answering breaks the connection after a bounded wait, as one that died.
TEST(SpeechDispatcher, ADaemonThatDiesRestartsOrStopsAnsweringEndsNothing)
{
    if (access(RealDaemon::kProgram, X_OK) != 0) {
        GTEST_SKIP() << "speech-dispatcher is not installed (scripts/setup installs it)";
    }
    padui_test::TempDir dir;
    RealDaemon daemon(dir);
    ASSERT_TRUE(daemon.Start());
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + daemon.SocketPath()).c_str(), 1);
    padui_test::CapturedStdout output;
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    sdl::RecordingSpeech& fallback = *recording;
    std::vector<std::string> said;  // what the fallback said after each step
    std::vector<int> connected;     // whether the daemon was connected after each step
    {
        sdl::SpeechDispatcherSpeech speech(std::move(recording));
        speech.SetRetryDelay(0);  // each utterance while the daemon is away tries it again
        const auto step = [&](const std::string& text) {
            speech.Say(text, false);
            speech.WaitUntilSent(5000);
            speech.WaitUntilSettled(5000);
            connected.push_back(speech.Connected() ? 1 : 0);
            said.push_back(fallback.utterances.empty() ? "" : fallback.utterances.back().text);
        };
        speech.WaitUntilSettled(5000);
        step("Continue, button, 1 of 6");  // to the daemon
        daemon.Kill();
        step("said as it died");          // written to its closed socket: the connection breaks
        step("Options, button, 4 of 6");  // to the fallback; tries the daemon, which is gone
        daemon.Start();
        step("Library, button, 2 of 6");  // to the fallback; connects to the daemon that came back
        step("Quit, button, 6 of 6");     // to the daemon again
        daemon.Stop();
        step("said as it froze");         // no reply within the bound: the connection breaks
        step("Credits, button, 5 of 6");  // to the fallback
        daemon.Kill();
    }
    unsetenv("SPEECHD_ADDRESS");
    const std::string log = output.Text();
    EXPECT_EQ(connected, (std::vector<int>{1, 0, 0, 1, 1, 0, 0})) << log;
    EXPECT_EQ(said, (std::vector<std::string>{"", "", "Options, button, 4 of 6", "Library, button, 2 of 6",
                                              "Library, button, 2 of 6", "Library, button, 2 of 6",
                                              "Credits, button, 5 of 6"}))
        << log;
    EXPECT_EQ(padui_test::CountOf(log, "stopped answering"), 2) << log;
    EXPECT_EQ(padui_test::CountOf(log, "Speech Dispatcher answers again"), 1) << log;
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

// Standby counts from the end of speech: once the loop has halted the drained speech channel,
// the device stands by no sooner than standbyAfterMs after that, however long ago the utterance
// began.
TEST(BuiltinSpeech, StandbyCountsFromTheEndOfSpeech)
{
    if (!sdl::HasBuiltinSpeech()) {
        GTEST_SKIP() << "built without the built-in voice (PADUI_ESPEAK)";
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    padui_test::SdlSession session{SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER};
    padui_test::TempDir dir;
    padui_test::ScopedWorkingDirectory cwd(dir.Path());  // no sound files: speech alone plays
    sdl::AudioSettings.standbyAfterMs = 3000;
    {
        padui_test::CapturedStdout quiet;
        sdl::Audio audio;
        audio.Open();
        ASSERT_FALSE(audio.InStandby());
        std::unique_ptr<sdl::ISpeech> speech = sdl::CreateBuiltinSpeech(&audio);
        ASSERT_NE(speech, nullptr);
        speech->Configure(sdl::NarrationSettings);
        speech->Say("Options, Difficulty, Normal, 2 of 3", true);
        ASSERT_NE(Mix_Playing(sdl::BuiltinSpeech::kSpeechChannel), 0);

        // The loop's passes, woken by the voice's posts, until the channel is halted.
        const auto deadline = sdl::LoopClock::now() + std::chrono::seconds(20);
        sdl::LoopClock::time_point beforeTheHalt{};
        while (Mix_Playing(sdl::BuiltinSpeech::kSpeechChannel) != 0 && sdl::LoopClock::now() < deadline) {
            SDL_WaitEventTimeout(nullptr, 100);
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            beforeTheHalt = sdl::LoopClock::now();
            sdl::RunLoopWork();
        }
        ASSERT_EQ(Mix_Playing(sdl::BuiltinSpeech::kSpeechChannel), 0) << "the speech never ended";
        EXPECT_FALSE(audio.InStandby());
        EXPECT_GE(audio.NextServiceTime(sdl::LoopClock::now()), beforeTheHalt + std::chrono::milliseconds(3000));
        speech.reset();
    }
    sdl::ResetAudioSettings();
    Mix_CloseAudio();
}

}  // namespace
