// SPDX-License-Identifier: Zlib
#include "resources/font_cache.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "app/log.h"
#include "resources/file_search.h"
#include "resources/installed_data.h"
#include "text/bold_face.h"
#include "text/run_shaper.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

// Defined before the font cache, in the same file, so that it is destroyed after it: the
// cache's destructor tells it that the fonts are gone.
RunShaper runShaper;
FontCache fontCache;

FontCache::~FontCache()
{
    CloseAll();
}

void FontCache::CloseAll()
{
    runShaper.ForgetFonts();
    if (TTF_WasInit() == 0) {
        // SDL_ttf was shut down with fonts still open (by a program, against the documented
        // order): closing one now would reach into freed FreeType state. They are forgotten.
        for (auto& entry : fonts) {
            static_cast<void>(entry.second.release());
        }
        fonts.clear();
        return;
    }
    for (auto& entry : fonts) {
        entry.second.reset();  // in key order
    }
    fonts.clear();
}

std::string FontCache::KeyOf(const FontSpec& fontSpec)
{
    return fontSpec.fileName + std::to_string(fontSpec.height);
}

TTF_Font* FontCache::FindFont(const FontSpec& fontSpec) const
{
    const auto entry = fonts.find(KeyOf(fontSpec));
    return entry == fonts.end() ? nullptr : entry->second.get();
}

bool LocateFontFile(const std::string& fileName, std::string& path)
{
    // After the program's own folders, the toolkit's installed fonts (the default font among
    // them), so that a program started anywhere finds them.
    return FindFile(fileName, FontSearchPaths, path) || FindFile(fileName, sdl::DataSearchFolders("fonts"), path);
}

TTF_Font* FontCache::OpenAndCacheFont(const FontSpec& fontSpec)
{
    std::string path;
    if (!LocateFontFile(fontSpec.fileName, path)) {
        Log("FontCache::OpenAndCacheFont, could not find font file %s\n", fontSpec.fileName.c_str());
        return nullptr;
    }
    sdl::FontHandle font(TTF_OpenFont(path.c_str(), fontSpec.height));
    if (!font) {
        Log("FontCache::OpenAndCacheFont, could not open font file %s (height=%d): %s\n", path.c_str(), fontSpec.height,
            SDL_GetError());
        return nullptr;
    }
    TTF_Font* opened = font.get();
    runShaper.Remember(opened, path, fontSpec.height);
    fonts[KeyOf(fontSpec)] = std::move(font);
    return opened;
}

namespace {

TTF_Font* CachedStyledFont(const FontSpec& fontSpec)
{
    TTF_Font* font = fontCache.FindFont(fontSpec);
    if (font == nullptr) {
        font = fontCache.OpenAndCacheFont(fontSpec);
    }
    if (font != nullptr) {
        ApplyFontStyle(font, fontSpec);
        // A font is shared by every FontSpec of its file and height: an outline one use set
        // must not stay on for the next use, which asks for none.
        if (fontSpec.outline <= 0 && TTF_GetFontOutline(font) != 0) {
            TTF_SetFontOutline(font, 0);
        }
    }
    return font;
}

// A face of the family drawn as it is. SDL_ttf never emboldens a face marked bold and reports
// it bold whatever is set: asking for what it reports leaves its glyph cache alone.
TTF_Font* FaceFont(FontSpec face)
{
    TTF_Font* font = fontCache.FindFont(face);
    font = font != nullptr ? font : fontCache.OpenAndCacheFont(face);
    if (font == nullptr) {
        return nullptr;
    }
    face.bold = (TTF_GetFontStyle(font) & TTF_STYLE_BOLD) != 0;
    return CachedStyledFont(face);
}

// The family's face nearest the weight; the font's own face where none is nearer (or it
// cannot be opened), emboldened only for a heavy weight.
TTF_Font* WeightedFont(const FontSpec& fontSpec)
{
    FontSpec face = fontSpec;
    face.fileName = sdl::boldFaces.FileFor(fontSpec, fontSpec.weight);
    if (!face.fileName.empty()) {
        if (TTF_Font* font = FaceFont(face)) {
            return font;
        }
    }
    face = fontSpec;
    face.bold = fontSpec.weight >= FC_WEIGHT_DEMIBOLD;
    return CachedStyledFont(face);
}

}  // namespace

TTF_Font* GetStyledFont(const FontSpec& fontSpec)
{
    if (fontSpec.weight > 0) {
        return WeightedFont(fontSpec);
    }
    if (fontSpec.bold && fontSpec.useBoldFace) {
        // The family's own bold face where it has one; the synthesised bold only where not.
        const std::string boldFile = sdl::boldFaces.FileFor(fontSpec);
        if (!boldFile.empty()) {
            // Still bold: SDL_ttf never emboldens a bold face again, and the style the font
            // reports (its face's bold) then equals the FontSpec's, so nothing is set.
            FontSpec face = fontSpec;
            face.fileName = boldFile;
            if (TTF_Font* font = CachedStyledFont(face)) {
                return font;
            }
        }
    }
    return CachedStyledFont(fontSpec);
}

void ApplyFontStyle(TTF_Font* font, const FontSpec& fontSpec)
{
    int style = TTF_STYLE_NORMAL;
    style |= fontSpec.bold ? TTF_STYLE_BOLD : 0;
    style |= fontSpec.italic ? TTF_STYLE_ITALIC : 0;
    style |= fontSpec.underline ? TTF_STYLE_UNDERLINE : 0;
    style |= fontSpec.strikethrough ? TTF_STYLE_STRIKETHROUGH : 0;
    // SDL_ttf empties the font's glyph cache when a setting is set (the hinting and the
    // outline even to the value they have), and every glyph must then be loaded and hinted
    // from the file again: set only what differs from what the font has.
    if (TTF_GetFontStyle(font) != style) {
        TTF_SetFontStyle(font, style);
    }
    if (TTF_GetFontHinting(font) != TTF_HINTING_NORMAL) {
        TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    }
    if (fontSpec.outline > 0 && fontSpec.outline != TTF_GetFontOutline(font)) {
        TTF_SetFontOutline(font, fontSpec.outline);
    }
}

}  // namespace padui_names
