// SPDX-License-Identifier: Zlib
#pragma once
// The step between the document a program hands over and the SVG parser: it spells out what the
// parser would miss or misread (style-sheet rules, currentColor, <use> and <symbol>,
// gradients that inherit through href, arc flags, empty elements, the default fitting of a
// viewBox) and sets the size to draw at.

#include <string>

#include "render/svg/svg_surface.h"

namespace sdl {

// Style sheets that would take more than this many rule-and-element pairs to apply are
// ignored (with a logged line), so a huge sheet or one that matches everything costs little.
constexpr long long kMaxSvgStyleWork = 20000000;

// The text for the parser, or the document unchanged when it is not markup this step reads.
// Returns false, with `refusal` set, for a document that must not be drawn (a <use> loop, or
// copies too deep or too large).
bool PrepareSvg(const std::string& text, const SvgRasterOptions& options, std::string& prepared, std::string& refusal);

}  // namespace sdl
