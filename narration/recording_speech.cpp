// SPDX-License-Identifier: Zlib
#include "narration/recording_speech.h"

namespace sdl {

void RecordingSpeech::Say(const std::string& text, bool interrupt)
{
    utterances.push_back(Utterance{text, LoopClock::now(), interrupt});
}

}  // namespace sdl
