// SPDX-License-Identifier: Zlib
// Speech Dispatcher through its client library, loaded with SDL_LoadObject. What it uses:
// spd_open2 (single mode, on the back end's own thread; no autospawn), spd_say at text
// priority (queued), spd_cancel, spd_set_voice_rate, spd_set_volume, spd_set_language,
// spd_close. Left out: voice choice by name, index marks and the daemon's notifications (so
// Speaking cannot be known from it).
#include "narration/speech_dispatcher_speech.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <utility>

#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "app/log.h"
#include "narration/narration_settings.h"

#if __has_include(<speech-dispatcher/libspeechd.h>)
#include <speech-dispatcher/libspeechd.h>
#define PADUI_HAVE_SPEECHD_HEADER 1  // NOLINT(cppcoreguidelines-macro-usage): tested by #ifdef
#endif

namespace sdl {

namespace {

// What the loop asks of the daemon's thread.
struct Command {
    enum class Kind { None, Say, Cancel } kind = Kind::None;
    std::string text;
};

#ifdef PADUI_HAVE_SPEECHD_HEADER

// The client library, loaded at run time, and its connection.
struct Client {
    void* object = nullptr;
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_voice_rate) setRate = nullptr;
    decltype(&spd_set_volume) setVolume = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    decltype(&spd_get_default_address) defaultAddress = nullptr;
    decltype(&SPDConnectionAddress__free) freeAddress = nullptr;
    SPDConnection* connection = nullptr;

    Client() = default;
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    Client(Client&&) = delete;
    Client& operator=(Client&&) = delete;
    ~Client()
    {
        if (connection != nullptr) {
            close(connection);
        }
        if (object != nullptr) {
            SDL_UnloadObject(object);
        }
    }

    template <typename F>
    bool Find(F& function, const char* name)
    {
        function = reinterpret_cast<F>(SDL_LoadFunction(object, name));
        return function != nullptr;
    }

    bool Load()
    {
        object = SDL_LoadObject("libspeechd.so.2");
        return object != nullptr && Find(open, "spd_open2") && Find(close, "spd_close") && Find(say, "spd_say") &&
               Find(cancel, "spd_cancel") && Find(setRate, "spd_set_voice_rate") && Find(setVolume, "spd_set_volume") &&
               Find(setLanguage, "spd_set_language") && Find(defaultAddress, "spd_get_default_address") &&
               Find(freeAddress, "SPDConnectionAddress__free");
    }
};

#endif

}  // namespace

struct SpeechDispatcherSpeech::State {
    using Clock = std::chrono::steady_clock;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Command> commands;
    bool settled = false;
    bool connected = false;
    bool sending = false;
    bool quit = false;
    bool done = false;
    bool settingsChanged = false;
    bool configured = false;  ///< rate, volume and language were given
    int rate = 0;
    int volume = 0;
    std::string language;
    std::string fallbackName;
    bool retryable = false;  ///< the client library is there: a daemon not answering may answer later
    bool retrying = false;   ///< the loop asked the daemon's thread to try again
    Clock::time_point nextTry;
    Clock::duration retryAfter = std::chrono::milliseconds(SpeechDispatcherSpeech::kRetryAfterMs);
};

