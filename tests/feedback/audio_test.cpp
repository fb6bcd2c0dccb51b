// SPDX-License-Identifier: Zlib
// Sound feedback with the real mixer: play rules on SDL's dummy audio driver, and what was
// actually mixed through SDL's disk audio driver. WAV fixtures are written by the tests.

#include "feedback/audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/application.h"
#include "events/loop_services.h"
#include "feedback/audio_settings.h"
#include "resources/file_search.h"
#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::CountOf;
using padui_test::WriteWav;
using sdl::Audio;

constexpr int kLongFrames = 22050 * 3;  // three seconds: still playing while the test looks

// The six sounds in a temporary working directory: "ok" and "cancel" long, the others short.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"intro", "scrollv", "scrollend"}) {
            WriteWav(dir.File(std::string(name) + ".wav"), 2205, 12000);
        }
        WriteWav(dir.File("ok.wav"), kLongFrames, 12000);
        WriteWav(dir.File("cancel.wav"), kLongFrames, 12000);
        padui_test::WriteFile(dir.File("scrollh.wav"), "RIFF\x10\0\0\0WAVEbroken");
    }
    void TearDown() override
    {
        sdl::ResetAudioSettings();
        Mix_CloseAudio();
    }

    // Opens the handler with the fixtures as the working directory; returns what it logged.
    std::string OpenAudio()
    {
        padui_test::ScopedWorkingDirectory cwd(dir.Path());
        CapturedStdout out;
        audio.Open();
        return out.Text();
    }

    bool Plays(std::int32_t sound) const
    {
        return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0 && Mix_Playing(Audio::kChannel) != 0 &&
               Mix_GetChunk(Audio::kChannel) == audio.ChunkFor(sound);
    }

    padui_test::TempDir dir;
    padui_test::SdlSession session{SDL_INIT_AUDIO};
    Audio audio;
};

TEST_F(AudioTest, OpenLoadsEverySoundAndWarnsOnlyAboutTheBrokenOne)
{
    const std::string log = OpenAudio();
    EXPECT_EQ(CountOf(log, "Warning: Mix_LoadWAV scrollh.wav failed ("), 1) << log;
    EXPECT_EQ(CountOf(log, "Warning"), 1) << log;
    EXPECT_EQ(audio.ChunkFor(sdl::HorizontalScroll), nullptr);
    for (std::int32_t sound : {sdl::Startup, sdl::Ok, sdl::Cancel, sdl::VerticalScroll, sdl::EndOfList}) {
        EXPECT_NE(audio.ChunkFor(sound), nullptr) << sound;
    }
    EXPECT_EQ(Mix_AllocateChannels(-1), 16);
    EXPECT_EQ(Mix_Volume(Audio::kChannel, -1), 64);
}

TEST_F(AudioTest, MissingFileWarnsWithAnEmptyPath)
{
    std::remove(dir.File("scrollh.wav").c_str());
    const std::string log = OpenAudio();
    EXPECT_EQ(CountOf(log, "Warning: Mix_LoadWAV  failed ("), 1) << log;
    EXPECT_EQ(CountOf(log, "Warning: Audio: could not find sound file scrollh.wav in SoundSearchPaths\n"), 1) << log;
    audio.OnFeedbackEvent(1);
    EXPECT_TRUE(Plays(sdl::Ok));
}

TEST_F(AudioTest, VolumeIsClampedToPercent)
{
    const struct {
        int percent;
        int mixer;
    } rows[] = {{150, 128}, {-5, 0}, {50, 64}, {99, 126}};
    for (const auto& row : rows) {
        sdl::AudioSettings.volume = row.percent;
        OpenAudio();
        EXPECT_EQ(Mix_Volume(Audio::kChannel, -1), row.mixer) << row.percent;
        Mix_CloseAudio();
    }
}

TEST_F(AudioTest, EventsMapToSoundsAndPlayingSoundsAreNotRestarted)
{
    OpenAudio();
    audio.OnFeedbackEvent(1);
    ASSERT_TRUE(Plays(sdl::Ok));
    audio.OnFeedbackEvent(3);  // also "ok", still playing: nothing happens
    EXPECT_TRUE(Plays(sdl::Ok));
    audio.OnFeedbackEvent(2);  // "cancel" replaces it
    EXPECT_TRUE(Plays(sdl::Cancel));
    audio.OnFeedbackEvent(8);
    audio.OnFeedbackEvent(-1);
    EXPECT_TRUE(Plays(sdl::Cancel));
    audio.OnFeedbackEvent(6);  // "scrollh" did not load: silently nothing
    EXPECT_TRUE(Plays(sdl::Cancel));
}

