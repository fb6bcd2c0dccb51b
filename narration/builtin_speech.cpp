// SPDX-License-Identifier: Zlib
// The built-in voice on espeak-ng in its synchronous mode (the worker calls espeak_Synth and
// gets the samples through the synthesis callback, 20 ms at a time). What it uses: rate,
// language (by voice properties), the mixer channel's volume. Left out: SSML, punctuation
// settings, pitch, and espeak-ng's own audio output (the toolkit's mixer plays everything).
#include "narration/builtin_speech.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "app/log.h"
#include "events/loop_services.h"
#include "feedback/audio.h"
#include "narration/narration_settings.h"

namespace sdl {

namespace {

// Samples quieter than this at an utterance's start are the voice's lead-in, not speech.
constexpr int kLeadInLevel = 64;
// The length of espeak-ng's synthesis callbacks: the first samples are ready this soon.
constexpr int kSynthesisBufferMs = 20;

struct MixerFormat {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
};

bool QueryMixer(MixerFormat& mixer)
{
    return Mix_QuerySpec(&mixer.frequency, &mixer.format, &mixer.channels) != 0;
}

}  // namespace

struct BuiltinSpeech::Shared {
    struct Request {
        std::string text;
        std::uint64_t generation = 0;
        MixerFormat mixer;
    };

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;       ///< utterances waiting for the worker
    std::deque<std::uint8_t> ready;  ///< converted speech waiting for the mixer
    std::uint64_t generation = 0;    ///< raised by each interruption: older work is dropped
    bool synthesising = false;
    bool quit = false;
    bool started = false;
    bool failed = false;
    bool haltPosted = false;  ///< a drained channel's halt is on its way to the loop
    int wordsPerMinute = 175;
    std::string language = "en";
    bool settingsChanged = true;

