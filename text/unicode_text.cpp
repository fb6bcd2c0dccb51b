// SPDX-License-Identifier: Zlib
// Unicode properties come from ICU, never from tables of our own. Most labels are ASCII: they
// are answered without touching ICU, so Latin text costs what it cost before.
#include "text/unicode_text.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "app/log.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace StringUtils {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of a well-formed sequence starting with lead, or 0; the value goes to out.
std::size_t DecodeOne(const std::string& text, std::size_t at, char32_t& out)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

bool Failed(UErrorCode status)
{
    return U_FAILURE(status) != 0;
}

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// In ASCII every character is a cluster of its own but a CR followed by LF.
std::vector<std::size_t> AsciiCutPositions(const std::string& text)
{
    std::vector<std::size_t> cuts;
    cuts.reserve(text.size() + 1);
    cuts.push_back(0);
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] != '\r' || text[i] != '\n') {
            cuts.push_back(i);
        }
    }
    cuts.push_back(text.size());
    return cuts;
}

struct BreakIteratorClose {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using BreakIteratorHandle = std::unique_ptr<UBreakIterator, BreakIteratorClose>;

// Opening an iterator loads its rules: each thread keeps one and gives it new texts.
UBreakIterator* CharacterBreaks()
{
    thread_local BreakIteratorHandle iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        BreakIteratorHandle opened(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        if (Failed(status)) {
            Log("GraphemeCutPositions: ICU's character break iterator cannot be opened (%s); every code point "
                "is cut apart\n",
                u_errorName(status));
            return BreakIteratorHandle();
        }
        return opened;
    }();
    return iterator.get();
}

// The text as UTF-16 for ICU, with the index of the code point each unit belongs to.
struct Utf16Text {
    std::vector<UChar> units;
    std::vector<std::size_t> pointOf;
};

// Code points [first, last) as UTF-16.
Utf16Text ToUtf16(const std::vector<CodePoint>& points, std::size_t first, std::size_t last)
{
    Utf16Text converted;
    converted.units.reserve((last - first) * 2);
    converted.pointOf.reserve((last - first) * 2);
    for (std::size_t i = first; i < last; ++i) {
        const auto value = static_cast<UChar32>(points[i].value);
        if (U16_LENGTH(value) == 2) {
            converted.units.push_back(U16_LEAD(value));
            converted.pointOf.push_back(i);
            converted.units.push_back(U16_TRAIL(value));
        } else {
            converted.units.push_back(static_cast<UChar>(value));
        }
        converted.pointOf.push_back(i);
    }
    return converted;
}

// Appends the indices of the code points in (first, last) that start a cluster, by the
// library's rules, for a stretch that starts a cluster at first and ends one at last.
void AppendLibraryClusterStarts(const std::vector<CodePoint>& points, std::size_t first, std::size_t last,
                                std::vector<std::size_t>& starts)
{
    UBreakIterator* iterator = CharacterBreaks();
    if (iterator == nullptr) {
        for (std::size_t i = first + 1; i < last; ++i) {
            starts.push_back(i);
        }
        return;
    }
    const Utf16Text text = ToUtf16(points, first, last);
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, text.units.data(), static_cast<int32_t>(text.units.size()), &status);
    if (Failed(status)) {
        return;
    }
    for (int32_t at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
        if (static_cast<std::size_t>(at) < text.units.size()) {
            starts.push_back(text.pointOf[static_cast<std::size_t>(at)]);
        }
    }
    ubrk_setText(iterator, nullptr, 0, &status);  // the units go out of scope
}

bool IsPlainBreak(int kind)
{
    return kind == U_GCB_OTHER;
}

// Indices of the code points that start a cluster after the first. Between two characters of
// no cluster-break class of their own (letters of most scripts, ideographs, emoji bases) the
// standard always breaks, whatever came before; only the stretches between such breaks are
// given to the library's iterator, which costs far more per character than a property look-up.
std::vector<std::size_t> ClusterStarts(const std::vector<CodePoint>& points)
{
    std::vector<std::size_t> starts;
    starts.reserve(points.size());
    std::size_t stretch = 0;
    int before = points.empty()
                     ? U_GCB_OTHER
                     : u_getIntPropertyValue(static_cast<UChar32>(points[0].value), UCHAR_GRAPHEME_CLUSTER_BREAK);
    for (std::size_t i = 1; i <= points.size(); ++i) {
        const int kind = i < points.size() ? u_getIntPropertyValue(static_cast<UChar32>(points[i].value),
                                                                   UCHAR_GRAPHEME_CLUSTER_BREAK)
                                           : U_GCB_OTHER;
        if (i == points.size() || (IsPlainBreak(before) && IsPlainBreak(kind))) {
            if (i - stretch > 1) {
                AppendLibraryClusterStarts(points, stretch, i, starts);
            }
            if (i < points.size()) {
                starts.push_back(i);
            }
            stretch = i;
        }
        before = kind;
    }
    return starts;
}