TEST_F(AudioTest, StartupSoundIsNeverCutShort)
{
    WriteWav(dir.File("intro.wav"), kLongFrames, 12000);
    OpenAudio();
    audio.OnFeedbackEvent(0);
    ASSERT_TRUE(Plays(sdl::Startup));
    audio.OnFeedbackEvent(2);
    EXPECT_TRUE(Plays(sdl::Startup));
}

TEST_F(AudioTest, EnabledSoundsAndMuteDecideWhatMayPlay)
{
    OpenAudio();
    const struct {
        const char* name;
        std::vector<std::string> enabled;
        bool muted;
        bool okPlays;
        bool cancelPlays;
    } rows[] = {
        {"OnlyOk", {"ok"}, false, true, false},       {"Empty", {}, false, false, false},
        {"CapitalAll", {"ALL"}, false, false, false}, {"All", {"all"}, false, true, true},
        {"Muted", {"all", "ok"}, true, false, false},
    };
    for (const auto& row : rows) {
        sdl::AudioSettings.enabledSounds = row.enabled;
        sdl::AudioSettings.muted = row.muted;
        EXPECT_EQ(Audio::IsSoundEnabled(sdl::Ok), row.enabled.size() > 0 && row.name != std::string("CapitalAll"))
            << row.name;
        Mix_HaltChannel(Audio::kChannel);
        audio.Play(sdl::Ok);
        EXPECT_EQ(Plays(sdl::Ok), row.okPlays) << row.name;
        Mix_HaltChannel(Audio::kChannel);
        audio.Play(sdl::Cancel);
        EXPECT_EQ(Plays(sdl::Cancel), row.cancelPlays) << row.name;
    }
}

TEST(AudioWithoutDevice, WarnsAndStaysSilent)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    padui_test::SdlSession session{0};
    Audio audio;
    CapturedStdout out;
    audio.Open();
    audio.OnFeedbackEvent(1);
    EXPECT_EQ(out.Text().rfind("Warning: Mix_OpenAudio failed (", 0), 0u) << out.Text();
    EXPECT_NE(out.Text().find(") - there will be no audio\n"), std::string::npos);
    EXPECT_EQ(CountOf(out.Text(), "\n"), 1);
}

struct MixedSound {
    int peak = 0;
    size_t loud = 0;  // samples louder than a quarter of the amplitude
    size_t span = 0;  // from the first loud sample to the last
};

MixedSound Analyse(const std::string& rawFile, short amplitude)
{
    std::ifstream in(rawFile, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* samples = reinterpret_cast<const Sint16*>(bytes.data());
    const size_t count = bytes.size() / 2;
    MixedSound mixed;
    size_t firstLoud = count;
    size_t lastLoud = 0;
    for (size_t i = 0; i < count; ++i) {
        const int value = std::abs(static_cast<int>(samples[i]));
        mixed.peak = std::max(mixed.peak, value);
        if (value > amplitude / 4) {
            ++mixed.loud;
            firstLoud = std::min(firstLoud, i);
            lastLoud = i;
        }
    }
    mixed.span = mixed.loud > 0 ? lastLoud - firstLoud + 1 : 0;
    return mixed;
}

// Runs one application's start-up in the folder with the disk audio driver writing to `output`.
void StartApplicationAndListen(const padui_test::TempDir& dir, const std::string& output)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    padui_test::ScopedWorkingDirectory cwd(dir.Path());
    CapturedStdout quiet;
    sdl::Application application("test");
    application.Init();
    SDL_Delay(700);
}

// The whole start-up through the disk audio driver: "intro.wav" is mixed once, at volume
// 64 of 128, and nothing else is.
TEST(StartupSound, IsHeardOnceAtHalfVolume)
{
    padui_test::TempDir dir;
    constexpr int kFrames = 4410;  // 0.2 s
    constexpr short kAmplitude = 16000;
    WriteWav(dir.File("intro.wav"), kFrames, kAmplitude);
    const std::string output = dir.File("mixed.raw");
    StartApplicationAndListen(dir, output);
    const MixedSound mixed = Analyse(output, kAmplitude);
    EXPECT_NEAR(mixed.peak, kAmplitude * 64 / 128, 2);
    EXPECT_EQ(mixed.loud, static_cast<size_t>(kFrames * 2));  // every sample of the sound, once
    EXPECT_EQ(mixed.span, static_cast<size_t>(kFrames * 2));
}

