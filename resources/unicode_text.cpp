// SPDX-License-Identifier: Zlib
#include "resources/unicode_text.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// Turns UTF-8 text into code points that remember their byte offsets, and from these works out
// where a text may be cut without splitting a user-perceived character. The cut search decodes the
// whole text first, then puts each pair of neighbouring code points to one boundary test, which
// draws on the range tables and the Hangul syllable types. Separate lookups tell a code point's
// script, a language for that script, and whether it counts as emoji. The tables are constant and
// nothing is kept between calls.
inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace StringUtils {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthJoiner = 0x200D;
// Lies in kExtending as well, so it stays with the consonant before it; the rule in IsBoundary
// ties on the consonant after it. U+0915 U+094D U+0937 is therefore one cluster.
constexpr char32_t kVirama = 0x094D;

// Both ends are inclusive, so a single code point is written with first equal to last.
struct Range {
    char32_t first;
    char32_t last;
};

struct ScriptRange {
    char32_t first;
    char32_t last;
    const char* script;
};

// Marks, joiners and selectors that continue the cluster before them (Extend and SpacingMark
// of the scripts a label is likely to hold).
const Range kExtending[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF},   {0x05C1, 0x05C2},   {0x05C4, 0x05C5},
    {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},   {0x06D6, 0x06DC},   {0x06DF, 0x06E4},
    {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0903}, {0x093A, 0x093C},   {0x093E, 0x094F},   {0x0951, 0x0957},
    {0x0962, 0x0963}, {0x0981, 0x0983}, {0x09BC, 0x09BC}, {0x09BE, 0x09CD},   {0x0E31, 0x0E31},   {0x0E33, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D},   {0x20D0, 0x20FF},   {0x302A, 0x302F},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

// Kana carry the same tag as Han characters, so Japanese text mixing the two does not change
// script.
const ScriptRange kScripts[] = {
    {0x0041, 0x005A, "Latn"}, {0x0061, 0x007A, "Latn"}, {0x00C0, 0x024F, "Latn"}, {0x0370, 0x03FF, "Grek"},
    {0x0400, 0x052F, "Cyrl"}, {0x0590, 0x05FF, "Hebr"}, {0x0600, 0x06FF, "Arab"}, {0x0750, 0x077F, "Arab"},
    {0x08A0, 0x08FF, "Arab"}, {0x0900, 0x097F, "Deva"}, {0x0980, 0x09FF, "Beng"}, {0x0E00, 0x0E7F, "Thai"},
    {0x1100, 0x11FF, "Hang"}, {0x1E00, 0x1EFF, "Latn"}, {0x3040, 0x30FF, "Hani"}, {0x3130, 0x318F, "Hang"},
    {0x3400, 0x4DBF, "Hani"}, {0x4E00, 0x9FFF, "Hani"}, {0xAC00, 0xD7AF, "Hang"}, {0xF900, 0xFAFF, "Hani"},
    {0xFB1D, 0xFB4F, "Hebr"}, {0xFB50, 0xFDFF, "Arab"}, {0xFE70, 0xFEFF, "Arab"}, {0x20000, 0x3FFFF, "Hani"},
};

// Characters emoji fonts draw as pictures (Extended_Pictographic, roughly) and the regional
// indicators of flags.
const Range kEmoji[] = {
    {0x2600, 0x27BF},
    {0x2B00, 0x2BFF},
    {0x1F000, 0x1FAFF},
};

template <typename Table>
bool InRanges(const Table& table, char32_t value)
{
    return std::any_of(std::begin(table), std::end(table),
                       [value](const auto& range) { return value >= range.first && value <= range.last; });
}

bool IsRegionalIndicator(char32_t value)
{
    return value >= 0x1F1E6 && value <= 0x1F1FF;
}

bool IsIndicConsonant(char32_t value)
{
    return (value >= 0x0915 && value <= 0x0939) || (value >= 0x0958 && value <= 0x095F);
}

// Hangul syllable types of the cluster rules (GB6 to GB8): leading consonants (L), vowels (V),
// trailing consonants (T), and the precomposed syllables without (LV) and with (LVT) a trailing
// consonant. Names written as conjoining jamo (decomposed, as some file systems store them)
// are one user-perceived character per syllable all the same.
enum class Hangul { None, L, V, T, LV, LVT };

Hangul HangulOf(char32_t value)
{
    constexpr char32_t kFirstSyllable = 0xAC00;
    constexpr char32_t kLastSyllable = 0xD7A3;
    // Precomposed syllables come in groups of 28: one without a trailing consonant, then 27 with
    // one. U+AC00 (offset 0) and U+AC1C (offset 28) are LV, U+AC01 is LVT.
    constexpr char32_t kTrailingCount = 28;
    if ((value >= 0x1100 && value <= 0x115F) || (value >= 0xA960 && value <= 0xA97C)) {
        return Hangul::L;
    }
    if ((value >= 0x1160 && value <= 0x11A7) || (value >= 0xD7B0 && value <= 0xD7C6)) {
        return Hangul::V;
    }
    if ((value >= 0x11A8 && value <= 0x11FF) || (value >= 0xD7CB && value <= 0xD7FB)) {
        return Hangul::T;
    }
    if (value >= kFirstSyllable && value <= kLastSyllable) {
        return (value - kFirstSyllable) % kTrailingCount == 0 ? Hangul::LV : Hangul::LVT;
    }
    return Hangul::None;
}

// Whether previous and next belong to one Hangul syllable block.
bool JoinsHangulSyllable(char32_t previous, char32_t next)
{
    const Hangul before = HangulOf(previous);
    const Hangul after = HangulOf(next);
    // A syllable only moves forward, from leading consonants to vowels to trailing consonants:
    // U+1112 U+1161 U+11AB joins at both steps, while a vowel after a trailing consonant starts a
    // new cluster.
    switch (before) {
    case Hangul::L:
        return after == Hangul::L || after == Hangul::V || after == Hangul::LV || after == Hangul::LVT;
    case Hangul::LV:
    case Hangul::V:
        return after == Hangul::V || after == Hangul::T;
    case Hangul::LVT:
    case Hangul::T:
        return after == Hangul::T;
    case Hangul::None:
        return false;
    }
    return false;
}

// Length of a well-formed sequence starting with lead, or 0; the value goes to out.
std::size_t DecodeOne(const std::string& text, std::size_t at, char32_t& out)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and fail
    // the range tests.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; checking here keeps the loop below
    // inside the string.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), surrogates and values past the last
    // code point. `out` is written only on success.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

// Whether a cluster boundary lies between previous and next; riCount is the number of
// regional indicators directly before next.
bool IsBoundary(char32_t previous, char32_t next, int riCount)
{
    if (previous == '\r' && next == '\n') {
        return false;
    }
    if (ExtendsCluster(next) || JoinsHangulSyllable(previous, next)) {
        return false;
    }
    // The joiner itself already extends the cluster before it; this keeps the emoji after it there
    // too.
    if (previous == kZeroWidthJoiner && IsEmoji(next)) {
        return false;
    }
    if (previous == kVirama && IsIndicConsonant(next)) {
        return false;
    }
    if (IsRegionalIndicator(previous) && IsRegionalIndicator(next)) {
        // The count includes `previous`, so an odd one means a flag is half finished. Four
        // indicators in a row give counts 1, 2, 3: join, cut, join, which makes two flags.
        return riCount % 2 == 0;
    }
    return true;
}

}  // namespace

