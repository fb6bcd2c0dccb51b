#include "feedback/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "app/log.h"
#include "feedback/audio_settings.h"
#include "resources/file_search.h"

namespace sdl {

Audio::~Audio()
{
    Close();
    if (CurrentFeedbackHandler == this) {
        UserFeedbackManager::SetHandler(nullptr);
    }
}

void Audio::Open()
{
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, AudioSettings.chunkSize) != 0) {
        Log("Warning: Mix_OpenAudio failed (%s) - there will be no audio\n", SDL_GetError());
        return;
    }
    mixerOpen = true;
    LoadSounds();
    Mix_AllocateChannels(16);
    const int volume = std::clamp(AudioSettings.volume, 0, 100);
    Mix_Volume(kChannel, volume * MIX_MAX_VOLUME / 100);
}

void Audio::Close()
{
    // Someone may have closed the mixer behind our back; then only our own chunks are left.
    mixerOpen = mixerOpen && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    if (mixerOpen) {
        Mix_HaltChannel(-1);
    }
    chunks.clear();
    lastPlayed = kNoSound;
    if (mixerOpen) {
        Mix_CloseAudio();
        mixerOpen = false;
    }
}

void Audio::LoadSounds()
{
    for (std::int32_t sound = 0; sound < kFeedbackSoundCount; ++sound) {
        const std::string path = GetSoundFilePath(sound);
        ChunkHandle chunk(Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
        if (!chunk) {
            Log("Warning: Mix_LoadWAV %s failed (%s)\n", path.c_str(), SDL_GetError());
        }
        chunks[sound] = std::move(chunk);  // loaded again: the earlier chunk is freed
    }
}

Mix_Chunk* Audio::ChunkFor(std::int32_t sound) const
{
    const auto entry = chunks.find(sound);
    return entry == chunks.end() ? nullptr : entry->second.get();
}

std::string Audio::GetSoundFilePath(std::int32_t sound)
{
    const auto info = FeedbackSounds.find(sound);
    if (info == FeedbackSounds.end()) {
        return std::string();
    }
    std::string path;
    FindFile(info->second.baseName + ".wav", SoundSearchPaths, path);
    return path;
}

bool Audio::IsSoundEnabled(std::int32_t sound)
{
    const auto info = FeedbackSounds.find(sound);
    if (info == FeedbackSounds.end()) {
        return false;
    }
    const std::vector<std::string>& enabled = AudioSettings.enabledSounds;
    return std::any_of(enabled.begin(), enabled.end(),
                       [&](const std::string& entry) { return entry == "all" || entry == info->second.baseName; });
}

void Audio::OnFeedbackEvent(const FeedbackEvent& event)
{
    const auto row = FeedbackEventSounds.find(event);
    if (row == FeedbackEventSounds.end()) {
        return;
    }
    if (row->second >= 0 && row->second < kFeedbackSoundCount) {
        Play(row->second);
    }
}

void Audio::Play(std::int32_t sound)
{
    if (AudioSettings.muted || !IsSoundEnabled(sound)) {
        return;
    }
    const bool playing = Mix_Playing(kChannel) != 0;
    if (playing && (lastPlayed == Startup || lastPlayed == sound)) {
        return;  // the start-up sound is never cut short; a sound is not restarted
    }
    Mix_Chunk* chunk = ChunkFor(sound);
    if (chunk == nullptr) {
        return;
    }
    lastPlayed = sound;
    if (Mix_PlayChannelTimed(kChannel, chunk, 0, -1) == -1) {
        Log("Warning, Mix_PlayChannel failed: %s\n", SDL_GetError());
    }
}

}  // namespace sdl
