// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Opens each font file once per point size and keeps it for the life of the process.
/// Fonts are shared by every FontSpec with the same file name and height, so callers apply the
/// FontSpec's style (ApplyFontStyle) right before each use.

#include <map>
#include <string>

#include "../app/native_handles.h"
#include "../app/style.h"

/// SDL_ttf's font, only declared so that this header pulls in no SDL_ttf header.
typedef struct _TTF_Font TTF_Font;

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// Opens each font file once per point size and keeps it for the life of the process.
class FontCache {
public:
    FontCache() = default;
    /// Closes every font, in key order.
    virtual ~FontCache();
    /// Closes every font now, in key order (before SDL_ttf is shut down); they are opened
    /// again when next asked for. Fonts left open past TTF_Quit are only forgotten.
    void CloseAll();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// The cached font for the FontSpec's file name and height, or null; never opens anything.
    TTF_Font* FindFont(const FontSpec& fontSpec) const;
    /// Locates the file through FontSearchPaths, then in the installed data's "fonts" folders
    /// (DataSearchFolders), opens it and caches it; null on failure.
    TTF_Font* OpenAndCacheFont(const FontSpec& fontSpec);

    /// The file name directly followed by the height in decimal.
    static std::string KeyOf(const FontSpec& fontSpec);

private:
    std::map<std::string, sdl::FontHandle> fonts;
};

/// The one cache every widget's text goes through.
extern FontCache fontCache;

/// Resolves a font file name as the cache does: the program's FontSearchPaths, then the
/// installed data's "fonts" folders. False when it is in none.
bool LocateFontFile(const std::string& fileName, std::string& path);

/// The cached font for a FontSpec, opened on a miss, with the FontSpec's whole style applied
/// (an outline of 0 included: none, whatever an earlier use set); or null. A bold FontSpec with
/// useBoldFace gets its family's bold face (BoldFaces) where there is one, and SDL_ttf's
/// synthesised bold where not; without it, the shared font emboldened. A FontSpec with a
/// weight gets its family's face nearest to it (FontSpec::weight).
TTF_Font* GetStyledFont(const FontSpec& fontSpec);

/// Sets style, hinting and outline of the (shared) font from the FontSpec, each only where the
/// font's current value differs, so that its glyph cache is kept.
void ApplyFontStyle(TTF_Font* font, const FontSpec& fontSpec);

}  // namespace padui_names
