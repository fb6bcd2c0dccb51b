// SPDX-License-Identifier: Zlib
#include "text/bold_face.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>

#include "resources/font_cache.h"

namespace sdl {

BoldFaces boldFaces;

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternDeleter>;

// "Arimo-Regular.ttf" gives "Arimo-Bold.ttf"; "DejaVuSans.ttf" gives "DejaVuSans-Bold.ttf".
std::string SiblingName(const std::string& fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t regular = fileName.rfind("Regular");
    if (regular != std::string::npos && regular >= base) {
        return fileName.substr(0, regular) + "Bold" + fileName.substr(regular + 7);
    }
    const std::size_t dot = fileName.rfind('.');
    const std::size_t stem = dot == std::string::npos || dot < base ? fileName.size() : dot;
    return fileName.substr(0, stem) + "-Bold" + fileName.substr(stem);
}

// fontconfig's face of the family nearest to the weight, kept only when it is of that family,
// nearer to the weight than the regular one and another file: fontconfig always answers, with
// the regular face when nothing else.
std::string SystemFace(const std::string& family, const std::string& regularPath, int wanted)
{
    PatternHandle pattern(FcPatternCreate());
    if (!pattern) {
        return std::string();
    }
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, wanted);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const PatternHandle match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8* file = nullptr;
    FcChar8* matched = nullptr;
    int weight = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch ||
        FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch) {
        return std::string();
    }
    const std::string found(reinterpret_cast<const char*>(file));
    const bool sameFamily = FcStrCmpIgnoreCase(matched, reinterpret_cast<const FcChar8*>(family.c_str())) == 0;
    const bool nearer = std::abs(weight - wanted) < std::abs(FC_WEIGHT_REGULAR - wanted);
    return sameFamily && nearer && found != regularPath ? found : std::string();
}

// The family the font file names itself (SDL_ttf reads it from the file), or "".
std::string FamilyOf(const FontSpec& fontSpec)
{
    TTF_Font* font = fontCache.FindFont(fontSpec);
    font = font != nullptr ? font : fontCache.OpenAndCacheFont(fontSpec);
    const char* family = font != nullptr ? TTF_FontFaceFamilyName(font) : nullptr;
    return family != nullptr ? std::string(family) : std::string();
}

}  // namespace

std::string BoldFaces::FileFor(const FontSpec& fontSpec)
{
    return FileFor(fontSpec, FC_WEIGHT_BOLD);
}

std::string BoldFaces::FileFor(const FontSpec& fontSpec, int weight)
{
    const std::string& fileName = fontSpec.fileName;
    const auto key = std::make_pair(fileName, weight);
    const auto known = answers.find(key);
    if (known != answers.end()) {
        return known->second;
    }
    std::string regular;
    if (!LocateFontFile(fileName, regular)) {
        return std::string();  // not kept: the font may be found once the program adds its folder
    }
    // A bold face beside the font is found also where fontconfig does not know the folder.
    std::string answer = weight == FC_WEIGHT_BOLD ? SiblingName(fileName) : fileName;
    std::string sibling;
    if (answer == fileName || !LocateFontFile(answer, sibling)) {
        const std::string family = FamilyOf(fontSpec);
        answer = family.empty() ? std::string() : SystemFace(family, regular, weight);
    }
    answers[key] = answer;
    return answer;
}

}  // namespace sdl
