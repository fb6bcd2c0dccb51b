// SPDX-License-Identifier: Zlib
#include "feedback/mixer_sounds.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "app/log.h"
#include "feedback/audio.h"
#include "feedback/audio_settings.h"

namespace sdl {

// Plays feedback sounds on a mixer that is already open, loading the chunks once here and choosing
// among them in Play. The channel last used is remembered, so a new sound replaces the previous
// one. Without an open mixer here, chunks stays empty and Play stays silent, even if a mixer opens
// later.
MixerSounds::MixerSounds()
{
    if (!MixerOpen()) {
        Log("Warning: MixerSounds: no mixer is open - the feedback sounds are silent\n");
        return;
    }
    // The default 50 percent gives 50 * 128 / 100 = 64. It is set on the chunks because Play takes
    // whichever channel is free.
    const int volume = std::clamp(AudioSettings.volume, 0, 100) * MIX_MAX_VOLUME / 100;
    for (std::int32_t sound = 0; sound < kFeedbackSoundCount; ++sound) {
        ChunkHandle chunk = Audio::LoadSound(sound);
        // A sound that failed to load gets no entry, which Play treats as nothing to play.
        if (chunk) {
            Mix_VolumeChunk(chunk.get(), volume);
            chunks[sound] = std::move(chunk);
        }
    }
}

MixerSounds::~MixerSounds() = default;

bool MixerSounds::MixerOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

void MixerSounds::OnFeedbackEvent(const FeedbackEvent& event)
{
    const auto row = FeedbackEventSounds.find(event);
    if (row != FeedbackEventSounds.end()) {
        Play(row->second);
    }
}

void MixerSounds::Play(std::int32_t sound)
{
    const auto loaded = chunks.find(sound);
    if (AudioSettings.muted || !Audio::IsSoundEnabled(sound) || loaded == chunks.end() || !MixerOpen()) {
        return;
    }
    Mix_Chunk* chunk = loaded->second.get();
    // Only a channel that still plays one of ours is touched: the program may have reused it.
    const bool ours = channel >= 0 && Mix_Playing(channel) != 0 &&
                      std::any_of(chunks.begin(), chunks.end(),
                                  [this](const auto& entry) { return Mix_GetChunk(channel) == entry.second.get(); });
    if (ours && Mix_GetChunk(channel) == chunk) {
        return;  // the same sound is not restarted
    }
    if (ours) {
        Mix_HaltChannel(channel);
    }
    // On failure channel becomes -1. The channel >= 0 test above then matters, since
    // Mix_Playing(-1) would ask about all channels.
    channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel == -1) {
        Log("Warning: MixerSounds: no free mixer channel (%s) - sound %d not played\n", SDL_GetError(),
            static_cast<int>(sound));
    }
}

}  // namespace sdl
