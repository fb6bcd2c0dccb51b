#pragma once
// Process-wide sound settings; programs change them before the application's Init.

#include <cstdint>
#include <string>
#include <vector>

namespace sdl {

struct AudioSettingsRecord {
    std::vector<std::string> enabledSounds;  // base names, or "all"
    std::int32_t volume = 0;                 // percent, clamped to 0..100 when applied
    std::int32_t chunkSize = 0;
    bool muted = false;
    // After this long with nothing playing the audio device is closed (and SDL's audio with
    // it), so that an idle program costs nothing; the next sound opens it again. 0: never.
    std::int32_t standbyAfterMs = 3000;
};

extern AudioSettingsRecord AudioSettings;

void ResetAudioSettings();

}  // namespace sdl
