// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Picks the speech back end at run time from NarrationSettingsRecord::backEnd: "" tries
/// Speech Dispatcher (connected on its own thread) with the built-in voice as its fallback,
/// "speech-dispatcher" the same, "builtin" the built-in voice alone. The built-in voice exists
/// only in a toolkit built with PADUI_ESPEAK; without it a request for it is logged and
/// narration has no voice (or only the daemon's).

#include <memory>

#include "speech.h"

namespace sdl {

class Audio;
struct NarrationSettingsRecord;

/// The back end the settings ask for; null (logged) when none can speak. `audio` (may be null)
/// is the sound handler the built-in voice keeps awake.
std::unique_ptr<ISpeech> CreateSpeech(const NarrationSettingsRecord& settings, Audio* audio);
/// The built-in voice, or null (logged) in a toolkit built without it.
std::unique_ptr<ISpeech> CreateBuiltinSpeech(Audio* audio);
/// Whether this toolkit was built with the built-in voice (PADUI_ESPEAK).
bool HasBuiltinSpeech();

}  // namespace sdl
