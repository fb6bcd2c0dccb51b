// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Speech through the desktop's speech daemon (Speech Dispatcher), so that the player's own
/// voice settings apply. Its client library (LGPL) is loaded at run time; nothing is linked.
/// Everything that talks to the daemon runs on a thread of its own: connecting can take a
/// while when the daemon starts, and a daemon that hangs (one with no audio output answers no
/// client) must never stop the loop. Until it is connected, and for good when the daemon
/// cannot be reached (one logged line), what is said goes to the fallback back end given at
/// construction. The daemon is never started by the toolkit.
///
/// A daemon that dies, restarts, or leaves a reply unanswered for kProbeMs, breaks the
/// connection (one logged line) and never the program: what is said next goes to the fallback,
/// and the first utterance kRetryAfterMs or more after the last attempt has the daemon's thread
/// try again (quietly; one line when it answers again). Retries come with utterances only, so
/// a program that says nothing is never woken by them.
///
/// Threads: Say, Silence and Configure run on the loop's thread and only queue work for the
/// daemon's thread, under one mutex. The destructor waits kStopWaitMs for that thread and
/// leaves it behind (logged) when the daemon does not answer; what it shares lives as long
/// as either side.

#include <memory>
#include <string>
#include <thread>

#include "speech.h"

namespace sdl {

/// Speaks through the Speech Dispatcher daemon when it answers, else through a fallback.
class SpeechDispatcherSpeech : public ISpeech {
public:
    /// Starts connecting at once; `fallback` (may be null) speaks until then, or instead.
    explicit SpeechDispatcherSpeech(std::unique_ptr<ISpeech> fallback);
    /// Tells the daemon's thread to close the connection and waits for it, kStopWaitMs at most.
    ~SpeechDispatcherSpeech() override;
    SpeechDispatcherSpeech(const SpeechDispatcherSpeech&) = delete;
    SpeechDispatcherSpeech& operator=(const SpeechDispatcherSpeech&) = delete;

    /// "speech-dispatcher".
    const char* Name() const override { return "speech-dispatcher"; }
    /// To the daemon when connected (cancelling what it and the fallback say first for
    /// `interrupt`), else to the fallback.
    void Say(const std::string& text, bool interrupt) override;
    /// Cancels the daemon's speech, and the fallback's.
    void Silence() override;
    /// Rate, volume and language for the daemon and the fallback.
    void Configure(const NarrationSettingsRecord& settings) override;
    /// The fallback's answer; the daemon does not say when it is done.
    bool Speaking() const override;

    /// Whether the daemon answered.
    bool Connected() const;
    /// Waits until the connection attempt is over, `milliseconds` at most; true when it is.
    bool WaitUntilSettled(int milliseconds);
    /// Waits until the daemon's thread has sent everything queued, `milliseconds` at most.
    bool WaitUntilSent(int milliseconds);
    /// The fallback back end, or null.
    ISpeech* Fallback() const { return fallback.get(); }

    /// The daemon's rate (-100..100, 0 its default) for a rate in words a minute (175 is 0).
    static int DaemonRate(int wordsPerMinute);

    /// After how long an utterance tries the daemon again, once it stopped answering or could
    /// not be reached (kRetryAfterMs unless set); for the loop's thread.
    void SetRetryDelay(int milliseconds);

    static constexpr int kStopWaitMs = 200;     ///< how long the destructor waits for the daemon's thread
    static constexpr int kProbeMs = 1000;       ///< how long a reply of the daemon may take
    static constexpr int kRetryAfterMs = 5000;  ///< the default delay before the daemon is tried again

    struct State;  ///< shared by the loop's side and the daemon's thread

private:
    void TryAgainWhenDue();

    std::unique_ptr<ISpeech> fallback;
    std::shared_ptr<State> state;
    std::thread talker;
};

}  // namespace sdl
