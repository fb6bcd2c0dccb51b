// SPDX-License-Identifier: Zlib
#include "render/svg/svg_url_references.h"

#include <cstring>
#include <string>

#include "render/svg/svg_tags.h"

namespace sdl {

namespace {

bool IsSpace(char c)
{
    return std::strchr(" \t\n\v\f\r", c) != nullptr && c != '\0';
}

bool IsQuote(char c)
{
    return c == '\'' || c == '"';
}

// url('#g') becomes url(#g) followed by two spaces: the same length, in place.
void UnquoteReference(char* inside, char* close)
{
    const size_t length = static_cast<size_t>(close - inside) + 1;  // up to and with the ')'
    const char* from = inside;
    const char* closingQuote = static_cast<const char*>(std::memchr(from + 1, from[0], length - 2));
    if (closingQuote == nullptr) {
        return;
    }
    std::string tidy(from + 1, closingQuote);
    tidy.append(closingQuote + 1, static_cast<const char*>(close) + 1);
    tidy.resize(length, ' ');
    std::memcpy(inside, tidy.data(), length);
}

// The references in one attribute value [begin, end).
bool CheckValue(char* begin, const char* end)
{
    for (char* at = begin; end - at >= 4; ++at) {
        if (std::strncmp(at, "url(", 4) != 0) {
            continue;
        }
        char* inside = at + 4;
        char* close = static_cast<char*>(std::memchr(inside, ')', static_cast<size_t>(end - inside)));
        if (close == nullptr) {
            return false;
        }
        if (IsQuote(*inside)) {
            UnquoteReference(inside, close);
        }
        at = close;
    }
    return true;
}

// The attributes of one tag [begin, end), split as the parser splits them.
bool CheckTag(char* begin, const char* end)
{
    char* s = begin;
    while (s < end && IsSpace(*s)) {
        ++s;
    }
    if (s == end || *s == '/' || *s == '!' || *s == '?') {
        return true;  // an end tag, a comment or a declaration: no attributes are read
    }
    while (s < end && !IsSpace(*s)) {
        ++s;  // the tag's name
    }
    while (s < end) {
        while (s < end && !IsQuote(*s)) {
            ++s;  // the attribute's name and '='
        }
        if (s == end) {
            break;
        }
        const char quote = *s++;
        char* value = s;
        while (s < end && *s != quote) {
            ++s;
        }
        if (!CheckValue(value, s)) {
            return false;
        }
        if (s < end) {
            ++s;
        }
    }
    return true;
}

}  // namespace

bool NormaliseUrlReferences(char* text)
{
    return ForEachTag(text, CheckTag);
}

}  // namespace sdl
