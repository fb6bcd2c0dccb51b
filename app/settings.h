#pragma once
// The process-wide configuration: window, theme and the renderer back end's name.
// Programs change these fields before they construct the application.

#include <cstdint>
#include <string>

#include "app/style.h"
#include "render/render_types.h"

struct Theme {
    FontSpec defaultFont;
    sdl::Color focusColor = 0;
    bool showOutlines = false;
    sdl::Color outlineColor = 0;
    /// The focus look of the menu widgets (buttons, list and grid items). White text on the
    /// default fill has a contrast of 6.3:1 (WCAG asks at least 4.5:1).
    sdl::Color focusFillColor = 0;
    sdl::Color focusTextColor = 0;
    sdl::Color focusOutlineColor = 0;
    std::int32_t focusOutlineWidth = 0;
};

struct SettingsRecord {
    SettingsRecord();

    std::int32_t windowWidth = 0;
    std::int32_t windowHeight = 0;
    bool fullscreen = false;
    Theme theme;
};

extern SettingsRecord Settings;

/// Name of the renderer back end chosen when the application starts its run.
extern std::string rendererName;

/// Puts every field of a settings record back to its default; rendererName is left alone.
void ResetSettings(SettingsRecord& settings);

/// The same for the one process-wide record.
void ResetSettings();
