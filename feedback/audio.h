// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Plays a short WAV sound for each feedback event, all on one mixer channel.
///
/// Threads: sounds, like the widget tree, belong to the event loop's thread (the mixer mixes on
/// SDL's audio thread by itself). Another thread signals a feedback event through
/// Application::Post, never directly.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../app/native_handles.h"
#include "../events/loop_services.h"
#include "user_feedback_manager.h"

namespace sdl {

/// Between sounds the device goes to standby: AudioSettings.standbyAfterMs after the last sound
/// ended (the event loop sees to it), the mixer and SDL's audio are closed; the next sound
/// opens them again, and is heard in full; a sound with nothing to play (no file, or one that
/// did not load) leaves standby alone. An Open that fails leaves the handler in standby:
/// the device is tried again on a sound asked for a standby delay later.
///
/// SDL counts the starts of its audio. The handler holds at most one: at Open it takes over
/// the one that started the audio the mixer opens on (the application's SDL_Init, or the
/// mixer's own start), and after standby it starts the audio itself. Standby and Close give
/// back only that one, so a program that started SDL's audio too keeps it. The mixer is
/// touched only while it is open.
class Audio : public UserFeedbackManager::IUserFeedbackHandler, public ILoopService {
public:
    /// Closed and silent until Open.
    Audio() = default;
    /// Frees the loaded sounds and, if registered, unregisters itself.
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Opens the mixer and loads the six sounds; without a mixer the program stays silent.
    void Open();
    /// As Open, on a start of SDL's audio of the handler's own (made here, given back at
    /// standby and Close): for a program that may start and stop SDL's audio itself.
    void OpenOnOwnStart();
    /// Frees the sounds and closes the mixer if Open opened it; Open may be called again later.
    void Close();
    /// Plays the sound the event is mapped to, if any.
    void OnFeedbackEvent(const FeedbackEvent& event) override;
    /// Plays a sound unless muted or not enabled; a sound still playing is not restarted, and the
    /// start-up sound is never cut short.
    void Play(std::int32_t sound);

    /// For sound the handler does not play itself (speech on a channel of its own): opens the
    /// device again when it is in standby, and counts as a sound, so standby waits for it (and
    /// for every channel still playing). True when the mixer is open.
    bool KeepOpenForSound();
    /// Sound the handler does not play itself has ended (an utterance played in full, or cut
    /// off with nothing after it): standby comes standbyAfterMs from now, never earlier than
    /// it was due, so that standby counts from the end of speech, not from its start.
    void SoundEnded();

    /// Loads every sound again from the sound search paths; one that fails is logged and stays silent.
    void LoadSounds();
    /// One sound loaded from the sound search paths in the open mixer's format; empty (logged)
    /// when it cannot be.
    static ChunkHandle LoadSound(std::int32_t sound);
    /// The loaded chunk of a sound, or null (missing, unreadable, or not loaded yet).
    Mix_Chunk* ChunkFor(std::int32_t sound) const;
    /// Where the sound's file was found on the sound search paths; empty when nowhere.
    static std::string GetSoundFilePath(std::int32_t sound);
    /// The sound's file name, its base name followed by ".wav"; empty for an unknown sound.
    static std::string FileNameOf(std::int32_t sound);
    /// Whether the audio settings' enabled list names the sound (or "all").
    static bool IsSoundEnabled(std::int32_t sound);

    /// Standby, run by the event loop.
    LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override;
    /// Goes to standby once the standby delay after the last sound has passed.
    void Service(LoopClock::time_point now) override;
    /// A removed output device that is ours is closed (logged); the next sound opens the default.
    void Observe(const SDL_Event& event) override;
    /// True while the device is closed between sounds (or after an Open that failed).
    bool InStandby() const { return standby; }
    /// SDL's id of the device the mixer opened; 0 when closed or not known.
    std::uint32_t DeviceId() const { return mixerOpen ? deviceId : 0; }

    static constexpr int kChannel = 1;           ///< the one mixer channel every sound plays on
    static constexpr std::int32_t kNoSound = 6;  ///< no sound played yet: past the six sounds

private:
    struct DeviceFormat {
        int frequency = 0;
        std::uint16_t format = 0;
        int channels = 0;
        bool operator==(const DeviceFormat& other) const
        {
            return frequency == other.frequency && format == other.format && channels == other.channels;
        }
    };

    /// Who started the SDL audio the handler holds (see above).
    enum class AudioStart { None, TakenOver, Own };

    bool OpenMixer();
    bool MixerIsOpen() const;
    bool StartAudio();
    void GiveBackAudio();
    static std::uint32_t FindOpenedDevice(const std::vector<bool>& openBefore);
    static std::vector<bool> OpenDevices();
    static void ConfigureChannels();
    void EnterStandby();
    bool LeaveStandby();
    void ArmStandby(LoopClock::duration playing);
    bool HasSound(std::int32_t sound) const;
    static DeviceFormat OpenFormat();

    std::map<std::int32_t, ChunkHandle> chunks;  ///< empty for a sound that did not load
    std::int32_t lastPlayed = kNoSound;
    bool mixerOpen = false;
    bool standby = false;
    bool reopenFailureLogged = false;
    std::uint32_t deviceId = 0;
    AudioStart audioStart = AudioStart::None;
    DeviceFormat loadedFormat;  ///< the format the chunks were converted to
    LoopClock::time_point standbyAt = LoopClock::time_point::max();
    LoopClock::time_point nextReopenTry{};
};

}  // namespace sdl
