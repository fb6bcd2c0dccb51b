// SPDX-License-Identifier: Zlib
#include "app/settings.h"

#include "app/tv_theme.h"

// Fills a SettingsRecord with its defaults in one place: the constructor and the overload without
// arguments both end in ResetSettings(SettingsRecord&), so a new record and a reset one go through
// the same assignments. The global Settings is filled this way when it is constructed.
inline namespace padui_names {  // linker names of padui's own: see app/log.h

SettingsRecord::SettingsRecord()
{
    ResetSettings(*this);
}

namespace {
FontSpec DefaultFont()
{
    FontSpec font;
    font.fileName = "Arimo-Regular.ttf";
    font.height = 24;
    font.outline = 0;
    font.color = 0xffffff;
    return font;
}
}  // namespace

void ResetSettings(SettingsRecord& settings)
{
    settings.windowWidth = 800;
    settings.windowHeight = 600;
    settings.fullscreen = false;
    settings.theme.defaultFont = DefaultFont();
    settings.theme.focusColor = 0xc0c0c0;
    settings.theme.showOutlines = false;
    settings.theme.outlineColor = 0xff0000;
    settings.theme.focusFillColor = 0x1d5fb4;
    settings.theme.focusTextColor = 0xffffff;
    settings.theme.focusOutlineColor = 0xffc832;
    settings.theme.focusOutlineWidth = 3;
    settings.theme.fallbackFonts.clear();
    sdl::ResetTvLook(settings.theme);
    settings.actionSafeInset = 0.05f;
    settings.language.clear();
    // ResetTvLook leaves this field alone. It has to return to 1 together with the 24-point font:
    // left at 1.5, a later ApplyTextScale to 1.5 would return early and keep 24 instead of 36.
    settings.theme.textScale = 1.0f;
    settings.textScale = 1.0f;
    settings.fullscreenWidth = 0;
    settings.fullscreenHeight = 0;
    settings.fullscreenAtDisplaySize = false;
}

void ResetSettings()
{
    ResetSettings(Settings);
}

SettingsRecord Settings;
std::string rendererName = "SDLGPU";

}  // namespace padui_names
