// SPDX-License-Identifier: Zlib
#include "render/svg/svg_tags.h"

#include <cstring>

namespace sdl {

// The visitor gets pointers into `text` itself, so it may edit a tag in place. A '>' outside a tag
// is passed over, and a '<' that is never closed is not visited.
bool ForEachTag(char* text, const std::function<bool(char* begin, const char* end)>& visit)
{
    char* tag = nullptr;
    for (char* s = text; *s != '\0'; ++s) {
        if (*s == '<' && tag == nullptr) {
            tag = s + 1;
        } else if (*s == '>' && tag != nullptr) {
            if (!visit(tag, s)) {
                return false;
            }
            tag = nullptr;
        }
    }
    return true;
}

bool OpensElement(const char* begin, const char* end, const char* name)
{
    const char* s = begin;
    while (s < end && std::strchr(" \t\n\v\f\r", *s) != nullptr) {
        ++s;
    }
    const char* nameBegin = s;
    while (s < end && std::strchr(" \t\n\v\f\r/", *s) == nullptr) {
        if (*s == ':') {
            nameBegin = s + 1;  // the name after the namespace prefix
        }
        ++s;
    }
    // The length test comes first, so an empty tag is rejected without reading its first
    // character.
    if (s == begin || *begin == '/' || *begin == '!' || *begin == '?') {
        return false;
    }
    const size_t length = std::strlen(name);
    // Comparing lengths first keeps "textPath" from matching "text".
    return static_cast<size_t>(s - nameBegin) == length && std::strncmp(nameBegin, name, length) == 0;
}

}  // namespace sdl
