// SPDX-License-Identifier: Zlib
#include "feedback/audio_settings.h"

namespace sdl {

namespace {
// Builds the defaults used at start-up and again by each reset; standbyAfterMs is not set here and
// keeps the record's own 3000.
AudioSettingsRecord DefaultAudioSettings()
{
    AudioSettingsRecord settings;
    settings.enabledSounds = {"all"};
    settings.volume = 50;
    settings.chunkSize = 512;
    settings.muted = false;
    return settings;
}
}  // namespace

AudioSettingsRecord AudioSettings = DefaultAudioSettings();

void ResetAudioSettings()
{
    AudioSettings = DefaultAudioSettings();
}

}  // namespace sdl
