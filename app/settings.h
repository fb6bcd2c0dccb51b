// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The process-wide configuration: window, theme and the renderer back end's name.
/// Programs change these fields before they construct the application.

#include <cstdint>
#include <string>
#include <vector>

#include "../render/render_types.h"
#include "style.h"

/// The look every widget shares: the default font, the focus and the outlines.
struct Theme {
    FontSpec defaultFont;         ///< the font of labels that name none
    sdl::Color focusColor = 0;    ///< fill behind the focused widget
    bool showOutlines = false;    ///< draws every widget's outline, for laying screens out
    sdl::Color outlineColor = 0;  ///< colour of those outlines
    /// Fill behind the focused menu widget (buttons, list and grid items). White text on the
    /// default fill has a contrast of 6.3:1 (WCAG asks at least 4.5:1).
    sdl::Color focusFillColor = 0;
    sdl::Color focusTextColor = 0;       ///< text of the focused menu widget
    sdl::Color focusOutlineColor = 0;    ///< outline of the focused menu widget
    std::int32_t focusOutlineWidth = 0;  ///< in pixels; 0 draws none
    /// Font files asked, in order, for a character a label's font and its own fallbacks lack,
    /// before the fonts installed on the machine.
    std::vector<std::string> fallbackFonts;
};

/// The window and the theme; the toolkit reads the one Settings.
struct SettingsRecord {
    /// The defaults (an 800 x 600 window, the default theme).
    SettingsRecord();

    std::int32_t windowWidth = 0;   ///< in pixels
    std::int32_t windowHeight = 0;  ///< in pixels
    bool fullscreen = false;        ///< the window covers the screen
    Theme theme;                    ///< the look of the widgets
};

/// The settings in force for the whole process.
extern SettingsRecord Settings;

/// Name of the renderer back end chosen when the application starts its run.
extern std::string rendererName;

/// Puts every field of a settings record back to its default; rendererName is left alone.
void ResetSettings(SettingsRecord& settings);

/// The same for the one process-wide record.
void ResetSettings();
