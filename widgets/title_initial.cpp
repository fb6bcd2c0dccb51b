// SPDX-License-Identifier: Zlib
#include "widgets/title_initial.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/text_match.h"

namespace sdl {

namespace {

// Only the first code point counts (folding needs no context, and a decomposition starts with
// its base letter): the longest UTF-8 sequence is four bytes; a sequence cut after them only
// adds a U+FFFD behind it. The room holds what folding and decomposing make of them ("ß" folds
// to two letters, "É" decomposes to two code points).
constexpr std::size_t kPrefixBytes = 4;
constexpr int32_t kRoom = 16;
using Units = std::array<UChar, static_cast<std::size_t>(kRoom)>;

// ICU's own test, as a bool: warnings are success.
bool Succeeded(UErrorCode status)
{
    return status <= U_ZERO_ERROR;
}

// UTF-8 to UTF-16, bytes that are not UTF-8 as U+FFFD (which is no letter).
int32_t ToUtf16(const std::string& text, Units& out, UErrorCode& status)
{
    int32_t length = 0;
    const auto bytes = static_cast<int32_t>(std::min(text.size(), kPrefixBytes));
    u_strFromUTF8WithSub(out.data(), kRoom, &length, text.data(), bytes, 0xFFFD, nullptr, &status);
    return length;
}

UChar32 FirstCodePoint(const Units& units, int32_t length, UErrorCode& status)
{
    std::array<UChar32, 2> first{};
    int32_t count = 0;
    // Only the first code point is wanted: a short buffer overflows, which is no failure here.
    u_strToUTF32(first.data(), 1, &count, units.data(), std::min<int32_t>(length, 2), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING) {
        status = U_ZERO_ERROR;
    }
    return count > 0 ? first[0] : U_SENTINEL;
}

std::string ToUtf8(UChar32 c)
{
    std::array<UChar, 2> units{};
    std::array<char, 8> bytes{};
    int32_t unitCount = 0;
    int32_t byteCount = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF32(units.data(), 2, &unitCount, &c, 1, &status);
    u_strToUTF8(bytes.data(), static_cast<int32_t>(bytes.size()), &byteCount, units.data(), unitCount, &status);
    return Succeeded(status) ? std::string(bytes.data(), static_cast<std::size_t>(byteCount)) : std::string();
}

bool IsMark(UChar32 c)
{
    const auto category = static_cast<UCharCategory>(u_charType(c));
    return category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_COMBINING_SPACING_MARK;
}

}  // namespace

// The initial is the first letter of the title as matching folds it (text/text_match.h), so a
// list's letters and its search agree; a title that starts with anything but a letter, or with
// a mark, is filed under kOtherInitial.
std::string TitleInitial(const std::string& title)
{
    const std::string folded = FoldedInitial(title);
    std::int32_t offset = 0;
    UChar32 first = U_SENTINEL;
    const char* bytes = folded.c_str();
    U8_NEXT(bytes, offset, static_cast<std::int32_t>(folded.size()), first);
    if (folded.empty() || first < 0 || IsMark(first) || u_isalpha(first) == 0) {
        return kOtherInitial;
    }
    return folded.substr(0, static_cast<std::size_t>(offset));
}

std::string ShownInitial(const std::string& initial)
{
    UErrorCode status = U_ZERO_ERROR;
    Units units{};
    const int32_t length = ToUtf16(initial, units, status);
    const UChar32 first = Succeeded(status) ? FirstCodePoint(units, length, status) : U_SENTINEL;
    if (first == U_SENTINEL || !Succeeded(status)) {
        return initial;
    }
    const std::string shown = ToUtf8(u_toupper(first));
    return shown.empty() ? initial : shown;
}

}  // namespace sdl
