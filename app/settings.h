// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The process-wide configuration: window, theme and the renderer back end's name.
/// Programs change these fields before they construct the application.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../render/render_types.h"
#include "style.h"

namespace sdl {
enum class TvVariant;  // app/tv_theme.h
}  // namespace sdl

inline namespace padui_names {  // linker names of padui's own: see app/log.h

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

    // The TV look (see app/tv_theme.h). The default theme leaves these at their zero values and
    // keeps its square, flat picture.
    float layoutScale = 1.0f;       ///< pixels per layout unit; 1 at the 1920 x 1080 reference
    float cornerRadius = 0.0f;      ///< of focus rings, cards and chips, in pixels; 0 is square
    FontSpec titleFont;             ///< screen titles; a blank font uses defaultFont
    FontSpec captionFont;           ///< captions on covers and hints; a blank font uses defaultFont
    std::int32_t gridUnit = 0;      ///< the step every spacing is a multiple of, in pixels
    sdl::Color backdropTop = 0;     ///< 0xAARRGGBB, the screen's backdrop at its top; alpha 0 draws none
    sdl::Color backdropBottom = 0;  ///< the backdrop at the bottom (a vertical gradient)
    sdl::Color cardColor = 0;       ///< 0xAARRGGBB behind each cover; alpha 0 draws none
    sdl::Color scrimColor = 0;      ///< 0xAARRGGBB under captions laid over covers; alpha 0 keeps captions below
    sdl::Color chipColor = 0;       ///< behind a row's chosen value; 0 keeps the row's own colour
    float focusScale = 1.0f;        ///< the focused cover's card and ring grow by this factor
    /// The least contrast (WCAG ratio) of text, and of a text field's edge, against what lies
    /// behind it; colours the widgets derive (a placeholder, a field's edge) reach it. The TV
    /// look's high-contrast variant asks 7.
    float textContrast = 4.5f;
    /// The text size the theme's fonts were made at (ApplyTextScale, app/text_scale.h): 1 at
    /// 100 %. Layouts that hold text grow their text's room by it.
    float textScale = 1.0f;
    // Prompts (widgets/button_glyph_widget.h, widgets/hint_bar_widget.h).
    sdl::Color glyphBodyColor = 0;  ///< 0xAARRGGBB of a prompt's button; alpha 0: the glyphs' own dark grey
    sdl::Color glyphMarkColor = 0;  ///< letters and marks on it; alpha 0: the glyphs' own near white
    /// Screen stacks show a hint bar at the bottom of the action-safe area: what the focused
    /// widget and the screen take, with their buttons. The TV look turns it on.
    bool showHintBar = false;
    /// The TV look's variant the theme was made as (TvTheme sets it); empty for any other
    /// theme. While it is set the theme's sizes follow the window: when the window is made and
    /// whenever its size changes, they are made again at the window's layout scale
    /// (FollowWindowScale, app/tv_theme.h) and the screens on show take them.
    std::optional<sdl::TvVariant> tvVariant;
};

/// The window and the theme; the toolkit reads the one Settings.
struct SettingsRecord {
    /// The defaults (an 800 x 600 window, the default theme).
    SettingsRecord();

    std::int32_t windowWidth = 0;   ///< in pixels
    std::int32_t windowHeight = 0;  ///< in pixels
    bool fullscreen = false;        ///< the window covers the screen
    Theme theme;                    ///< the look of the widgets
    /// Share of the width and of the height kept free on each side of a full-screen screen's
    /// focusable content: the action-safe area of a television (5 % by broadcast practice).
    float actionSafeInset = 0.05f;
    /// The language the program shows its text in, as a tag ("en", "ja", "pt-BR"); empty (the
    /// default) leaves it to the system. Unlike the fields above it may change while the
    /// program runs: narration speaks in it from its next utterance on, unless
    /// NarrationSettings names a language of its own.
    std::string language;
    /// The user's text size: 1.0 (100 %, the default) to 2.0 (200 %). Every text of the theme
    /// and the room the layouts give it grow by it (ApplyTextScale, app/text_scale.h) when the
    /// theme is made or the program applies it; outside 1 to 2 it is clamped, with a logged line.
    float textScale = 1.0f;
    /// A full-screen window's size when the program asks for a particular one: the display
    /// switches to its mode nearest to it. 0 x 0 (the default) keeps the desktop's own mode,
    /// and the screens are laid out at the window's real size in either case.
    std::int32_t fullscreenWidth = 0;
    std::int32_t fullscreenHeight = 0;  ///< see fullscreenWidth
    /// On: a full-screen run takes the display's size before the window is made
    /// (windowWidth and windowHeight become it, and the renderer is asked for it), so a window
    /// never starts larger than its display; the TV look's programs turn it on. Off (the
    /// default): the window is asked for windowWidth x windowHeight, as it always was, and the
    /// screens take the size it really has once it is made.
    bool fullscreenAtDisplaySize = false;
};

/// The settings in force for the whole process.
extern SettingsRecord Settings;

/// Name of the renderer back end chosen when the application starts its run.
extern std::string rendererName;

/// Puts every field of a settings record back to its default; rendererName is left alone.
void ResetSettings(SettingsRecord& settings);

/// The same for the one process-wide record.
void ResetSettings();

}  // namespace padui_names