std::vector<CodePoint> DecodeUtf8(const std::string& text)
{
    std::vector<CodePoint> points;
    points.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t value = kReplacement;
        // A malformed byte becomes one U+FFFD and only that byte is skipped, so the loop always
        // advances and decoding resumes at the next byte: E2 41 gives U+FFFD, then "A".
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
    const std::vector<CodePoint> points = DecodeUtf8(text);
    std::vector<std::size_t> cuts;
    cuts.reserve(points.size() + 1);
    // The start and the end are cuts whatever the text holds; an empty text gives {0, 0}. For "e",
    // U+0301, "x" (bytes 65 CC 81 78) the result is {0, 3, 4}.
    cuts.push_back(0);
    int riCount = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Must be updated before the boundary test, which relies on the run ending at points[i -
        // 1]; any other character resets it.
        riCount = IsRegionalIndicator(points[i - 1].value) ? riCount + 1 : 0;
        if (IsBoundary(points[i - 1].value, points[i].value, riCount)) {
            cuts.push_back(points[i].begin);
        }
    }
    cuts.push_back(text.size());
    return cuts;
}

bool ExtendsCluster(char32_t value)
{
    return InRanges(kExtending, value);
}

// Null for code points outside the table, such as ASCII digits, spaces and punctuation.
const char* ScriptOf(char32_t value)
{
    for (const ScriptRange& range : kScripts) {
        if (value >= range.first && value <= range.last) {
            return range.script;
        }
    }
    return nullptr;
}

const char* LanguageOfScript(const char* script)
{
    static const char* const kLanguages[][2] = {
        {"Arab", "ar"}, {"Hebr", "he"}, {"Deva", "hi"}, {"Beng", "bn"}, {"Thai", "th"},
        {"Hang", "ko"}, {"Hani", "ja"}, {"Grek", "el"}, {"Cyrl", "ru"},
    };
    // Lets a null from ScriptOf be passed straight in; strcmp must not receive it. A script
    // without an entry, such as "Latn", also gives null.
    if (script == nullptr) {
        return nullptr;
    }
    for (const auto& entry : kLanguages) {
        if (std::strcmp(entry[0], script) == 0) {
            return entry[1];
        }
    }
    return nullptr;
}

// The last range also covers regional indicators and skin-tone modifiers, so these count as emoji
// besides having cluster rules of their own.
bool IsEmoji(char32_t value)
{
    return InRanges(kEmoji, value);
}

}  // namespace StringUtils

}  // namespace padui_names
