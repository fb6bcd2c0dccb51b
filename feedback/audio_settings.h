// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Process-wide sound settings; programs change them before the application's Init.

#include <cstdint>
#include <string>
#include <vector>

namespace sdl {

/// The sound configuration; the toolkit reads the one AudioSettings.
struct AudioSettingsRecord {
    std::vector<std::string> enabledSounds;  ///< base names, or "all"
    std::int32_t volume = 0;                 ///< percent, clamped to 0..100 when applied
    std::int32_t chunkSize = 0;              ///< the mixer's buffer size in sample frames (smaller: less delay)
    bool muted = false;                      ///< true: no sound plays
    /// After this long with nothing playing the audio device is closed (and SDL's audio with
    /// it), so that an idle program costs nothing; the next sound opens it again. 0: never.
    std::int32_t standbyAfterMs = 3000;
};

/// The settings in force for the whole process.
extern AudioSettingsRecord AudioSettings;

/// Puts AudioSettings back to its defaults (the application does so when it goes).
void ResetAudioSettings();

}  // namespace sdl
