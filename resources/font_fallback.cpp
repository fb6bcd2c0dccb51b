// SPDX-License-Identifier: Zlib
#include "resources/font_fallback.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <vector>

#include "app/log.h"
#include "app/native_handles.h"
#include "app/settings.h"
#include "resources/font_cache.h"
#include "resources/unicode_text.h"

// Chooses a font file that really has a given character's glyph. The FontSpec's own list is asked
// first, then the theme's, and fontconfig's installed fonts only when neither has it. The answer
// is remembered per chain of lists and per character, so later lookups skip the search and only
// fetch the styled font. Files from the lists are opened through the shared font cache and stay
// there, while fontconfig's candidates are opened only for the check.
inline namespace padui_names {  // linker names of padui's own: see app/log.h

FontFallback fontFallback;

namespace {

// fontconfig sorts every installed font, and the order need not put the fonts with the
// character first: every font is asked whether its character map claims it (cheap), and the
// first few that do are opened to check the glyph itself.
constexpr int kFontsOpenedToCheck = 4;

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetHandle = std::unique_ptr<FcFontSet, FontSetDeleter>;
using CharSetHandle = std::unique_ptr<FcCharSet, CharSetDeleter>;

// The FontSpec's size and style with another file (and no list of its own to copy).
FontSpec AtSizeOf(const FontSpec& fontSpec, const std::string& fileName)
{
    // Fields not copied here, such as useBoldFace, keep their defaults; a new FontSpec field that
    // matters to fallback fonts has to be added.
    FontSpec fallback;
    fallback.fileName = fileName;
    fallback.height = fontSpec.height;
    fallback.outline = fontSpec.outline;
    fallback.color = fontSpec.color;
    fallback.bold = fontSpec.bold;
    fallback.italic = fontSpec.italic;
    fallback.underline = fontSpec.underline;
    fallback.strikethrough = fontSpec.strikethrough;
    fallback.weight = fontSpec.weight;
    return fallback;
}

TTF_Font* OpenStyled(const FontSpec& fontSpec, const std::string& fileName)
{
    return GetStyledFont(AtSizeOf(fontSpec, fileName));
}

// A null font counts as lacking the glyph, so a file that cannot be opened is passed over like any
// other.
bool HasGlyph(TTF_Font* font, char32_t character)
{
    return font != nullptr && TTF_GlyphIsProvided32(font, character) != 0;
}

// The first file of the list whose font has the glyph, or "".
std::string FirstWithGlyph(const FontSpec& fontSpec, const std::vector<std::string>& files, char32_t character)
{
    for (const std::string& file : files) {
        if (HasGlyph(OpenStyled(fontSpec, file), character)) {
            return file;
        }
    }
    return std::string();
}

// Font "a.ttf" with own list {"b.ttf"} and theme list {"c.ttf"} gives "a.ttf\nb.ttf\t\nc.ttf"; the
// tab keeps the two lists apart. Changing either list gives a new key, so answers found under the
// old one are not used. Height and style are left out: one answer serves them all.
std::string ChainKey(const FontSpec& fontSpec)
{
    std::string key = fontSpec.fileName;
    for (const std::string& file : fontSpec.fallbackFonts) {
        key += '\n';
        key += file;
    }
    key += '\t';
    for (const std::string& file : Settings.theme.fallbackFonts) {
        key += '\n';
        key += file;
    }
    return key;
}

// fontconfig's fonts for the character, best first, as a pattern asking for it.
FontSetHandle SortedSystemFonts(char32_t character, const char* script)
{
    PatternHandle pattern(FcPatternCreate());
    CharSetHandle wanted(FcCharSetCreate());
    if (!pattern || !wanted) {
        return nullptr;
    }
    FcCharSetAddChar(wanted.get(), character);
    // The pattern holds its own reference to the set, so both handles may release theirs on
    // return.
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    if (StringUtils::IsEmoji(character)) {
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("und-zsye"));
        FcPatternAddBool(pattern.get(), FC_COLOR, FcTrue);
    } else if (const char* language = StringUtils::LanguageOfScript(script)) {
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
    }
    // fontconfig expects both substitutions, configuration first, before a pattern is sorted
    // against.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off: a font that adds no characters beyond those sorted before it
    // stays in the list.
    return FontSetHandle(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
}

bool ClaimsCharacter(FcPattern* font, char32_t character)
{
    // This will point into the font's pattern, which keeps ownership, so it must not be destroyed
    // here.
    FcCharSet* charSet = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &charSet) == FcResultMatch &&
           FcCharSetHasChar(charSet, character) != 0;
}

}  // namespace

TTF_Font* FontFallback::FontFor(const FontSpec& fontSpec, char32_t character, const char* script)
{
    const std::string file = FileFor(fontSpec, character, script);
    // Even a remembered file goes through GetStyledFont, because the font is shared and another
    // use may have changed its style.
    return file.empty() ? nullptr : OpenStyled(fontSpec, file);
}

std::string FontFallback::FileFor(const FontSpec& fontSpec, char32_t character, const char* script)
{
    auto& known = answers[ChainKey(fontSpec)];
    const auto found = known.find(character);
    if (found != known.end()) {
        return found->second;
    }
    std::string file = FirstWithGlyph(fontSpec, fontSpec.fallbackFonts, character);
    if (file.empty()) {
        file = FirstWithGlyph(fontSpec, Settings.theme.fallbackFonts, character);
    }
    if (file.empty()) {
        file = SystemFileFor(fontSpec, character, script);
    }
    // An empty answer is kept too, so a character no font has costs one system search per chain,
    // not one on every lookup.
    known.emplace(character, file);
    return file;
}

std::string FontFallback::SystemFileFor(const FontSpec& fontSpec, char32_t character, const char* script)
{
    ++systemQueries;
    if (FcInit() == FcFalse) {
        return std::string();
    }
    const FontSetHandle fonts = SortedSystemFonts(character, script);
    if (!fonts) {
        return std::string();
    }
    // Only fonts that claim the character and name a file count towards the limit, whether or not
    // they then open. If the first two of the list do not claim it and the next five do, those two
    // are skipped unopened and four of the five at most are tried.
    int opened = 0;
    for (int i = 0; i < fonts->nfont && opened < kFontsOpenedToCheck; ++i) {
        FcChar8* file = nullptr;
        if (!ClaimsCharacter(fonts->fonts[i], character) ||
            FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) {
            continue;
        }
        ++opened;
        // Copied because the string belongs to the font set, which is freed on return.
        std::string path(reinterpret_cast<const char*>(file));
        // Probe without keeping the font: most candidates are not used.
        const sdl::FontHandle probe(TTF_OpenFont(path.c_str(), fontSpec.height > 0 ? fontSpec.height : 12));
        if (HasGlyph(probe.get(), character)) {
            return path;
        }
    }
    return std::string();
}

void FontFallback::ReportMissing(char32_t character, const std::string& text)
{
    // One line per character, with the text it was first met in; later texts are not logged.
    if (!reported.insert(character).second) {
        return;
    }
    Log("FontFallback: no installed font has U+%04X (first in \"%s\"); it is drawn as the font's missing-glyph box\n",
        static_cast<unsigned>(character), text.c_str());
}

void FontFallback::Forget()
{
    // Answers otherwise last as long as this object, so a font installed meanwhile is not
    // considered for a character already looked up. Fonts already opened stay in the font cache.
    answers.clear();
    reported.clear();
    systemQueries = 0;
}

}  // namespace padui_names
