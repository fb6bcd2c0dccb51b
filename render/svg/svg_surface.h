// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Turns SVG text into a surface of 32-bit RGBA pixels at the size the document declares.

#include <string>

struct SDL_Surface;

namespace sdl {

/// Returns a new surface (the caller frees it with SDL_FreeSurface) or null. The surface
/// does not own its pixels: the buffer is handed out through `pixels`, and the caller frees
/// it with free() after the surface, whatever the result. Documents larger than
/// kMaxSvgSide pixels on a side, or kMaxSvgPixels in all, and drawings the rasteriser cannot
/// handle (coordinates beyond kMaxSvgCoordinate) are refused with a logged line. The work is
/// bounded by what can show: dashed strokes are cut only where they reach the picture, and a
/// drawing that would make more dashes or edges than a document may is drawn in part, with
/// one logged line for each limit it reaches.
SDL_Surface* CreateSurfaceFromSVG(const std::string& svg, unsigned char** pixels);

/// The same, drawn at `width` x `height` pixels: the document's viewBox (or its own size) is
/// fitted into that area as its preserveAspectRatio asks (centred and whole by default).
/// Sizes outside 1..kMaxSvgSide, or beyond kMaxSvgPixels in all, are refused with a logged line.
SDL_Surface* CreateSurfaceFromSVG(const std::string& svg, int width, int height, unsigned char** pixels);

/// How to draw a document: at a size (0 x 0: the document's own), and the colour that
/// currentColor stands for where the document sets none (a symbolic icon's foreground).
struct SvgRasterOptions {
    int width = 0;                         ///< pixels across; 0 with height 0: the declared size
    int height = 0;                        ///< pixels down; 0 with width 0: the declared size
    std::string currentColor = "#000000";  ///< any colour the document itself could name
    /// False hands the document to the parser as it is written, without the preparation step
    /// (no style sheets, use elements, fitting of the viewBox...): for measuring what the step
    /// costs.
    bool prepare = true;
};
/// The document drawn as options ask, with the same ownership and refusals as the other two.
SDL_Surface* CreateSurfaceFromSVG(const std::string& svg, const SvgRasterOptions& options, unsigned char** pixels);

constexpr int kMaxSvgSide = 16384;                       ///< widest or tallest surface drawn
constexpr long long kMaxSvgPixels = 16LL * 1024 * 1024;  ///< most pixels in one surface
constexpr float kMaxSvgCoordinate = 1.0e6f;              ///< coordinates beyond it would overflow the rasteriser
/// Formerly the dash segments beyond which a drawing was refused; drawings are now cut to the
/// picture and drawn in part instead, and nothing reads this bound.
constexpr double kMaxSvgDashSegments = 1.0e6;

}  // namespace sdl
