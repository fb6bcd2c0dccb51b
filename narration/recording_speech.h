// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A speech back end that says nothing and keeps every utterance, for tests of what narration
/// says and when.

#include <string>
#include <vector>

#include "../events/loop_services.h"
#include "speech.h"

namespace sdl {

/// Keeps each utterance with its time and whether it cut in on what was said before.
class RecordingSpeech : public ISpeech {
public:
    /// One utterance asked for.
    struct Utterance {
        std::string text;            ///< what was to be said
        LoopClock::time_point time;  ///< when it was asked for
        bool interrupts = false;     ///< true when it cut off what was being said and dropped what waited
    };

    /// "recording".
    const char* Name() const override { return "recording"; }
    /// Keeps the utterance.
    void Say(const std::string& text, bool interrupt) override;
    /// Counts the silencing.
    void Silence() override { ++silenced; }

    std::vector<Utterance> utterances;  ///< in the order asked for
    int silenced = 0;                   ///< how often Silence was called
};

}  // namespace sdl