// A script's tag as fontconfig and the shaper take it, or null for the scripts a character
// shares with its neighbours. Kana are set with the ideographs and take their tag.
const char* ScriptTag(UScriptCode code)
{
    switch (code) {
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
    case USCRIPT_UNKNOWN:
    case USCRIPT_INVALID_CODE:
        return nullptr;
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_KATAKANA_OR_HIRAGANA:
        return uscript_getShortName(USCRIPT_HAN);
    default:
        return uscript_getShortName(code);
    }
}

// The likely language of a script ("und-Taml" gives "ta"), or "" when the library knows none.
std::string LikelyLanguage(const std::string& script)
{
    // "Hani" stands for Japanese text too (kana take it), so it is asked as the script of
    // Japanese writing, which ISO 15924 codes as Han with kana.
    const std::string asked = "und_" + (script == "Hani" ? std::string("Jpan") : script);
    char likely[ULOC_FULLNAME_CAPACITY] = {};
    char language[ULOC_LANG_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(asked.c_str(), likely, sizeof likely, &status);
    uloc_getLanguage(likely, language, sizeof language, &status);
    if (Failed(status) || std::string(language) == "und") {
        return std::string();
    }
    return language;
}

}  // namespace

std::vector<CodePoint> DecodeUtf8(const std::string& text)
{
    std::vector<CodePoint> points;
    points.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t value = kReplacement;
        std::size_t length = DecodeOne(text, at, value);
        if (length == 0) {
            value = kReplacement;
            length = 1;
        }
        points.push_back(CodePoint{value, at, at + length});
        at += length;
    }
    return points;
}

std::vector<std::size_t> GraphemeCutPositions(const std::string& text)
{
    if (IsAscii(text)) {
        return AsciiCutPositions(text);
    }
    const std::vector<CodePoint> points = DecodeUtf8(text);
    std::vector<std::size_t> cuts;
    cuts.reserve(points.size() + 1);
    cuts.push_back(0);
    for (const std::size_t start : ClusterStarts(points)) {
        cuts.push_back(points[start].begin);
    }
    cuts.push_back(text.size());
    return cuts;
}

bool ExtendsCluster(char32_t value)
{
    switch (u_getIntPropertyValue(static_cast<UChar32>(value), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
    case U_GCB_EXTEND:
    case U_GCB_ZWJ:
    case U_GCB_SPACING_MARK:
        return true;
    default:
        return false;
    }
}

bool IsRegionalIndicator(char32_t value)
{
    return u_hasBinaryProperty(static_cast<UChar32>(value), UCHAR_REGIONAL_INDICATOR) != 0;
}

bool IsDefaultIgnorable(char32_t value)
{
    return u_hasBinaryProperty(static_cast<UChar32>(value), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
}

const char* ScriptOf(char32_t value)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode code = uscript_getScript(static_cast<UChar32>(value), &status);
    return Failed(status) ? nullptr : ScriptTag(code);
}

const char* LanguageOfScript(const char* script)
{
    if (script == nullptr) {
        return nullptr;
    }
    // Asked for every fallback lookup: each thread remembers its answers (the nodes of a map
    // stay where they are, so the pointers handed out stay valid).
    thread_local std::map<std::string, std::string> known;
    auto found = known.find(script);
    if (found == known.end()) {
        found = known.emplace(script, LikelyLanguage(script)).first;
    }
    return found->second.empty() ? nullptr : found->second.c_str();
}

bool IsEmoji(char32_t value)
{
    if (value < 0x80) {
        return false;  // most characters asked about; no ASCII character is a picture
    }
    const auto point = static_cast<UChar32>(value);
    return u_hasBinaryProperty(point, UCHAR_EXTENDED_PICTOGRAPHIC) != 0 ||
           u_hasBinaryProperty(point, UCHAR_EMOJI_MODIFIER) != 0 ||
           u_hasBinaryProperty(point, UCHAR_REGIONAL_INDICATOR) != 0;
}

}  // namespace StringUtils

}  // namespace padui_names
