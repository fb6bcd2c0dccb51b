// SPDX-License-Identifier: Zlib
// Speech Dispatcher through its client library, loaded with SDL_LoadObject. What it uses:
// spd_open2 (threaded mode, no autospawn), spd_say at text priority (queued), spd_cancel,
// spd_set_voice_rate, spd_set_volume, spd_set_language, spd_close. Left out: voice choice by
// name, index marks and the daemon's notifications (so Speaking cannot be known from it).
#include "narration/speech_dispatcher_speech.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "app/log.h"
#include "narration/narration_settings.h"

#if __has_include(<speech-dispatcher/libspeechd.h>)
#include <speech-dispatcher/libspeechd.h>
#define PADUI_HAVE_SPEECHD_HEADER 1
#endif

namespace sdl {

#ifdef PADUI_HAVE_SPEECHD_HEADER

struct SpeechDispatcherSpeech::Library {
    void* object = nullptr;
    decltype(&spd_open2) open = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_voice_rate) setRate = nullptr;
    decltype(&spd_set_volume) setVolume = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    SPDConnection* connection = nullptr;

    template <typename F>
    bool Find(F& function, const char* name)
    {
        function = reinterpret_cast<F>(SDL_LoadFunction(object, name));
        return function != nullptr;
    }

    bool Load()
    {
        object = SDL_LoadObject("libspeechd.so.2");
        if (object == nullptr) {
            return false;
        }
        return Find(open, "spd_open2") && Find(close, "spd_close") && Find(say, "spd_say") &&
               Find(cancel, "spd_cancel") && Find(setRate, "spd_set_voice_rate") && Find(setVolume, "spd_set_volume") &&
               Find(setLanguage, "spd_set_language");
    }

    ~Library()
    {
        if (connection != nullptr) {
            close(connection);
        }
        if (object != nullptr) {
            SDL_UnloadObject(object);
        }
    }
};

#else

struct SpeechDispatcherSpeech::Library {
    bool Load() { return false; }
};

#endif

SpeechDispatcherSpeech::SpeechDispatcherSpeech(std::unique_ptr<ISpeech> fallbackSpeech)
    : fallback(std::move(fallbackSpeech)), library(std::make_unique<Library>())
{
    connecting = std::thread([this] { Connect(); });
}

SpeechDispatcherSpeech::~SpeechDispatcherSpeech()
{
    if (connecting.joinable()) {
        connecting.join();
    }
}

// On the connecting thread: nothing but the attempt, and the state it leaves under the mutex.
void SpeechDispatcherSpeech::Connect()
{
    bool answered = false;
#ifdef PADUI_HAVE_SPEECHD_HEADER
    if (library->Load()) {
        char* error = nullptr;
        SPDConnection* connection = library->open("padui", "narration", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
        if (connection == nullptr) {
            Log("Narration: Speech Dispatcher cannot be reached (%s) - speaking with the %s voice\n",
                error != nullptr ? error : "no answer", fallback ? fallback->Name() : "no");
        }
        std::free(error);  // the client library hands its message over with malloc
        const std::lock_guard<std::mutex> lock(mutex);
        library->connection = connection;
        answered = connection != nullptr;
    } else {
        Log("Narration: the Speech Dispatcher client library is not installed (%s) - speaking with the %s voice\n",
            SDL_GetError(), fallback ? fallback->Name() : "no");
    }
#else
    Log("Narration: built without Speech Dispatcher - speaking with the %s voice\n",
        fallback ? fallback->Name() : "no");
#endif
    const std::lock_guard<std::mutex> lock(mutex);
    connected = answered;
    settled = true;
    if (connected) {
        ApplySettings();
    }
}

bool SpeechDispatcherSpeech::Settled() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return settled;
}

bool SpeechDispatcherSpeech::Connected() const
{
    const std::lock_guard<std::mutex> lock(mutex);
    return connected;
}

void SpeechDispatcherSpeech::WaitUntilSettled()
{
    if (connecting.joinable()) {
        connecting.join();
    }
}

int SpeechDispatcherSpeech::DaemonRate(int wordsPerMinute)
{
    const int wpm = std::clamp(wordsPerMinute, 80, 450);
    return wpm < 175 ? (wpm - 175) * 100 / 95 : (wpm - 175) * 100 / 275;
}

// Under the mutex, connected.
void SpeechDispatcherSpeech::ApplySettings()
{
#ifdef PADUI_HAVE_SPEECHD_HEADER
    library->setRate(library->connection, rate);
    library->setVolume(library->connection, volume);
    if (!language.empty()) {
        library->setLanguage(library->connection, language.c_str());
    }
#endif
}

void SpeechDispatcherSpeech::Configure(const NarrationSettingsRecord& settings)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        rate = DaemonRate(settings.wordsPerMinute);
        volume = ClampedNarrationVolume(settings) * 2 - 100;
        language = NarrationLanguage(settings);
        if (connected) {
            ApplySettings();
        }
    }
    if (fallback) {
        fallback->Configure(settings);
    }
}

void SpeechDispatcherSpeech::Say(const std::string& text, bool interrupt)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (connected) {
#ifdef PADUI_HAVE_SPEECHD_HEADER
            if (interrupt) {
                library->cancel(library->connection);
            }
            library->say(library->connection, SPD_TEXT, text.c_str());
#endif
            return;
        }
    }
    if (fallback) {
        fallback->Say(text, interrupt);
    }
}

void SpeechDispatcherSpeech::Silence()
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (connected) {
#ifdef PADUI_HAVE_SPEECHD_HEADER
            library->cancel(library->connection);
#endif
        }
    }
    if (fallback) {
        fallback->Silence();
    }
}

bool SpeechDispatcherSpeech::Speaking() const
{
    return fallback && fallback->Speaking();
}

}  // namespace sdl
