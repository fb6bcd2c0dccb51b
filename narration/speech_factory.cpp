// SPDX-License-Identifier: Zlib
#include "narration/speech_factory.h"

#include "app/log.h"
#include "narration/narration_settings.h"
#include "narration/speech_dispatcher_speech.h"

#ifdef PADUI_HAVE_ESPEAK
#include "narration/builtin_speech.h"
#endif

namespace sdl {

// The answer is fixed when the toolkit is compiled. CreateSpeech asks it first, so a build without
// the voice does not log its absence when that voice was only wanted as a fallback.
bool HasBuiltinSpeech()
{
#ifdef PADUI_HAVE_ESPEAK
    return true;
#else
    return false;
#endif
}

std::unique_ptr<ISpeech> CreateBuiltinSpeech([[maybe_unused]] Audio* audio)
{
#ifdef PADUI_HAVE_ESPEAK
    return std::make_unique<BuiltinSpeech>(audio);
#else
    Log("Narration: this build has no built-in voice (build option PADUI_ESPEAK is off)\n");
    return nullptr;
#endif
}

std::unique_ptr<ISpeech> CreateSpeech(const NarrationSettingsRecord& settings, Audio* audio)
{
    if (settings.backEnd == "builtin") {
        return CreateBuiltinSpeech(audio);
    }
    // A name such as "foo" is only logged: it then takes the same path as an empty one.
    if (!settings.backEnd.empty() && settings.backEnd != "speech-dispatcher") {
        Log("Narration: unknown speech back end %s - choosing one\n", settings.backEnd.c_str());
    }
    // The fallback may be null here; text said while the daemon is not connected then goes
    // unspoken.
    std::unique_ptr<ISpeech> fallback = HasBuiltinSpeech() ? CreateBuiltinSpeech(audio) : nullptr;
    return std::make_unique<SpeechDispatcherSpeech>(std::move(fallback));
}

}  // namespace sdl
