// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// What SDL_ttf does not say about a shaped run: its advance with sub-pixel precision, where its
/// pen starts inside the picture SDL_ttf draws of it, and whether its font is a fixed-size
/// bitmap font. Read from the same font file at the same size through FreeType and HarfBuzz.

#include <map>
#include <memory>
#include <string>
#include <utility>

/// SDL_ttf's font, only declared so that this header pulls in no SDL_ttf header.
typedef struct _TTF_Font TTF_Font;

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// A run as HarfBuzz shapes it, in 26.6 fixed point (64 to the pixel).
struct RunShape {
    bool known = false;  ///< false: the font's file is not known here, nothing below is set
    long advance = 0;    ///< the sum of the glyphs' advances
    /// How far right of its picture's left edge SDL_ttf puts the pen origin of the run: the
    /// ink of a glyph that reaches left of the origin (a negative bearing) widens the picture.
    int penOffset = 0;  ///< in whole pixels
    /// The width of the picture SDL_ttf draws of the run (its ink from the leftmost to the
    /// rightmost glyph, or the pen's travel where that is wider), in whole pixels; -1 where the
    /// font's style or outline changes the glyphs' boxes (SDL_ttf is asked instead).
    int pictureWidth = -1;
};

/// FreeType faces and HarfBuzz fonts for the fonts of the font cache, one per file and size,
/// kept for the life of the process like the fonts themselves. The loop's thread only.
class RunShaper {
public:
    RunShaper();
    ~RunShaper();
    RunShaper(const RunShaper&) = delete;
    RunShaper& operator=(const RunShaper&) = delete;

    /// Remembers the file and size a font was opened from (the font cache tells every font it opens).
    void Remember(TTF_Font* font, const std::string& path, int height);
    /// Forgets every font (they were closed); the faces stay.
    void ForgetFonts();

    /// Whether the font's file and size are known here (the font cache opened it).
    bool Knows(TTF_Font* font) const { return files.count(font) != 0; }
    /// For a fixed-size bitmap font, the size asked for over the size of its strike (what its
    /// pictures are scaled by to stand as large as the size asked for); 1 for any other font.
    double BitmapScale(TTF_Font* font);
    /// The run's text shaped in the font, as SDL_ttf shapes it (direction from the level's
    /// parity, the script's ISO 15924 tag or none); unknown where the font is not known here.
    RunShape Shape(TTF_Font* font, const std::string& text, int level, const char* script);

private:
    struct Face;
    Face* FaceOf(TTF_Font* font);

    std::map<TTF_Font*, std::pair<std::string, int>> files;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
    void* library = nullptr;  ///< FreeType's library, opened on first use
};

/// The one shaper the shaped line asks (defined beside the font cache).
extern RunShaper runShaper;

}  // namespace padui_names
