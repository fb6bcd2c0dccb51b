// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// What narration speaks through: one interface, with a back end chosen at run time (the
/// built-in voice, Speech Dispatcher, or a recording for tests).
///
/// Threads: every operation is called on the loop's thread. A back end that synthesises or
/// connects on a thread of its own hides that behind these calls.

#include <string>

namespace sdl {

struct NarrationSettingsRecord;

/// A voice that says one utterance after another, or cuts in.
class ISpeech {
public:
    virtual ~ISpeech() = default;
    /// The back end's name, for the log and the docs: "builtin", "speech-dispatcher", "recording".
    virtual const char* Name() const = 0;
    /// Says `text`. With `interrupt` what is being said stops at once and what waits is
    /// dropped; without it the text waits until what is said and queued before has been said.
    virtual void Say(const std::string& text, bool interrupt) = 0;
    /// Stops what is being said and drops what waits.
    virtual void Silence() = 0;
    /// Takes the rate, volume and language, from the next utterance on.
    virtual void Configure(const NarrationSettingsRecord& /*settings*/) {}
    /// True while something is being said or waits to be.
    virtual bool Speaking() const { return false; }
};

}  // namespace sdl
