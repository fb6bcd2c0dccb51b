#pragma once
// Plays a short WAV sound for each feedback event, all on one mixer channel.

#include <cstdint>
#include <map>
#include <string>

#include "app/native_handles.h"
#include "feedback/user_feedback_manager.h"

namespace sdl {

class Audio : public UserFeedbackManager::IUserFeedbackHandler {
public:
    Audio() = default;
    // Frees the loaded sounds and, if registered, unregisters itself.
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Opens the mixer and loads the six sounds; without a mixer the program stays silent.
    void Open();
    // Frees the sounds and closes the mixer if Open opened it; Open may be called again later.
    void Close();
    void OnFeedbackEvent(const FeedbackEvent& event) override;
    void Play(std::int32_t sound);

    void LoadSounds();
    // The loaded chunk of a sound, or null (missing, unreadable, or not loaded yet).
    Mix_Chunk* ChunkFor(std::int32_t sound) const;
    static std::string GetSoundFilePath(std::int32_t sound);
    static bool IsSoundEnabled(std::int32_t sound);

    static constexpr int kChannel = 1;
    static constexpr std::int32_t kNoSound = 6;

private:
    std::map<std::int32_t, ChunkHandle> chunks;  // empty for a sound that did not load
    std::int32_t lastPlayed = kNoSound;
    bool mixerOpen = false;
};

}  // namespace sdl
