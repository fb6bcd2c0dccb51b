// SPDX-License-Identifier: Zlib
#include "feedback/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "app/log.h"
#include "feedback/audio_settings.h"
#include "feedback/default_sounds.h"
#include "resources/file_search.h"

namespace sdl {

namespace {

// How long a chunk plays in the open device's format.
LoopClock::duration PlayingTime(const Mix_Chunk& chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        return LoopClock::duration{};
    }
    const auto bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return std::chrono::duration_cast<LoopClock::duration>(std::chrono::duration<double>(chunk.alen / bytesPerSecond));
}

}  // namespace

Audio::~Audio()
{
    Close();
    RemoveLoopService(*this);
    if (CurrentFeedbackHandler == this) {
        UserFeedbackManager::SetHandler(nullptr);
    }
}

void Audio::Open()
{
    if (!OpenMixer()) {
        Log("Warning: Mix_OpenAudio failed (%s) - there will be no audio\n", SDL_GetError());
        // As after standby: SDL's audio is given back (some drivers keep a device-watching
        // thread while it is up), and a later sound tries again without a second warning.
        audioStart = SDL_WasInit(SDL_INIT_AUDIO) != 0 ? AudioStart::TakenOver : AudioStart::None;
        EnterStandby();
        reopenFailureLogged = true;
        nextReopenTry = LoopClock::now() + std::chrono::milliseconds(std::max(AudioSettings.standbyAfterMs, 1));
        return;
    }
    audioStart = AudioStart::TakenOver;
    LoadSounds();
    loadedFormat = OpenFormat();
    ConfigureChannels();
    AddLoopService(*this);
    ArmStandby(LoopClock::duration{});
}

void Audio::OpenOnOwnStart()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log("Warning: Audio: SDL's audio could not be started (%s) - there will be no audio\n", SDL_GetError());
        return;
    }
    Open();
    if (audioStart == AudioStart::TakenOver) {
        audioStart = AudioStart::Own;  // the start Open took over is the one made here
    }
}

// The mixer does not say which SDL device it opened: it is the one that was not open before.
constexpr std::uint32_t kDeviceIdsLooked = 64;

std::vector<bool> Audio::OpenDevices()
{
    std::vector<bool> open(kDeviceIdsLooked + 1, false);
    for (std::uint32_t id = 1; id <= kDeviceIdsLooked; ++id) {
        open[id] = SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED;
    }
    return open;
}

std::uint32_t Audio::FindOpenedDevice(const std::vector<bool>& openBefore)
{
    const std::vector<bool> openNow = OpenDevices();
    for (std::uint32_t id = 1; id <= kDeviceIdsLooked; ++id) {
        if (openNow[id] && !openBefore[id]) {
            return id;
        }
    }
    return 0;
}

bool Audio::OpenMixer()
{
    const std::vector<bool> before = OpenDevices();
    mixerOpen = Mix_OpenAudio(22050, AUDIO_S16LSB, 2, AudioSettings.chunkSize) == 0;
    deviceId = mixerOpen ? FindOpenedDevice(before) : 0;
    return mixerOpen;
}

void Audio::Observe(const SDL_Event& event)
{
    if (event.type != SDL_AUDIODEVICEREMOVED || event.adevice.iscapture != 0 || !mixerOpen || deviceId == 0 ||
        event.adevice.which != deviceId) {
        return;
    }
    Log("Audio: the audio device was removed - it is closed, and the default device is opened for the next sound\n");
    EnterStandby();
}

void Audio::ConfigureChannels()
{
    Mix_AllocateChannels(16);
    const int volume = std::clamp(AudioSettings.volume, 0, 100);
    Mix_Volume(kChannel, volume * MIX_MAX_VOLUME / 100);
}

Audio::DeviceFormat Audio::OpenFormat()
{
    DeviceFormat format;
    Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
    return format;
}

void Audio::ArmStandby(LoopClock::duration playing)
{
    standbyAt = AudioSettings.standbyAfterMs > 0
                    ? LoopClock::now() + playing + std::chrono::milliseconds(AudioSettings.standbyAfterMs)
                    : LoopClock::time_point::max();
}

LoopClock::time_point Audio::NextServiceTime(LoopClock::time_point /*now*/) const
{
    return mixerOpen ? standbyAt : LoopClock::time_point::max();
}

void Audio::Service(LoopClock::time_point now)
{
    if (!MixerIsOpen()) {
        return;
    }
    if (Mix_Playing(-1) != 0 || Mix_PlayingMusic() != 0) {
        standbyAt = now + std::chrono::milliseconds(std::max(AudioSettings.standbyAfterMs, 1));
        return;
    }
    EnterStandby();
}

// Closes our open of the mixer, and gives back SDL's audio when nobody else holds the mixer
// open: some audio drivers keep a thread of their own running while SDL's audio is up.
void Audio::EnterStandby()
{
    if (MixerIsOpen()) {
        Mix_CloseAudio();
    }
    mixerOpen = false;
    standby = true;
    standbyAt = LoopClock::time_point::max();
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        GiveBackAudio();
    }
}