// The mixer is closed with the application, so a second application in the same process
// opens the device again and is heard.
TEST(StartupSound, ASecondApplicationIsHeardToo)
{
    padui_test::TempDir dir;
    constexpr short kAmplitude = 16000;
    WriteWav(dir.File("intro.wav"), 2205, kAmplitude);
    StartApplicationAndListen(dir, dir.File("first.raw"));
    WriteWav(dir.File("intro.wav"), 6615, kAmplitude);
    StartApplicationAndListen(dir, dir.File("second.raw"));
    EXPECT_EQ(Analyse(dir.File("first.raw"), kAmplitude).loud, 2205u * 2);
    EXPECT_EQ(Analyse(dir.File("second.raw"), kAmplitude).loud, 6615u * 2);
}

// Waits in the event loop for the given time (a timer's event ends the wait), so that the
// loop's services run as they would in a program.
void WaitInTheLoop(Uint32 milliseconds)
{
    constexpr Uint32 kDone = SDL_USEREVENT + 50;
    const SDL_TimerID timer = SDL_AddTimer(
        milliseconds,
        [](Uint32, void*) -> Uint32 {
            SDL_Event done{};
            done.type = kDone;
            SDL_PushEvent(&done);
            return 0;
        },
        nullptr);
    SDL_Event event{};
    while (sdl::WaitForEvent(event) == 1 && event.type != kDone) {
    }
    SDL_RemoveTimer(timer);
}

// With nothing playing the loop closes the device and SDL's audio; the next sound opens them
// again. Both sounds are heard in full (the disk driver writes one file per open device).
TEST(AudioStandby, ClosesWhenSilentAndTheNextSoundIsHeardInFull)
{
    padui_test::TempDir dir;
    constexpr short kAmplitude = 16000;
    WriteWav(dir.File("intro.wav"), 2205, kAmplitude);
    WriteWav(dir.File("ok.wav"), 4410, kAmplitude);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", dir.File("before.raw").c_str(), 1);
    padui_test::SdlSession session{SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER};
    padui_test::ScopedWorkingDirectory cwd(dir.Path());
    sdl::AudioSettings.enabledSounds = {"all"};
    sdl::AudioSettings.volume = 100;
    sdl::AudioSettings.standbyAfterMs = 300;
    Audio audio;
    audio.Open();
    audio.Play(sdl::Startup);

    WaitInTheLoop(900);  // 0.1 s of sound, then 0.3 s of silence
    EXPECT_TRUE(audio.InStandby());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer is still open";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio is still up";
    EXPECT_EQ(audio.NextServiceTime(sdl::LoopClock::now()), sdl::LoopClock::time_point::max());
    EXPECT_EQ(Analyse(dir.File("before.raw"), kAmplitude).loud, 2205u * 2);

    setenv("SDL_DISKAUDIOFILE", dir.File("after.raw").c_str(), 1);
    audio.Play(sdl::Ok);
    EXPECT_FALSE(audio.InStandby());
    EXPECT_EQ(Mix_GetChunk(Audio::kChannel), audio.ChunkFor(sdl::Ok));
    SDL_Delay(500);
    audio.Close();
    const MixedSound after = Analyse(dir.File("after.raw"), kAmplitude);
    EXPECT_EQ(after.loud, 4410u * 2);
    EXPECT_EQ(after.span, 4410u * 2);
    sdl::ResetAudioSettings();
}

// A sound still playing at the deadline (longer than the delay, or the program's own on
// another channel) keeps the device open; a delay of 0 never closes it.
TEST_F(AudioTest, StandbyWaitsForEverySoundAndCanBeTurnedOff)
{
    OpenAudio();
    audio.Play(sdl::Ok);  // three seconds long
    const auto now = sdl::LoopClock::now();
    EXPECT_GE(audio.NextServiceTime(now), now + std::chrono::milliseconds(5900)) << "three seconds of sound + three";
    audio.Service(now);
    EXPECT_FALSE(audio.InStandby());
    Mix_HaltChannel(Audio::kChannel);
    Mix_PlayChannel(5, audio.ChunkFor(sdl::Cancel), 0);
    audio.Service(now);
    EXPECT_FALSE(audio.InStandby()) << "closed under a sound on another channel";
    Mix_HaltChannel(-1);
    audio.Service(now);
    EXPECT_TRUE(audio.InStandby());

    sdl::AudioSettings.standbyAfterMs = 0;
    audio.Play(sdl::Cancel);
    EXPECT_EQ(audio.NextServiceTime(sdl::LoopClock::now()), sdl::LoopClock::time_point::max());
}

