// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The built-in voice: espeak-ng synthesises each utterance on a worker thread into the
/// toolkit's own audio, on mixer channel kSpeechChannel, kept for speech (the feedback sounds
/// keep channel 1, so neither waits for nor cuts the other). Samples are converted to the
/// mixer's rate, format and channels as they arrive and played as they come: the channel
/// loops a silent chunk whose effect hands out the speech, so the first samples are heard in
/// the next buffer the mixer fills. Interrupting halts the channel at once and stops the
/// synthesis; a drained channel is halted through the loop, and then counts as silent for the
/// audio standby. espeak-ng is GPL-3: this back end is compiled only with the build option
/// PADUI_ESPEAK, and then the whole toolkit is under its terms.
///
/// Threads: Say, Silence and Configure on the loop's thread; synthesis on the worker; the
/// mixer's effect on SDL's audio thread. All three share one mutex-guarded state, which the
/// loop's halting work reaches through a weak pointer, so work posted after the voice is gone
/// does nothing. espeak-ng is one per process: one BuiltinSpeech at a time; it is started by
/// the first and stays loaded until the process ends.

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "speech.h"

namespace sdl {

class Audio;

/// Speaks with espeak-ng on the mixer channel kept for speech.
class BuiltinSpeech : public ISpeech {
public:
    /// Starts the worker, which loads the voice. `audio` (may be null) is woken from standby
    /// for each utterance, which counts as a sound.
    explicit BuiltinSpeech(Audio* audio);
    /// Halts the channel and stops the worker (espeak-ng stays loaded for the next voice).
    ~BuiltinSpeech() override;
    BuiltinSpeech(const BuiltinSpeech&) = delete;
    BuiltinSpeech& operator=(const BuiltinSpeech&) = delete;

    /// "builtin".
    const char* Name() const override { return "builtin"; }
    /// Queues the text for the worker and makes sure the channel plays.
    void Say(const std::string& text, bool interrupt) override;
    /// Halts the channel, drops what waits and stops the synthesis.
    void Silence() override;
    /// Rate and language for the next utterance; the volume at once, on the channel.
    void Configure(const NarrationSettingsRecord& settings) override;
    /// True until everything said has been played.
    bool Speaking() const override;
    /// Whether espeak-ng started (false: logged, and everything said is dropped).
    bool Ready() const;

    static constexpr int kSpeechChannel = 15;  ///< the mixer channel kept for speech

    struct Shared;  ///< the state the loop, the worker and the audio thread share

private:
    void StartChannel();

    Audio* audio = nullptr;
    std::shared_ptr<Shared> shared;
    std::thread worker;
    int mixerVolume = 128;
};

}  // namespace sdl