namespace {

using State = SpeechDispatcherSpeech::State;

void Settle(State& state, bool connected)
{
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.settled = true;
    state.connected = connected;
    state.retrying = false;
    if (connected) {
        state.settingsChanged = state.configured;  // a daemon answering again knows nothing of this client
    } else {
        state.commands.clear();
        state.sending = false;
        state.nextTry = State::Clock::now() + state.retryAfter;
    }
    state.changed.notify_all();
}

void Finish(State& state)
{
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.done = true;
    state.changed.notify_all();
}

#ifdef PADUI_HAVE_SPEECHD_HEADER

// Whether the daemon at a local socket answers a line of its protocol within kProbeMs. The
// client library waits for its answers without end, and the thread waiting then holds a lock
// that the C library's flushing at exit waits for: a daemon that takes connections and never
// answers (one without an audio output does that) must never reach it.
constexpr int kProbeMs = SpeechDispatcherSpeech::kProbeMs;

bool SocketAnswers(const std::string& path)
{
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    bool answered = false;
    if (connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        static const char kQuit[] = "QUIT\r\n";
        if (send(probe, kQuit, sizeof kQuit - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kQuit - 1)) {
            pollfd reply{probe, POLLIN, 0};
            answered = poll(&reply, 1, kProbeMs) == 1 && (reply.revents & POLLIN) != 0;
        }
    }
    close(probe);
    return answered;
}

// The daemon's local socket does not answer; any other address (or none found) is left to the library.
bool SilentDaemon(Client& client, std::string& where)
{
    char* error = nullptr;
    SPDConnectionAddress* address = client.defaultAddress(&error);
    std::free(error);
    bool silent = false;
    if (address != nullptr && address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name != nullptr) {
        where = address->unix_socket_name;
        silent = access(where.c_str(), F_OK) == 0 && !SocketAnswers(where);
    }
    if (address != nullptr) {
        client.freeAddress(address);
    }
    return silent;
}

// A retry that fails says nothing: the loss was logged once, and the fallback speaks meanwhile.
bool Connect(Client& client, State& state, bool again)
{
    std::string where;
    if (SilentDaemon(client, where)) {
        if (!again) {
            Log("Narration: Speech Dispatcher at %s does not answer - speaking with %s\n", where.c_str(),
                state.fallbackName.c_str());
        }
        return false;
    }
    char* error = nullptr;
    // Single mode: the replies are read on this thread, which waits for them anyway. The
    // threaded mode's reading thread is only needed for the daemon's notifications, which are
    // not used, and the library's close destroys that thread's mutexes before it joins it.
    client.connection = client.open("padui", "narration", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
    if (client.connection == nullptr && !again) {
        Log("Narration: Speech Dispatcher cannot be reached (%s) - speaking with %s\n",
            error != nullptr ? error : "no answer", state.fallbackName.c_str());
    }
    std::free(error);  // the client library hands its message over with malloc
    if (client.connection == nullptr) {
        return false;
    }
    // The library waits for each reply without end: a daemon that stops answering would hold
    // this thread (and, through the stream's lock, the C library's flushing at exit) for good.
    // Bounded, a reply that does not come breaks the connection as a daemon's death does.
    const timeval bound{kProbeMs / 1000, static_cast<suseconds_t>(kProbeMs % 1000) * 1000};
    setsockopt(client.connection->socket, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    setsockopt(client.connection->socket, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
    if (again) {
        Log("Narration: Speech Dispatcher answers again\n");
    }
    return true;
}

// The library's replies come through a stream over the socket, which it closes (socket
// included) when a reply fails: the daemon died, restarted or did not answer in time.
bool Broken(const Client& client)
{
    return client.connection->stream == nullptr;
}

void Drop(Client& client, State& state)
{
    Log("Narration: Speech Dispatcher stopped answering - speaking with %s until it answers again\n",
        state.fallbackName.c_str());
    client.connection->socket = -1;  // closed with the stream already; the number may be another's by now
    client.close(client.connection);
    client.connection = nullptr;
    Settle(state, false);
}

// The library writes to the daemon with plain write(), and a write to a daemon that died
// raises SIGPIPE, whose default action ends the program. Blocking it on this thread alone,
// which does nothing but talk to the daemon, leaves the program's own SIGPIPE handling as the
// program set it (a library must not change a process-wide disposition); the library's flag
// for writes without the signal (MSG_NOSIGNAL) is not ours to pass, and Linux has no
// SO_NOSIGPIPE. The write then fails with EPIPE and the reply that follows breaks the
// connection. A SIGPIPE raised by a write is aimed at the writing thread: it stays pending
// here, never delivered, and goes with the thread.
void KeepBrokenPipesOnThisThread()
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

// Sends what the loop queued until told to stop (false) or the connection breaks (true).
bool Serve(Client& client, State& state)
{
    while (true) {
        Command command;
        int rate = 0;
        int volume = 0;
        std::string language;
        bool applySettings = false;
        {
            std::unique_lock<std::mutex> lock(state.mutex);
            state.sending = false;
            state.changed.notify_all();
            state.changed.wait(lock, [&] { return state.quit || !state.commands.empty() || state.settingsChanged; });
            if (state.quit) {
                return false;
            }
            applySettings = std::exchange(state.settingsChanged, false);
            rate = state.rate;
            volume = state.volume;
            language = state.language;
            if (!state.commands.empty()) {
                command = std::move(state.commands.front());
                state.commands.pop_front();
                state.sending = true;
            }
        }
        if (applySettings) {
            client.setRate(client.connection, rate);
            client.setVolume(client.connection, volume);
            if (!language.empty()) {
                client.setLanguage(client.connection, language.c_str());
            }
        }
        if (command.kind == Command::Kind::Say) {
            client.say(client.connection, SPD_TEXT, command.text.c_str());
        } else if (command.kind == Command::Kind::Cancel) {
            client.cancel(client.connection);
        }
        if (Broken(client)) {
            return true;
        }
    }
}

// Until the loop asks for another try (true) or the end (false).
bool WaitForRetry(State& state)
{
    std::unique_lock<std::mutex> lock(state.mutex);
    state.changed.wait(lock, [&] { return state.quit || state.retrying; });
    return !state.quit;
}

// The daemon's thread: connects, sends what the loop queued, and connects again when the loop
// asks after a loss, until told to stop.
void Talk(const std::shared_ptr<State>& shared)
{
    KeepBrokenPipesOnThisThread();
    State& state = *shared;
    Client client;
    if (!client.Load()) {
        Log("Narration: the Speech Dispatcher client library is not installed (%s) - speaking with %s\n",
            SDL_GetError(), state.fallbackName.c_str());
        Settle(state, false);
        Finish(state);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        state.retryable = true;
    }
    bool again = false;
    while (true) {
        const bool connected = Connect(client, state, again);
        Settle(state, connected);
        if (connected && !Serve(client, state)) {
            break;  // told to stop
        }
        if (connected) {
            Drop(client, state);
        }
        if (!WaitForRetry(state)) {
            break;
        }
        again = true;
    }
    Finish(state);
}

#else

void Talk(const std::shared_ptr<State>& shared)
{
    Log("Narration: built without Speech Dispatcher - speaking with %s\n", shared->fallbackName.c_str());
    Settle(*shared, false);
    Finish(*shared);
}

#endif

}  // namespace

SpeechDispatcherSpeech::SpeechDispatcherSpeech(std::unique_ptr<ISpeech> fallbackSpeech)
    : fallback(std::move(fallbackSpeech)), state(std::make_shared<State>())
{
    state->fallbackName = fallback ? "the " + std::string(fallback->Name()) + " voice" : "no voice";
    talker = std::thread([shared = state] { Talk(shared); });
}

SpeechDispatcherSpeech::~SpeechDispatcherSpeech()
{
    std::unique_lock<std::mutex> lock(state->mutex);
    state->quit = true;
    state->changed.notify_all();
    const bool done =
        state->changed.wait_for(lock, std::chrono::milliseconds(kStopWaitMs), [this] { return state->done; });
    lock.unlock();
    if (done) {
        talker.join();
    } else {
        // It waits on a daemon that does not answer; it ends when the daemon does, or with the process.
        Log("Narration: Speech Dispatcher does not answer - its connection is left behind\n");
        talker.detach();
    }
}

bool SpeechDispatcherSpeech::Connected() const
{
    const std::lock_guard<std::mutex> lock(state->mutex);
    return state->connected;
}

bool SpeechDispatcherSpeech::WaitUntilSettled(int milliseconds)
{
    std::unique_lock<std::mutex> lock(state->mutex);
    return state->changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return state->settled; });
}

bool SpeechDispatcherSpeech::WaitUntilSent(int milliseconds)
{
    std::unique_lock<std::mutex> lock(state->mutex);
    return state->changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                   [this] { return state->commands.empty() && !state->sending; });
}