// A sound that has nothing to play wakes nothing: in standby, moves through a program with no
// sound files (or with one that does not load) leave the device closed and SDL's audio given
// back, so that no timer or device thread runs after the last move. A sound that does open the
// device again arms standby again.
TEST_F(AudioTest, ASoundWithNothingToPlayLeavesStandbyAlone)
{
    struct Row {
        const char* name;
        bool files;          // the fixture's sound files in the working directory, or none
        std::int32_t sound;  // what a move asks for
    };
    const Row rows[] = {{"no sound files", false, sdl::VerticalScroll},
                        {"a file that does not load", true, sdl::HorizontalScroll}};
    sdl::AudioSettings.enabledSounds = {"all"};
    sdl::AudioSettings.standbyAfterMs = 100;
    for (const Row& row : rows) {
        padui_test::TempDir empty;
        {
            padui_test::ScopedWorkingDirectory cwd(row.files ? dir.Path() : empty.Path());
            CapturedStdout out;
            audio.Open();
            audio.Service(sdl::LoopClock::now() + std::chrono::seconds(1));
            ASSERT_TRUE(audio.InStandby()) << row.name;
            for (int move = 0; move < 5; ++move) {
                audio.Play(row.sound);
            }
            out.Text();
        }
        EXPECT_TRUE(audio.InStandby()) << row.name;
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << row.name << ": the mixer was opened";
        EXPECT_EQ(audio.NextServiceTime(sdl::LoopClock::now()), sdl::LoopClock::time_point::max()) << row.name;
        audio.Close();
    }

    // Out of standby by a sound that plays, or by speech: standby is due again.
    padui_test::ScopedWorkingDirectory cwd(dir.Path());
    for (const bool bySpeech : {false, true}) {
        CapturedStdout out;
        audio.Open();
        audio.Service(sdl::LoopClock::now() + std::chrono::seconds(1));
        ASSERT_TRUE(audio.InStandby());
        const auto asked = sdl::LoopClock::now();
        if (bySpeech) {
            EXPECT_TRUE(audio.KeepOpenForSound());
        } else {
            audio.Play(sdl::VerticalScroll);
        }
        EXPECT_FALSE(audio.InStandby()) << bySpeech;
        EXPECT_LT(audio.NextServiceTime(asked), sdl::LoopClock::time_point::max()) << bySpeech;
        audio.Close();
        out.Text();
    }
}

// Speech that ends later than it began moves standby to a delay after its end, never earlier.
TEST_F(AudioTest, StandbyCountsFromTheEndOfSoundItDoesNotPlay)
{
    sdl::AudioSettings.standbyAfterMs = 3000;
    OpenAudio();
    ASSERT_TRUE(audio.KeepOpenForSound());
    const auto armedAtStart = audio.NextServiceTime(sdl::LoopClock::now());
    SDL_Delay(20);  // the utterance plays for a while (only the order of the times matters)
    const auto end = sdl::LoopClock::now();
    audio.SoundEnded();
    EXPECT_GE(audio.NextServiceTime(end), end + std::chrono::milliseconds(3000));
    EXPECT_GT(audio.NextServiceTime(end), armedAtStart);
    audio.Play(sdl::Ok);  // three seconds of sound: later still
    const auto afterOk = audio.NextServiceTime(end);
    audio.SoundEnded();
    EXPECT_EQ(audio.NextServiceTime(end), afterOk) << "an end of speech brought standby forward";
}

// No device when a sound is asked for after standby: logged once, silent, tried again on a
// sound asked for a standby delay later.
TEST_F(AudioTest, DeviceThatCannotBeOpenedAgainIsLoggedOnceAndTriedLater)
{
    sdl::AudioSettings.standbyAfterMs = 100;
    OpenAudio();
    audio.Service(sdl::LoopClock::now());
    ASSERT_TRUE(audio.InStandby());
    const char* set = SDL_getenv("SDL_AUDIODRIVER");
    const std::string driver = set != nullptr ? set : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    CapturedStdout out;
    audio.Play(sdl::Ok);
    audio.Play(sdl::Cancel);
    const std::string logged = out.Text();
    EXPECT_EQ(CountOf(logged, "Warning: Audio: the audio device could not be opened again ("), 1) << logged;
    EXPECT_EQ(CountOf(logged, "\n"), 1) << logged;
    EXPECT_TRUE(audio.InStandby());

    if (set != nullptr) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    audio.Play(sdl::Ok);
    EXPECT_TRUE(audio.InStandby()) << "tried again at once";
    SDL_Delay(120);
    audio.Play(sdl::Ok);
    EXPECT_FALSE(audio.InStandby());
    EXPECT_TRUE(Plays(sdl::Ok));
}

