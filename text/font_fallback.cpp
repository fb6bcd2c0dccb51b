// SPDX-License-Identifier: Zlib
#include "text/font_fallback.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <vector>

#include "app/log.h"
#include "app/native_handles.h"
#include "app/settings.h"
#include "resources/font_cache.h"
#include "text/unicode_text.h"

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
using PatternHandle = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetHandle = std::unique_ptr<FcFontSet, FontSetDeleter>;

// The FontSpec's size and style with another file (and no list of its own to copy).
FontSpec AtSizeOf(const FontSpec& fontSpec, const std::string& fileName)
{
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

// The language fontconfig is asked to prefer for the character: emoji want colour pictures.
std::string SortKey(char32_t character, const char* script)
{
    if (StringUtils::IsEmoji(character)) {
        return "und-zsye";
    }
    const char* language = StringUtils::LanguageOfScript(script);
    return language != nullptr ? language : "";
}

// fontconfig's fonts, best first, for a language. No character is in the pattern: its score
// ranks above the language's and the family's, so the fonts that claim a character keep among
// themselves the order a pattern asking for that character gives them.
FcFontSet* SortSystemFonts(const std::string& key)
{
    PatternHandle pattern(FcPatternCreate());
    if (!pattern) {
        return nullptr;
    }
    if (!key.empty()) {
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(key.c_str()));
    }
    if (key == "und-zsye") {
        FcPatternAddBool(pattern.get(), FC_COLOR, FcTrue);
    }
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result);
}

}  // namespace

TTF_Font* FontFallback::FontFor(const FontSpec& fontSpec, char32_t character, const char* script)
{
    const std::string file = FileFor(fontSpec, character, script);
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
    known.emplace(character, file);
    return file;
}

std::string FontFallback::SystemFileFor(const FontSpec& fontSpec, char32_t character, const char* script)
{
    ++systemQueries;
    if (FcInit() == FcFalse) {
        return std::string();
    }
    int opened = 0;
    for (const Candidate& candidate : SortedFor(character, script)) {
        if (opened >= kFontsOpenedToCheck) {
            break;
        }
        if (FcCharSetHasChar(candidate.coverage->charSet.get(), character) == 0) {
            continue;
        }
        ++opened;
        if (HasGlyph(ProbeOf(candidate, fontSpec.height > 0 ? fontSpec.height : 12), character)) {
            return candidate.file;
        }
    }
    return std::string();
}

const std::vector<FontFallback::Candidate>& FontFallback::SortedFor(char32_t character, const char* script)
{
    const std::string key = SortKey(character, script);
    const auto found = sorted.find(key);
    if (found != sorted.end()) {
        return found->second;
    }
    ++fontSorts;
    std::vector<Candidate> candidates;
    const FontSetHandle fonts(SortSystemFonts(key));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) {
            continue;
        }
        const std::string path(reinterpret_cast<const char*>(file));
        FcCharSet* charSet = nullptr;
        if (coverage.count(path) == 0 &&
            FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charSet) != FcResultMatch) {
            continue;
        }
        candidates.push_back(Candidate{path, &CoverageOf(path, charSet)});
    }
    return sorted.emplace(key, std::move(candidates)).first->second;
}

FontFallback::Coverage& FontFallback::CoverageOf(const std::string& file, FcCharSet* charSet)
{
    const auto found = coverage.find(file);
    if (found != coverage.end()) {
        return found->second;
    }
    ++coverageReads[file];
    Coverage read;
    read.charSet.reset(FcCharSetCopy(charSet));
    return coverage.emplace(file, std::move(read)).first->second;
}

// A font is opened once to check glyphs, however many characters it is asked about; most
// candidates are never drawn with, so it stays apart from the font cache.
TTF_Font* FontFallback::ProbeOf(const Candidate& candidate, int height)
{
    Coverage& font = *candidate.coverage;
    if (!font.probed) {
        font.probed = true;
        font.probe.reset(TTF_OpenFont(candidate.file.c_str(), height));
    }
    return font.probe.get();
}

void FontFallback::ReportMissing(char32_t character, const std::string& text)
{
    if (!reported.insert(character).second) {
        return;
    }
    Log("FontFallback: no installed font has U+%04X (first in \"%s\"); it is drawn as the font's missing-glyph box\n",
        static_cast<unsigned>(character), text.c_str());
}

void FontFallback::Forget()
{
    answers.clear();
    reported.clear();
    sorted.clear();
    coverage.clear();
    coverageReads.clear();
    systemQueries = 0;
    fontSorts = 0;
}

void CharSetRelease::operator()(FcCharSet* set) const
{
    FcCharSetDestroy(set);
}

}  // namespace padui_names
