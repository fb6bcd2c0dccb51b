#include "resources/font_cache.h"

#include <SDL_ttf.h>

#include "app/log.h"
#include "resources/file_search.h"

FontCache fontCache;

FontCache::~FontCache()
{
    for (auto& entry : fonts) {
        TTF_CloseFont(entry.second);
    }
    fonts.clear();
}

std::string FontCache::KeyOf(const FontSpec& spec)
{
    return spec.fileName + std::to_string(spec.height);
}

TTF_Font* FontCache::FindFont(const FontSpec& spec) const
{
    const auto entry = fonts.find(KeyOf(spec));
    return entry == fonts.end() ? nullptr : entry->second;
}

TTF_Font* FontCache::OpenAndCacheFont(const FontSpec& spec)
{
    std::string path;
    if (!FindFile(spec.fileName, FontSearchPaths, path)) {
        Log("FontCache::OpenAndCacheFont, could not find font file %s\n", spec.fileName.c_str());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), spec.height);
    if (font == nullptr) {
        Log("FontCache::OpenAndCacheFont, could not open font file %s (height=%d): %s\n", path.c_str(), spec.height,
            SDL_GetError());
        return nullptr;
    }
    fonts[KeyOf(spec)] = font;
    return font;
}

TTF_Font* GetStyledFont(const FontSpec& spec)
{
    TTF_Font* font = fontCache.FindFont(spec);
    if (font == nullptr) {
        font = fontCache.OpenAndCacheFont(spec);
    }
    if (font != nullptr) {
        ApplyFontStyle(font, spec);
    }
    return font;
}

void ApplyFontStyle(TTF_Font* font, const FontSpec& spec)
{
    int style = TTF_STYLE_NORMAL;
    style |= spec.bold ? TTF_STYLE_BOLD : 0;
    style |= spec.italic ? TTF_STYLE_ITALIC : 0;
    style |= spec.underline ? TTF_STYLE_UNDERLINE : 0;
    style |= spec.strikethrough ? TTF_STYLE_STRIKETHROUGH : 0;
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    if (spec.outline > 0 && spec.outline != TTF_GetFontOutline(font)) {
        TTF_SetFontOutline(font, spec.outline);
    }
}
