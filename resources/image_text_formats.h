// SPDX-License-Identifier: Zlib
#pragma once
// The readers of the formats whose headers are text: the portable any-maps (P1 to P6, and
// the arbitrary map P7), the XV thumbnail, XPM and SVG. They find the size the way the
// decoder finds it, so that what they read is what it would make.

#include "resources/image_format_readers.h"

namespace sdl {

bool IsPnm(const ImageBytes& bytes);
HeaderReading PnmSize(const ImageBytes& bytes, DeclaredPictureSize& size);
bool IsPam(const ImageBytes& bytes);
HeaderReading PamSize(const ImageBytes& bytes, DeclaredPictureSize& size);
bool IsXv(const ImageBytes& bytes);
HeaderReading XvSize(const ImageBytes& bytes, DeclaredPictureSize& size);
bool IsXpm(const ImageBytes& bytes);
HeaderReading XpmSize(const ImageBytes& bytes, DeclaredPictureSize& size);
// The decoder takes a file as SVG when "<svg" is in its first 4095 bytes, before any NUL.
bool IsSvg(const ImageBytes& bytes);
// The size the SVG parser gives the picture: the svg element's width and height (in pixels
// at 96 per inch), else its view box; unbounded when neither says (the drawing's own extent).
HeaderReading SvgSize(const ImageBytes& bytes, DeclaredPictureSize& size);

}  // namespace sdl
