// SPDX-License-Identifier: Zlib
#include "text/text_match.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

#include "text/unicode_text.h"

namespace sdl {

namespace {

// Turns a text into folded bytes, remembers for each of them which code point it came from, and
// answers searches by plain byte comparison. The constructor fills the folded string and its two
// offset arrays in step, and queries pass through Fold so that both sides have the same form. A
// hit is carried back to the text's own bytes by OriginalRange. The arrays must stay as long as
// the folded string and in ascending order, because they are indexed and binary-searched by its
// positions.
constexpr char32_t kReplacement = 0xFFFD;
// Enough for what one code point becomes (the standard's longest expansions are a few units).
constexpr int32_t kFoldCapacity = 32;

bool IsAscii(std::string_view text)
{
    // Where char is signed, a byte such as 0xC3 is negative and would pass for ASCII without the
    // cast.
    return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

char AsciiLower(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool IsDroppedMark(UChar32 value)
{
    return u_charType(value) == U_NON_SPACING_MARK && u_hasBinaryProperty(value, UCHAR_DIACRITIC) != 0;
}

void AppendUtf8(UChar32 value, std::string& out)
{
    std::array<char, U8_MAX_LENGTH> bytes{};
    char* const at = bytes.data();
    int32_t length = 0;
    U8_APPEND_UNSAFE(at, length, value);
    out.append(at, static_cast<std::size_t>(length));
}

// Appends the folded form of one code point: compatibility forms and case folded together
// (NFKC_Casefold), then decomposed so that diacritic marks can be left out.
void AppendFolded(char32_t value, std::string& out)
{
    // ICU calls do nothing once status holds a failure, so one check after the last call covers
    // all four, a full buffer included.
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* caseFold = unorm2_getNFKCCasefoldInstance(&status);
    const UNormalizer2* decompose = unorm2_getNFDInstance(&status);
    std::array<UChar, 2> source{};
    int32_t sourceLength = 0;
    UChar* const sourceAt = source.data();
    U16_APPEND_UNSAFE(sourceAt, sourceLength, static_cast<UChar32>(value));
    std::array<UChar, kFoldCapacity> casefolded{};
    std::array<UChar, kFoldCapacity> decomposed{};
    const int32_t foldedLength =
        unorm2_normalize(caseFold, source.data(), sourceLength, casefolded.data(), kFoldCapacity, &status);
    const int32_t length =
        unorm2_normalize(decompose, casefolded.data(), foldedLength, decomposed.data(), kFoldCapacity, &status);
    if (U_FAILURE(status) != 0) {
        AppendUtf8(static_cast<UChar32>(value), out);  // unfoldable: it matches itself
        return;
    }
    const UChar* const units = decomposed.data();
    for (int32_t i = 0; i < length;) {
        UChar32 point = 0;
        // The macro moves i past one or two units, so the loop has no step of its own.
        U16_NEXT_UNSAFE(units, i, point);
        if (!IsDroppedMark(point)) {
            AppendUtf8(point, out);
        }
    }
}

}  // namespace

TextMatch::TextMatch(std::string_view text) : textSize(text.size())
{
    folded.reserve(text.size());
    sourceBegin.reserve(text.size());
    sourceEnd.reserve(text.size());
    const auto record = [this](std::size_t begin, std::size_t end) {
        // Only bytes added since the last call get an entry: "ß" adds two with the same offsets, a
        // dropped mark adds none.
        sourceBegin.resize(folded.size(), begin);
        sourceEnd.resize(folded.size(), end);
    };
    if (IsAscii(text)) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            folded += AsciiLower(text[i]);
            record(i, i + 1);
        }
        return;
    }
    for (const StringUtils::CodePoint& point : StringUtils::DecodeUtf8(std::string(text))) {
        // A U+FFFD really present in the text takes three bytes, so a length of one marks a
        // malformed byte.
        const bool malformed = point.value == kReplacement && point.end - point.begin == 1;
        if (point.value < 0x80) {
            folded += AsciiLower(static_cast<char>(point.value));
        } else if (malformed) {
            folded += text[point.begin];
        } else {
            AppendFolded(point.value, folded);
        }
        record(point.begin, point.end);
    }
}

std::optional<TextRange> TextMatch::MatchPrefix(std::string_view query) const
{
    const std::string wanted = Fold(query);
    if (folded.compare(0, wanted.size(), wanted) != 0) {
        return std::nullopt;
    }
    return OriginalRange(0, wanted.size());
}

std::optional<TextRange> TextMatch::Find(std::string_view query, std::size_t from) const
{
    return FindFolded(Fold(query), from);
}

std::optional<TextRange> TextMatch::FindFolded(std::string_view foldedQuery, std::size_t from) const
{
    // A `from` inside a code point moves on to the next one that left folded bytes.
    const auto start = std::lower_bound(sourceBegin.begin(), sourceBegin.end(), from);
    const std::size_t at = folded.find(foldedQuery, static_cast<std::size_t>(start - sourceBegin.begin()));
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return OriginalRange(at, at + foldedQuery.size());
}

TextRange TextMatch::OriginalRange(std::size_t foldedBegin, std::size_t foldedEnd) const
{
    foldedEnd = std::min(foldedEnd, folded.size());
    foldedBegin = std::min(foldedBegin, foldedEnd);
    const auto placeOf = [this](std::size_t at) { return at < folded.size() ? sourceBegin[at] : textSize; };
    if (foldedBegin == foldedEnd) {
        const std::size_t place = placeOf(foldedBegin);
        return TextRange{place, place};
    }
    const std::size_t last = foldedEnd - 1;
    // "s" found in "ß" stops halfway through "ss", so the range ends at sourceEnd, 2. Otherwise it
    // runs to the next entry's begin: in "e", a two-byte accent and "a", matching "e" gives [0,
    // 3).
    const bool insideOne = foldedEnd < folded.size() && sourceBegin[foldedEnd] == sourceBegin[last];
    return TextRange{sourceBegin[foldedBegin], insideOne ? sourceEnd[last] : placeOf(foldedEnd)};
}

std::string TextMatch::Fold(std::string_view text)
{
    if (IsAscii(text)) {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
        return lower;
    }
    return TextMatch(text).folded;
}

std::string FoldedInitial(std::string_view text)
{
    const std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(std::string(text));
    // For "Éa" with a two-byte "É" the cuts are 0, 2, 3, so two bytes are folded, to "e".
    return TextMatch::Fold(text.substr(0, cuts.size() > 1 ? cuts[1] : 0));
}

}  // namespace sdl
