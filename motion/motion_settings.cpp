// SPDX-License-Identifier: Zlib
#include "motion/motion_settings.h"

#include <cstdlib>
#include <cstring>

namespace sdl {

MotionSettingsRecord MotionSettings;

void ResetMotionSettings()
{
    MotionSettings = MotionSettingsRecord{};
}

bool MotionReduced()
{
    if (MotionSettings.reducedMotion) {
        return true;
    }
    // Reached only with the setting off, so the environment can add reduced motion but never
    // cancel it.
    const char* wish = std::getenv("PADUI_REDUCED_MOTION");
    // Exact match: unset, empty or "true" all count as no.
    return wish != nullptr && std::strcmp(wish, "1") == 0;
}

}  // namespace sdl
