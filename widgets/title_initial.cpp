// SPDX-License-Identifier: Zlib
#include "widgets/title_initial.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <cstdint>

namespace sdl {

namespace {

// Enough for a character with its marks after folding ("ß" folds to two letters, a decomposed
// character carries a few marks); a title's tail never matters.
constexpr int32_t kRoom = 32;

// The first character with the marks that follow it, as UTF-16; invalid UTF-8 gives U+FFFD,
// which is no letter.
int32_t FirstCluster(const std::string& title, std::array<UChar, kRoom>& out)
{
    int32_t length = 0;
    int32_t at = 0;
    const auto size = static_cast<int32_t>(title.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(title.data());
    while (at < size && length + 2 <= kRoom) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, size, c);
        if (c < 0) {
            c = 0xFFFD;
        }
        if (length > 0 && u_getCombiningClass(c) == 0 && u_charType(c) != U_NON_SPACING_MARK) {
            break;
        }
        U16_APPEND_UNSAFE(out.data(), length, c);
    }
    return length;
}

}  // namespace

// Folded first, then decomposed: a folding may itself give a letter with a mark ("İ" folds to
// "i" and a combining dot). The first code point of the decomposition that is not a mark is
// the initial.
std::string TitleInitial(const std::string& title)
{
    std::array<UChar, kRoom> cluster{};
    const int32_t length = FirstCluster(title, cluster);
    UErrorCode status = U_ZERO_ERROR;
    std::array<UChar, kRoom> folded{};
    const int32_t foldedLength =
        u_strFoldCase(folded.data(), kRoom, cluster.data(), length, U_FOLD_CASE_DEFAULT, &status);
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    std::array<UChar, 2 * kRoom> decomposed{};
    const int32_t decomposedLength =
        U_SUCCESS(status) ? unorm2_normalize(nfd, folded.data(), foldedLength, decomposed.data(), 2 * kRoom, &status)
                          : 0;
    if (U_FAILURE(status)) {
        return kOtherInitial;
    }
    for (int32_t at = 0; at < decomposedLength;) {
        UChar32 c = 0;
        U16_NEXT(decomposed.data(), at, decomposedLength, c);
        if (u_charType(c) == U_NON_SPACING_MARK || u_getCombiningClass(c) != 0) {
            continue;
        }
        if (!u_isalpha(c)) {
            return kOtherInitial;
        }
        std::string initial;
        std::array<char, U8_MAX_LENGTH> utf8{};
        int32_t written = 0;
        U8_APPEND_UNSAFE(utf8.data(), written, c);
        initial.assign(utf8.data(), static_cast<std::size_t>(written));
        return initial;
    }
    return kOtherInitial;
}

}  // namespace sdl
