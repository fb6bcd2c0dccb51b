// SPDX-License-Identifier: Zlib
#pragma once
// Bounds what a parsed drawing costs the rasteriser by what can show in the picture: shapes
// wholly outside it are not drawn, dashed strokes are cut into dashes only where they can
// reach the picture, and a document may make at most so many dashes, edges and sweeps.

#include "render/svg/nanosvg_include.h"

namespace sdl {

// Dashes one document may cut; the rest of its dashed strokes is not drawn.
constexpr long long kMaxSvgDashes = 20000;
// Edges (as the rasteriser counts them, estimated) one document may make; shapes that would
// make more are not drawn.
constexpr long long kMaxSvgEdges = 200000;
// The rasteriser keeps the edges that cross a row in a sorted list, and each edge it adds walks
// that list: n edges starting on a row that n edges cross cost it about n times n. That work,
// summed over the rows and shapes, stays below this, or the shapes that would pass it are not
// drawn.
constexpr long long kMaxSvgEdgeWork = 60000000;
// Rows the rasteriser may sweep for one document: it sweeps every row of the picture once for
// each fill and each stroke, wherever the shape lies. Shapes beyond it are not drawn.
constexpr long long kMaxSvgSweptRows = 1000000;

// Where the picture lies: its size in pixels, and how the image's units map onto it.
struct SvgPictureArea {
    int width = 0;
    int height = 0;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

// Which of the caps the drawing reached.
struct SvgWorkReport {
    bool dashCapReached = false;
    bool edgeCapReached = false;
    bool sweepCapReached = false;
};

// Rewrites the image in place: hides shapes that cannot show or that the edge cap leaves out,
// replaces each visible dashed stroke by its visible dashes (a shape with a fill as well is
// split in two, the fill first). What shows in the picture stays as the rasteriser would
// draw it.
SvgWorkReport BoundSvgWork(NSVGimage& image, const SvgPictureArea& area);

}  // namespace sdl