bool Audio::MixerIsOpen() const
{
    // Someone may have closed the mixer behind our back.
    return mixerOpen && Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// One start of SDL's audio of our own, unless the handler holds one already.
bool Audio::StartAudio()
{
    if (audioStart != AudioStart::None) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    audioStart = AudioStart::Own;
    return true;
}

void Audio::GiveBackAudio()
{
    if (audioStart != AudioStart::None && SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    audioStart = AudioStart::None;
}

// Opens SDL's audio and the mixer again as they were. A failure is logged once per standby and
// tried again on a sound asked for at least standbyAfterMs later, so that a missing device
// does not cost every sound an attempt.
bool Audio::LeaveStandby()
{
    const auto now = LoopClock::now();
    if (now < nextReopenTry) {
        return false;
    }
    const bool audioUp = StartAudio();
    if (!audioUp || !OpenMixer()) {
        if (audioUp && Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
            GiveBackAudio();  // each attempt starts SDL's audio afresh
        }
        if (!reopenFailureLogged) {
            Log("Warning: Audio: the audio device could not be opened again (%s) - sounds are silent until it can\n",
                SDL_GetError());
            reopenFailureLogged = true;
        }
        nextReopenTry = now + std::chrono::milliseconds(std::max(AudioSettings.standbyAfterMs, 1));
        return false;
    }
    standby = false;
    reopenFailureLogged = false;
    if (!(OpenFormat() == loadedFormat)) {
        LoadSounds();  // the chunks were converted for another format, or never loaded
        loadedFormat = OpenFormat();
    }
    ConfigureChannels();
    AddLoopService(*this);
    // Armed here, whatever the caller does next: an open device with no standby due stays open.
    ArmStandby(LoopClock::duration{});
    return true;
}

void Audio::Close()
{
    // Someone may have closed the mixer behind our back; then only our own chunks are left.
    mixerOpen = MixerIsOpen();
    if (mixerOpen) {
        Mix_HaltChannel(-1);
    }
    chunks.clear();
    lastPlayed = kNoSound;
    if (mixerOpen) {
        Mix_CloseAudio();
        mixerOpen = false;
    }
    // A start taken over stays with whoever made it (SDL_Quit ends it); our own goes back.
    if (audioStart == AudioStart::Own && Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        GiveBackAudio();
    }
    audioStart = AudioStart::None;
    standby = false;
    loadedFormat = DeviceFormat{};
    standbyAt = LoopClock::time_point::max();
    RemoveLoopService(*this);
}

void Audio::LoadSounds()
{
    for (std::int32_t sound = 0; sound < kFeedbackSoundCount; ++sound) {
        chunks[sound] = LoadSound(sound);  // loaded again: the earlier chunk is freed
    }
}

ChunkHandle Audio::LoadSound(std::int32_t sound)
{
    const std::string path = GetSoundFilePath(sound);
    ChunkHandle chunk(Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
    if (!chunk) {
        Log("Warning: Mix_LoadWAV %s failed (%s)\n", path.c_str(), SDL_GetError());
        if (path.empty()) {  // the line above cannot say which file was missing
            Log("Warning: Audio: could not find sound file %s in SoundSearchPaths\n", FileNameOf(sound).c_str());
        }
    }
    return chunk;
}

Mix_Chunk* Audio::ChunkFor(std::int32_t sound) const
{
    const auto entry = chunks.find(sound);
    return entry == chunks.end() ? nullptr : entry->second.get();
}

std::string Audio::FileNameOf(std::int32_t sound)
{
    const auto info = FeedbackSounds.find(sound);
    return info == FeedbackSounds.end() ? std::string() : info->second.baseName + ".wav";
}

std::string Audio::GetSoundFilePath(std::int32_t sound)
{
    const std::string name = FileNameOf(sound);
    std::string path;
    // After the program's own folders, the toolkit's default sounds, as with the default font:
    // a program that does nothing about sounds hears them, and a warning is left for a sound
    // found nowhere.
    if (!name.empty() && !FindFile(name, SoundSearchPaths, path)) {
        FindFile(name, DefaultSoundFolders(), path);
    }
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

// Before any device is woken: a sound with no file (or one that did not load) plays nothing,
// so it opens nothing. Before the sounds were ever loaded (an Open that failed loads none) any
// sound may play once the device opens, and asks for it as before.
bool Audio::HasSound(std::int32_t sound) const
{
    return chunks.empty() || ChunkFor(sound) != nullptr;
}

void Audio::Play(std::int32_t sound)
{
    if (AudioSettings.muted || !IsSoundEnabled(sound) || !HasSound(sound)) {
        return;
    }
    if (standby && !LeaveStandby()) {
        return;
    }
    if (!MixerIsOpen()) {
        return;  // closed: a closed mixer has no channels to ask about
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
    ArmStandby(PlayingTime(*chunk));
}

void Audio::SoundEnded()
{
    if (!mixerOpen || AudioSettings.standbyAfterMs <= 0) {
        return;
    }
    standbyAt = std::max(standbyAt == LoopClock::time_point::max() ? LoopClock::time_point{} : standbyAt,
                         LoopClock::now() + std::chrono::milliseconds(AudioSettings.standbyAfterMs));
}

bool Audio::KeepOpenForSound()
{
    if (standby && !LeaveStandby()) {
        return false;
    }
    if (!MixerIsOpen()) {
        return false;
    }
    ArmStandby(LoopClock::duration{});
    return true;
}

}  // namespace sdl
