// SPDX-License-Identifier: Zlib
#pragma once
// <use> elements replaced by copies of what they reference, so that the parser, which knows no
// references, draws them: each becomes a group with the use's own attributes and transform,
// moved by its x and y, around a copy of the referenced element (a symbol's copy is a group,
// scaled from its viewBox to the use's width and height). The originals of symbols are then
// dropped, as they are drawn only where used.

namespace sdl {

struct SvgElement;

// Copies nested deeper than this are refused, as is a document whose copies would hold more
// than kMaxSvgUseElements elements in all (a few uses of uses of uses multiply fast).
constexpr int kMaxSvgUseDepth = 32;
constexpr long kMaxSvgUseElements = 100000;

// Null when done; else why the document is refused (a reference loop, too deep, too large),
// and the tree is then half expanded and not to be used.
const char* ExpandUses(SvgElement& root);

}  // namespace sdl
