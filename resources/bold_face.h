// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Finds the bold face of a font file, so that bold text is drawn with the letters its
/// designer drew rather than SDL_ttf's synthesised emboldening (which makes heavy titles'
/// letters touch).

#include <map>
#include <string>

#include "../app/style.h"

namespace sdl {

/// Finds the bold face of a font file: first a file beside it by the usual naming (the
/// "Regular" in its name replaced by "Bold", else "-Bold" before its extension), looked for
/// the way the font itself is; then fontconfig's bold face of the family the file names
/// itself. The answer for a file name is kept for the life of the process (its file is looked
/// up once).
class BoldFaces {
public:
    /// The bold face's file name (for the font cache) of the FontSpec's file, or "" when its
    /// family has none or the font itself cannot be found: then the bold is synthesised.
    std::string FileFor(const FontSpec& fontSpec);
    /// Forgets every answer.
    void Forget() { answers.clear(); }

private:
    std::map<std::string, std::string> answers;  ///< file name to its bold face, "" for none
};

/// The one finder every bold text goes through.
extern BoldFaces boldFaces;

}  // namespace sdl
