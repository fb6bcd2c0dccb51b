// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Speech through the desktop's speech daemon (Speech Dispatcher), so that the player's own
/// voice settings apply. Its client library (LGPL) is loaded at run time; nothing is linked.
/// Connecting can take a while when the daemon starts, so it is done on a thread of its own;
/// until it is connected, and for good when the daemon cannot be reached (one logged line),
/// what is said goes to the fallback back end given at construction. The daemon is never
/// started by the toolkit.
///
/// Threads: the connecting thread only opens the connection and hands it over under a mutex;
/// Say, Silence and Configure run on the loop's thread. The destructor waits for the thread.

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "speech.h"

namespace sdl {

/// Speaks through the Speech Dispatcher daemon when it answers, else through a fallback.
class SpeechDispatcherSpeech : public ISpeech {
public:
    /// Starts connecting at once; `fallback` (may be null) speaks until then, or instead.
    explicit SpeechDispatcherSpeech(std::unique_ptr<ISpeech> fallback);
    /// Waits for the connecting thread, then closes the connection.
    ~SpeechDispatcherSpeech() override;
    SpeechDispatcherSpeech(const SpeechDispatcherSpeech&) = delete;
    SpeechDispatcherSpeech& operator=(const SpeechDispatcherSpeech&) = delete;

    /// "speech-dispatcher".
    const char* Name() const override { return "speech-dispatcher"; }
    /// To the daemon when connected (cancelling what it says first for `interrupt`), else to the fallback.
    void Say(const std::string& text, bool interrupt) override;
    /// Cancels the daemon's speech, and the fallback's.
    void Silence() override;
    /// Rate, volume and language for the daemon and the fallback.
    void Configure(const NarrationSettingsRecord& settings) override;
    /// The fallback's answer; the daemon does not say when it is done.
    bool Speaking() const override;

    /// Whether the connection attempt is over (connected or not).
    bool Settled() const;
    /// Whether the daemon answered.
    bool Connected() const;
    /// Waits for the connection attempt to be over; for tests and benchmarks.
    void WaitUntilSettled();
    /// The fallback back end, or null.
    ISpeech* Fallback() const { return fallback.get(); }

    /// The daemon's rate (-100..100, 0 its default) for a rate in words a minute (175 is 0).
    static int DaemonRate(int wordsPerMinute);

private:
    struct Library;
    void Connect();
    void ApplySettings();

    std::unique_ptr<ISpeech> fallback;
    std::unique_ptr<Library> library;  ///< the loaded client library and its connection
    mutable std::mutex mutex;          ///< guards the state below, set by the connecting thread
    bool settled = false;
    bool connected = false;
    std::string language;
    int rate = 0;
    int volume = 0;
    std::thread connecting;
};

}  // namespace sdl
