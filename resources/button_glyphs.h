// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The picture of a button in each glyph family: which of the toolkit's SVG shapes (installed
/// in the data folder "glyphs") and which letters or name go over it. The files are drawn in
/// two colours, BODY (\#2E3138, the button) and MARK (\#F4F4F4, what is drawn on it), which
/// LoadGlyphSvg replaces with the colours asked for; the letters are drawn over the shape by
/// the toolkit's text path, in the mark colour, since the SVG path draws no text.
///
/// Buttons are SDL_GameControllerButton values read as places on the pad, as SDL's standard
/// layout names them (A the lower face button, B the right one, X the left, Y the upper): the
/// Nintendo family puts its own letters on those places (B below, A on the right).

#include <cstdint>
#include <string>
#include <vector>

#include "../events/action.h"
#include "../events/prompt_family.h"
#include "../render/render_types.h"

namespace sdl {

/// A shape and what is written over it.
struct ButtonGlyph {
    std::string shape;  ///< the file's name in the glyph folder without ".svg"; empty: no picture
    std::string label;  ///< letters drawn over the shape; empty: the shape says it all
    /// The shape stretches across to fit the label (a keycap); otherwise it keeps its aspect.
    bool stretches = false;
};

/// The picture of a standard controller button in the family (the keyboard family has none:
/// an empty glyph).
ButtonGlyph GlyphForButton(GlyphFamily family, std::int32_t button);
/// The picture of a trigger (SDL_CONTROLLER_AXIS_TRIGGERLEFT or ..._TRIGGERRIGHT) in the family.
ButtonGlyph GlyphForTrigger(GlyphFamily family, std::int32_t axis);
/// A keycap with the key's name as SDL gives it (SDL_GetKeyName).
ButtonGlyph GlyphForKey(std::int32_t keycode);
/// The picture of what gives `action` now in the family: the key of the key map for the
/// keyboard (KeyForAction), else the button that gives it on the pad in hand (ButtonForAction
/// in events/controller_conventions.h: ControllerSettings.confirm and the pad's own button
/// places applied). An empty glyph when nothing gives it.
ButtonGlyph GlyphForAction(GlyphFamily family, Action action);

/// The colour BODY stands for in the files.
constexpr Color kGlyphBodyColor = 0xFF2E3138;
/// The colour MARK stands for in the files.
constexpr Color kGlyphMarkColor = 0xFFF4F4F4;

/// The shape's SVG text with BODY and MARK replaced by `body` and `mark` (0xAARRGGBB; an alpha
/// below 255 becomes the shapes' opacity); empty, with one logged line the first time, when the
/// file is found nowhere in GlyphFolders(). Each file is read once and kept.
std::string LoadGlyphSvg(const std::string& shape, Color body, Color mark);
/// Width over height of the shape as its file declares it; 1 when it cannot be read.
float GlyphAspect(const std::string& shape);
/// Folders where glyph files are looked for before the toolkit's own (none by default): a
/// program's own pictures of the same names replace the toolkit's. The application empties it
/// when it goes.
extern std::vector<std::string> GlyphSearchPaths;
/// Where glyph files are looked for, in order: GlyphSearchPaths, the data folders
/// (DataSearchFolders("glyphs")), then "glyphs" beside the running program (the build tree).
std::vector<std::string> GlyphFolders();

}  // namespace sdl
