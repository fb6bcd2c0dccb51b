// SPDX-License-Identifier: Zlib
#pragma once
// Paint references (fill="url(#id)") checked and tidied before the SVG parser sees them.

namespace sdl {

// Walks the document as the parser does and looks at every attribute value: each "url(" must
// find its ')' inside the same value, or the document is refused (returns false). Quotes around
// a reference, url('#g') or url("#g"), are taken out in place, because the parser would keep
// them as part of the id. Text, comments and declarations are not attribute values.
bool NormaliseUrlReferences(char* text);

}  // namespace sdl
