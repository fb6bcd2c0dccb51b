// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// How the toolkit moves things: the durations and the curve of its animations, the screens'
/// transition, and reduced motion, which turns every animation off so that each change shows
/// at once. A user asks for reduced motion with PADUI_REDUCED_MOTION=1 in the environment; a
/// program with the setting (from its own options screen, say). Change it in code; the
/// application puts it back to these defaults when it goes.

#include <cstdint>

#include "cubic_bezier.h"

namespace sdl {

/// What a screen stack shows while one screen takes the place of another.
enum class ScreenTransition : std::int32_t {
    Slide = 0,  ///< the new screen slides in from the right on a push (from the left on a pop)
    None = 1    ///< the new screen shows at once
};

/// The durations, curve and switches of the toolkit's animations; the toolkit reads the one MotionSettings.
struct MotionSettingsRecord {
    bool reducedMotion = false;            ///< no animation at all: every change shows at once
    std::int32_t focusMs = 150;            ///< the focus highlight sliding from one widget to the next
    std::int32_t scrollMs = 150;           ///< a list or grid moving by one item (the highlight with it)
    std::int32_t pageMs = 250;             ///< a list or grid moving by a page
    std::int32_t screenMs = 250;           ///< a screen pushed or popped
    CubicBezier easing = kStandardEasing;  ///< the curve of all of them
    ScreenTransition screenTransition = ScreenTransition::Slide;  ///< see ScreenTransition
};

/// The motion settings in force for the whole process.
extern MotionSettingsRecord MotionSettings;

/// Puts MotionSettings back to its defaults (the application does so when it goes).
void ResetMotionSettings();

/// True when nothing may move: the setting, or PADUI_REDUCED_MOTION=1 in the environment.
bool MotionReduced();

}  // namespace sdl
