// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A speech back end that says nothing and keeps every utterance, for tests of what narration
/// says and when.

#include <cstdint>
#include <string>
#include <vector>

#include "../events/loop_services.h"
#include "speech.h"

namespace sdl {

/// Keeps each utterance with its time, whether it cut in on what was said before, and the rate,
/// volume and language it would be said with (the last ones Configure gave).
class RecordingSpeech : public ISpeech {
public:
    /// One utterance asked for.
    struct Utterance {
        std::string text;                 ///< what was to be said
        LoopClock::time_point time;       ///< when it was asked for
        bool interrupts = false;          ///< true when it cut off what was being said and dropped what waited
        std::string language;             ///< the language tag in force (NarrationLanguage), "" before any Configure
        std::int32_t wordsPerMinute = 0;  ///< the rate in force, clamped; 0 before any Configure
        std::int32_t volume = 0;          ///< the volume in force, clamped; 0 before any Configure
    };

    /// "recording".
    const char* Name() const override { return "recording"; }
    /// Keeps the utterance.
    void Say(const std::string& text, bool interrupt) override;
    /// Counts the silencing.
    void Silence() override { ++silenced; }
    /// Takes the rate, volume and language for the utterances that follow, and counts the call.
    void Configure(const NarrationSettingsRecord& settings) override;

    std::vector<Utterance> utterances;  ///< in the order asked for
    int silenced = 0;                   ///< how often Silence was called
    int configured = 0;                 ///< how often Configure was called

private:
    std::string language;
    std::int32_t wordsPerMinute = 0;
    std::int32_t volume = 0;
};

}  // namespace sdl