    // The worker's own, for the utterance it synthesises.
    std::uint64_t synthesising_generation = 0;
    SDL_AudioStream* stream = nullptr;
    bool leadIn = true;
    std::vector<std::uint8_t> converted;
    Audio* audio = nullptr;             ///< loop's thread only: told when the speech has ended
    std::weak_ptr<Shared> self;         ///< for work posted to the loop, which may outlive the voice
    std::vector<std::uint8_t> silence;  ///< the looping chunk's bytes
    Mix_Chunk silentChunk{};            ///< loops on the channel while speech plays; its bytes are `silence`
};

namespace {

// espeak-ng's callback has no user pointer of its own; it runs on the one worker.
std::atomic<BuiltinSpeech::Shared*> synthesisTarget{nullptr};

// Moves what the stream has converted into `ready`, unless the utterance was interrupted.
bool HandOver(BuiltinSpeech::Shared& shared)
{
    const int available = SDL_AudioStreamAvailable(shared.stream);
    shared.converted.resize(static_cast<std::size_t>(std::max(available, 0)));
    const int got = available > 0 ? SDL_AudioStreamGet(shared.stream, shared.converted.data(), available) : 0;
    const std::lock_guard<std::mutex> lock(shared.mutex);
    if (shared.generation != shared.synthesising_generation || shared.quit) {
        return false;
    }
    shared.ready.insert(shared.ready.end(), shared.converted.begin(), shared.converted.begin() + std::max(got, 0));
    return true;
}

int OnSynthesised(short* samples, int count, espeak_EVENT* /*events*/)
{
    BuiltinSpeech::Shared* shared = synthesisTarget.load();
    if (shared == nullptr) {
        return 1;
    }
    int start = 0;
    if (samples != nullptr && shared->leadIn) {
        while (start < count && std::abs(samples[start]) < kLeadInLevel) {
            ++start;
        }
        shared->leadIn = start == count;
    }
    if (samples != nullptr && count > start) {
        SDL_AudioStreamPut(shared->stream, samples + start, (count - start) * static_cast<int>(sizeof(short)));
    }
    return HandOver(*shared) ? 0 : 1;  // 1 stops the synthesis
}

// On the loop's thread: halts the channel that played everything, unless more came meanwhile.
void HaltIfDrained(const std::weak_ptr<BuiltinSpeech::Shared>& weak, std::uint64_t generation)
{
    const std::shared_ptr<BuiltinSpeech::Shared> shared = weak.lock();
    if (!shared) {
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->haltPosted = false;
        const bool drained = shared->ready.empty() && shared->queue.empty() && !shared->synthesising;
        if (shared->generation != generation || !drained) {
            return;
        }
    }
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Mix_HaltChannel(
            BuiltinSpeech::kSpeechChannel);  // not under the mutex: the effect takes it under the mixer's lock
    }
    if (shared->audio != nullptr) {
        shared->audio->SoundEnded();  // standby counts from here, not from the utterance's start
    }
}

// The channel's effect, on SDL's audio thread: the speech ready so far, then silence. Once all
// is played, the loop is asked to halt the channel.
void PlaySpeech(int /*channel*/, void* buffer, int length, void* data)
{
    auto& shared = *static_cast<BuiltinSpeech::Shared*>(data);
    auto* out = static_cast<std::uint8_t*>(buffer);
    const std::lock_guard<std::mutex> lock(shared.mutex);
    const auto wanted = static_cast<std::size_t>(length);
    const std::size_t taken = std::min(wanted, shared.ready.size());
    std::copy_n(shared.ready.begin(), taken, out);
    shared.ready.erase(shared.ready.begin(), shared.ready.begin() + static_cast<std::ptrdiff_t>(taken));
    std::fill(out + taken, out + wanted, std::uint8_t{0});
    const bool drained = shared.ready.empty() && shared.queue.empty() && !shared.synthesising;
    if (drained && !shared.haltPosted) {
        shared.haltPosted = true;
        PostToLoop([weak = shared.self, generation = shared.generation] { HaltIfDrained(weak, generation); });
    }
}

void ApplyVoice(const std::string& language, int wordsPerMinute)
{
    espeak_SetParameter(espeakRATE, std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
    std::string tag = language;
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const std::string& candidate : {tag, tag.substr(0, tag.find('-')), std::string("en")}) {
        espeak_VOICE voice{};
        voice.languages = candidate.c_str();
        if (espeak_SetVoiceByProperties(&voice) == EE_OK) {
            return;
        }
    }
    Log("Narration: espeak-ng has no voice for %s\n", language.c_str());
}

}  // namespace

namespace {

// espeak-ng, started once for the process and never terminated: espeak_Initialize starts a
// queue thread of its own (unused in synchronous mode), and espeak_Terminate can wait for that
// thread without end when it comes soon after the start (seen: a voice made and dropped at
// once hung the program in its end four times in ten). The sample rate, or 0 or less when it
// could not start.
int StartEspeakOnce()
{
    static const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kSynthesisBufferMs, nullptr, 0);
    return sampleRate;
}

// The worker: starts espeak-ng, then synthesises one utterance after another until told to quit.
void Synthesise(BuiltinSpeech::Shared& shared)
{
    const int sampleRate = StartEspeakOnce();
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        shared.started = true;
        shared.failed = sampleRate <= 0;
    }
    if (sampleRate <= 0) {
        Log("Narration: espeak-ng could not start (its data may be missing) - the built-in voice is silent\n");
        return;
    }
    espeak_SetSynthCallback(&OnSynthesised);
    synthesisTarget = &shared;
    for (;;) {
        BuiltinSpeech::Shared::Request request;
        std::string language;
        int wordsPerMinute = 0;
        bool changed = false;
        {
            std::unique_lock<std::mutex> lock(shared.mutex);
            shared.synthesising = false;
            shared.wake.wait(lock, [&] { return shared.quit || !shared.queue.empty(); });
            if (shared.quit) {
                break;
            }
            request = std::move(shared.queue.front());
            shared.queue.pop_front();
            shared.synthesising = true;
            shared.synthesising_generation = request.generation;
            changed = std::exchange(shared.settingsChanged, false);
            language = shared.language;
            wordsPerMinute = shared.wordsPerMinute;
        }
        if (changed) {
            ApplyVoice(language, wordsPerMinute);
        }
        shared.stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, sampleRate, request.mixer.format,
                                           static_cast<Uint8>(request.mixer.channels), request.mixer.frequency);
        if (shared.stream == nullptr) {
            Log("Narration: SDL_NewAudioStream failed (%s) - an utterance is dropped\n", SDL_GetError());
            continue;
        }
        shared.leadIn = true;
        espeak_Synth(request.text.c_str(), request.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     nullptr);
        SDL_AudioStreamFlush(shared.stream);
        HandOver(shared);
        SDL_FreeAudioStream(shared.stream);
        shared.stream = nullptr;
    }
    synthesisTarget = nullptr;
}

}  // namespace

