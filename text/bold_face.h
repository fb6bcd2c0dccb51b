// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Finds the bold face of a font file, so that bold text is drawn with the letters its
/// designer drew rather than SDL_ttf's synthesised emboldening (which makes heavy titles'
/// letters touch).

#include <map>
#include <string>
#include <utility>

#include "../app/style.h"

namespace sdl {

/// Finds the faces of a font file's family at other weights. The bold face: first a file
/// beside it by the usual naming (the "Regular" in its name replaced by "Bold", else "-Bold"
/// before its extension), looked for the way the font itself is; then fontconfig's bold face
/// of the family the file names itself. Any other weight: fontconfig's face of that family
/// nearest to it, kept only when it is nearer than the regular weight. The answer for a file
/// name and weight is kept for the life of the process (its file is looked up once).
class BoldFaces {
public:
    /// The bold face's file name (for the font cache) of the FontSpec's file, or "" when its
    /// family has none or the font itself cannot be found: then the bold is synthesised.
    std::string FileFor(const FontSpec& fontSpec);
    /// The file name of the family's face nearest to `weight` (FC_WEIGHT_*), or "" when the
    /// font's own face is as near as any (or the font cannot be found).
    std::string FileFor(const FontSpec& fontSpec, int weight);
    /// Forgets every answer.
    void Forget() { answers.clear(); }

private:
    /// File name and weight to the face, "" for the font's own.
    std::map<std::pair<std::string, int>, std::string> answers;
};

/// The one finder every bold text goes through.
extern BoldFaces boldFaces;

}  // namespace sdl
