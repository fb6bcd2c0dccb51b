// SPDX-License-Identifier: Zlib
#include "narration/narration_settings.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/settings.h"

namespace sdl {

// Holds the one settings record of the process and derives usable values from it. Clamping and the
// language fallbacks work on what they read, so the record keeps exactly what was set.
NarrationSettingsRecord NarrationSettings;

void ResetNarrationSettings()
{
    NarrationSettings = NarrationSettingsRecord{};
}

std::int32_t ClampedWordsPerMinute(const NarrationSettingsRecord& settings)
{
    return std::clamp(settings.wordsPerMinute, 80, 450);
}

std::int32_t ClampedNarrationVolume(const NarrationSettingsRecord& settings)
{
    return std::clamp(settings.volume, 0, 100);
}

std::string NarrationLanguage(const NarrationSettingsRecord& settings)
{
    if (!settings.language.empty()) {
        return settings.language;
    }
    if (!::Settings.language.empty()) {
        return ::Settings.language;
    }
    std::string language = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends its list with an entry whose language is null, so an empty list is caught here
        // and "en" stands.
        if (locales[0].language != nullptr && locales[0].language[0] != '\0') {
            language = locales[0].language;
            if (locales[0].country != nullptr && locales[0].country[0] != '\0') {
                // Language "fr" with country "FR" gives "fr-FR"; without a country it stays "fr".
                language += std::string("-") + locales[0].country;
            }
        }
        SDL_free(locales);
    }
    return language;
}

bool NarrationAskedByEnvironment()
{
    const char* value = std::getenv("PADUI_NARRATION");
    // Nothing but the exact text "1" counts; "true" does not.
    return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace sdl
