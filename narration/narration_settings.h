// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Process-wide narration settings: whether the focused widget is spoken, and how. A program
/// changes them before the application's Init; a player turns narration on for any program
/// with the environment variable PADUI_NARRATION=1, or by holding a controller's Back and
/// Start together for toggleHoldMs.

#include <cstdint>
#include <string>

namespace sdl {

/// The narration configuration; the toolkit reads the one NarrationSettings.
struct NarrationSettingsRecord {
    bool enabled = false;               ///< speak the focused widget; off by default
    std::int32_t wordsPerMinute = 175;  ///< speaking rate, clamped to 80..450 when applied
    std::int32_t volume = 100;          ///< percent of full loudness, clamped to 0..100 when applied
    std::string language;               ///< a language tag ("en", "fr-FR"); empty: the program's language
    /// Which speech back end speaks: "" picks at run time (Speech Dispatcher when its daemon
    /// answers, else the built-in voice when the toolkit was built with it); "builtin" and
    /// "speech-dispatcher" ask for one.
    std::string backEnd;
    std::int32_t toggleHoldMs = 2000;  ///< how long Back and Start are held together to toggle narration
};

/// The settings in force for the whole process.
extern NarrationSettingsRecord NarrationSettings;

/// Puts NarrationSettings back to its defaults (the application does so when it goes).
void ResetNarrationSettings();

/// The rate in words a minute, clamped to 80..450.
std::int32_t ClampedWordsPerMinute(const NarrationSettingsRecord& settings);
/// The volume in percent, clamped to 0..100.
std::int32_t ClampedNarrationVolume(const NarrationSettingsRecord& settings);
/// The language to speak: the settings' own, else the program's (Settings.language), else the
/// first language the system prefers (its locale, as SDL reports it), else "en".
std::string NarrationLanguage(const NarrationSettingsRecord& settings);
/// True when the environment asks for narration (PADUI_NARRATION=1).
bool NarrationAskedByEnvironment();

}  // namespace sdl