void SpeechDispatcherSpeech::SetRetryDelay(int milliseconds)
{
    const std::lock_guard<std::mutex> lock(state->mutex);
    state->retryAfter = std::chrono::milliseconds(std::max(milliseconds, 0));
    state->nextTry = std::min(state->nextTry, State::Clock::now() + state->retryAfter);
}

// On an utterance, never on a timer: a program that says nothing is never woken by the retries.
void SpeechDispatcherSpeech::TryAgainWhenDue()
{
    const std::lock_guard<std::mutex> lock(state->mutex);
    if (state->retryable && state->settled && !state->retrying && !state->connected &&
        State::Clock::now() >= state->nextTry) {
        state->retrying = true;
        state->settled = false;  // until this attempt is over
        state->changed.notify_all();
    }
}

int SpeechDispatcherSpeech::DaemonRate(int wordsPerMinute)
{
    const int wpm = std::clamp(wordsPerMinute, 80, 450);
    return wpm < 175 ? (wpm - 175) * 100 / 95 : (wpm - 175) * 100 / 275;
}

void SpeechDispatcherSpeech::Configure(const NarrationSettingsRecord& settings)
{
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->rate = DaemonRate(settings.wordsPerMinute);
        state->volume = ClampedNarrationVolume(settings) * 2 - 100;
        state->language = NarrationLanguage(settings);
        state->settingsChanged = true;
        state->configured = true;
    }
    state->changed.notify_all();
    if (fallback) {
        fallback->Configure(settings);
    }
}

void SpeechDispatcherSpeech::Say(const std::string& text, bool interrupt)
{
    bool toDaemon = false;
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        toDaemon = state->connected;
        if (toDaemon) {
            if (interrupt) {
                state->commands.clear();
                state->commands.push_back(Command{Command::Kind::Cancel, {}});
            }
            state->commands.push_back(Command{Command::Kind::Say, text});
            state->changed.notify_all();
        }
    }
    if (!toDaemon) {
        TryAgainWhenDue();
    }
    if (!fallback) {
        return;
    }
    if (!toDaemon) {
        fallback->Say(text, interrupt);
    } else if (interrupt) {
        fallback->Silence();  // what it began before the daemon answered is cut off as well
    }
}

void SpeechDispatcherSpeech::Silence()
{
    {
        const std::lock_guard<std::mutex> lock(state->mutex);
        if (state->connected) {
            state->commands.clear();
            state->commands.push_back(Command{Command::Kind::Cancel, {}});
            state->changed.notify_all();
        }
    }
    if (fallback) {
        fallback->Silence();
    }
}

bool SpeechDispatcherSpeech::Speaking() const
{
    return fallback && fallback->Speaking();
}

}  // namespace sdl
