// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Plays the feedback sounds through a mixer (SDL_mixer) that the program opened and keeps,
/// as a guest: the sounds are loaded in the mixer's format when this handler is made, each
/// plays on whichever channel is free at AudioSettings.volume (set on the sound, not on the
/// channel), and the mixer's device, channel count and channel volumes stay as the program set
/// them. A new sound cuts the handler's previous one short; the same sound still playing is
/// not restarted. The program keeps its mixer open while the handler exists; a sound asked for
/// while the mixer is closed is silent.
///
/// Loop's thread only (the mixer mixes on its own thread by itself).

#include <cstdint>
#include <map>

#include "../app/native_handles.h"
#include "user_feedback_manager.h"

namespace sdl {

/// The feedback sounds on a mixer the program owns, leaving the program's settings alone.
class MixerSounds : public UserFeedbackManager::IUserFeedbackHandler {
public:
    /// Loads the six sounds into the open mixer; with none open, logs it and stays silent.
    MixerSounds();
    /// Frees the sounds, which stops those still playing.
    ~MixerSounds() override;
    MixerSounds(const MixerSounds&) = delete;
    MixerSounds& operator=(const MixerSounds&) = delete;

    /// Plays the sound the event is mapped to, if any.
    void OnFeedbackEvent(const FeedbackEvent& event) override;
    /// Plays a sound unless muted, not enabled, not loaded, or the mixer is closed.
    void Play(std::int32_t sound);
    /// The channel the last sound was started on; -1 before any.
    int LastChannel() const { return channel; }

    /// True when a mixer is open in this process.
    static bool MixerOpen();

private:
    std::map<std::int32_t, ChunkHandle> chunks;
    int channel = -1;
};

}  // namespace sdl
