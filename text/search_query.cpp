// SPDX-License-Identifier: Zlib
#include "text/search_query.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace sdl {

namespace {

// The code point at byte `at`, moving `at` past it; negative for a malformed byte.
UChar32 NextCodePoint(std::string_view text, std::int32_t& at)
{
    UChar32 c = 0;
    U8_NEXT(text, at, static_cast<std::int32_t>(text.size()), c);
    return c;
}

}  // namespace

std::string SearchQuery(std::string_view text)
{
    std::string query;
    query.reserve(text.size());
    bool spaceBefore = false;  // a run of white space waits for the next word
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t begin = at;
        const UChar32 c = NextCodePoint(text, at);
        if (c >= 0 && u_isUWhiteSpace(c) != 0) {
            spaceBefore = true;
            continue;
        }
        if (spaceBefore && !query.empty()) {
            query += ' ';
        }
        spaceBefore = false;
        query.append(text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(at - begin)));
    }
    return query;
}

}  // namespace sdl