// The open device pulled out (HDMI audio when the TV switches input, a USB headset): closed,
// logged once, and the next sound opens the default device again and plays. Removals of
// other devices, or of capture devices, change nothing.
TEST_F(AudioTest, RemovedDeviceIsClosedOnceAndTheNextSoundOpensTheDefault)
{
    OpenAudio();
    const Uint32 id = audio.DeviceId();
    ASSERT_GT(id, 0u);
    auto removal = [](Uint32 which, Uint8 capture) {
        SDL_Event event{};
        event.type = SDL_AUDIODEVICEREMOVED;
        event.adevice.which = which;
        event.adevice.iscapture = capture;
        SDL_PushEvent(&event);
    };
    auto dispatchAll = [] {
        SDL_Event event{};
        while (sdl::PollForEvent(event) == 1) {
        }
    };
    CapturedStdout out;
    removal(id + 1, 0);
    removal(id, 1);
    dispatchAll();
    EXPECT_EQ(audio.DeviceId(), id) << "closed for another device's removal";

    removal(id, 0);
    removal(id, 0);
    dispatchAll();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the removed device is still open";
    EXPECT_EQ(CountOf(out.Text(),
                      "Audio: the audio device was removed - it is closed, and the default device is "
                      "opened for the next sound\n"),
              1)
        << out.Text();

    audio.Play(sdl::Ok);
    EXPECT_TRUE(Plays(sdl::Ok));
    EXPECT_GT(audio.DeviceId(), 0u);
}

}  // namespace

namespace {

// Sets SDL_AUDIODRIVER for the life of the object and puts the earlier value back.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver)
    {
        const char* set = SDL_getenv("SDL_AUDIODRIVER");
        had = set != nullptr;
        previous = had ? set : "";
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver()
    {
        if (had) {
            setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

private:
    bool had = false;
    std::string previous;
};

// A sound asked for while the mixer is closed touches no mixer, in a process whose mixer was
// open before (the mixer keeps its channel count, not its channels, once closed): after Close
// nothing opens again; after a failed Open the device is tried again on a sound a standby
// delay later, as after standby, and that sound plays.
TEST_F(AudioTest, SoundsWhileTheMixerIsClosedTouchNoClosedMixer)
{
    sdl::AudioSettings.standbyAfterMs = 100;
    OpenAudio();
    audio.Close();
    audio.Play(sdl::Ok);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "Close was undone by a sound";

    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    {
        ScopedAudioDriver missing("no-such-driver");
        const std::string log = OpenAudio();
        ASSERT_EQ(CountOf(log, "Warning: Mix_OpenAudio failed ("), 1) << log;
        CapturedStdout out;
        audio.Play(sdl::Ok);
        SDL_Delay(120);
        audio.Play(sdl::Cancel);
        EXPECT_EQ(out.Text(), "") << "the failed open was already reported";
    }
    padui_test::ScopedWorkingDirectory cwd(dir.Path());
    audio.Play(sdl::Ok);
    EXPECT_FALSE(Plays(sdl::Ok)) << "tried again at once";
    SDL_Delay(120);
    audio.Play(sdl::Ok);
    EXPECT_TRUE(Plays(sdl::Ok));
}

// A program that started SDL's audio itself and uses a device of its own (here a capture
// device: SDL's dummy driver has one output device) keeps both through any number of standby
// cycles: standby gives back only the audio it took.
TEST_F(AudioTest, StandbyLeavesTheProgramsOwnAudioRunning)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    SDL_AudioSpec wanted{};
    wanted.freq = 11025;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = [](void*, Uint8* stream, int length) { SDL_memset(stream, 0, length); };
    const SDL_AudioDeviceID own = SDL_OpenAudioDevice(nullptr, 1, &wanted, nullptr, 0);
    ASSERT_GT(own, 0u) << SDL_GetError();
    SDL_PauseAudioDevice(own, 0);

    sdl::AudioSettings.standbyAfterMs = 1;
    OpenAudio();
    ASSERT_NE(audio.DeviceId(), 0u);
    padui_test::ScopedWorkingDirectory cwd(dir.Path());
    for (int cycle = 1; cycle <= 3; ++cycle) {
        Mix_HaltChannel(-1);
        audio.Service(sdl::LoopClock::now());
        ASSERT_TRUE(audio.InStandby()) << cycle;
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "cycle " << cycle;
        EXPECT_EQ(SDL_GetAudioDeviceStatus(own), SDL_AUDIO_PLAYING) << "cycle " << cycle;
        SDL_Delay(5);
        audio.Play(sdl::Ok);
        ASSERT_TRUE(Plays(sdl::Ok)) << cycle;
    }
    audio.Close();
    EXPECT_EQ(SDL_GetAudioDeviceStatus(own), SDL_AUDIO_PLAYING) << "after Close";
    SDL_CloseAudioDevice(own);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