BuiltinSpeech::BuiltinSpeech(Audio* audioHandler) : audio(audioHandler), shared(std::make_shared<Shared>())
{
    shared->self = shared;
    shared->audio = audio;
    shared->silence.assign(4096, 0);
    shared->silentChunk.abuf = shared->silence.data();
    shared->silentChunk.alen = static_cast<Uint32>(shared->silence.size());
    shared->silentChunk.volume = MIX_MAX_VOLUME;
    worker = std::thread([state = shared.get()] { Synthesise(*state); });
}

BuiltinSpeech::~BuiltinSpeech()
{
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Mix_HaltChannel(kSpeechChannel);
    }
    {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->quit = true;
        ++shared->generation;
        shared->queue.clear();
    }
    shared->wake.notify_all();
    worker.join();
}

bool BuiltinSpeech::Ready() const
{
    const std::lock_guard<std::mutex> lock(shared->mutex);
    return shared->started && !shared->failed;
}

bool BuiltinSpeech::Speaking() const
{
    const std::lock_guard<std::mutex> lock(shared->mutex);
    return !shared->queue.empty() || shared->synthesising || !shared->ready.empty();
}

void BuiltinSpeech::Configure(const NarrationSettingsRecord& settings)
{
    {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->wordsPerMinute = ClampedWordsPerMinute(settings);
        shared->language = NarrationLanguage(settings);
        shared->settingsChanged = true;
    }
    mixerVolume = ClampedNarrationVolume(settings) * MIX_MAX_VOLUME / 100;
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Mix_Volume(kSpeechChannel, mixerVolume);
    }
}

void BuiltinSpeech::Silence()
{
    {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        ++shared->generation;
        shared->queue.clear();
        shared->ready.clear();
    }
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0 && Mix_Playing(kSpeechChannel) != 0) {
        Mix_HaltChannel(kSpeechChannel);
        if (audio != nullptr) {
            audio->SoundEnded();  // cut off: the speech ended here
        }
    }
}

void BuiltinSpeech::Say(const std::string& text, bool interrupt)
{
    if (interrupt) {
        Silence();
    }
    // An utterance counts as a sound: it wakes the device from standby.
    const bool open = audio != nullptr ? audio->KeepOpenForSound() : Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    MixerFormat mixer;
    if (!open || !QueryMixer(mixer)) {
        return;  // no device: nothing can be heard, so nothing is synthesised
    }
    {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->queue.push_back(Shared::Request{text, shared->generation, mixer});
    }
    shared->wake.notify_one();
    StartChannel();
}

void BuiltinSpeech::StartChannel()
{
    if (Mix_Playing(kSpeechChannel) != 0) {
        return;
    }
    Mix_Volume(kSpeechChannel, mixerVolume);
    if (Mix_PlayChannelTimed(kSpeechChannel, &shared->silentChunk, -1, -1) == -1) {
        Log("Narration: Mix_PlayChannel failed on the speech channel: %s\n", SDL_GetError());
        return;
    }
    if (Mix_RegisterEffect(kSpeechChannel, &PlaySpeech, nullptr, shared.get()) == 0) {
        Log("Narration: Mix_RegisterEffect failed: %s\n", SDL_GetError());
    }
}

}  // namespace sdl
