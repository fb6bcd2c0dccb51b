// SPDX-License-Identifier: Zlib
#include "narration/recording_speech.h"

#include "narration/narration_settings.h"

namespace sdl {

// Records utterances instead of speaking them. Each takes a copy of the language, rate and volume
// that Configure last resolved, so a later Configure leaves earlier records unchanged.
void RecordingSpeech::Say(const std::string& text, bool interrupt)
{
    utterances.push_back(Utterance{text, LoopClock::now(), interrupt, language, wordsPerMinute, volume});
}

void RecordingSpeech::Configure(const NarrationSettingsRecord& settings)
{
    ++configured;
    language = NarrationLanguage(settings);
    wordsPerMinute = ClampedWordsPerMinute(settings);
    volume = ClampedNarrationVolume(settings);
}

}  // namespace sdl
