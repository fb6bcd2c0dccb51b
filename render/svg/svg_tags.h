// SPDX-License-Identifier: Zlib
#pragma once
// The document split into tags as the SVG parser splits it: from a '<' to the next '>', with
// any '<' in between taken as part of the tag (the parser knows no comments or sections).

#include <functional>

namespace sdl {

// Calls `visit` with the inside of each tag, [begin, end) without the '<' and '>', in document
// order. Stops at the first visit that returns false, and then returns false.
bool ForEachTag(char* text, const std::function<bool(char* begin, const char* end)>& visit);

// True when the tag [begin, end) opens an element (not an end tag, a comment or a
// declaration) whose name, after any namespace prefix, is `name`.
bool OpensElement(const char* begin, const char* end, const char* name);

}  // namespace sdl
