// SPDX-License-Identifier: Zlib
#pragma once
// Cuts a dashed stroke into its dashes, each an open path the rasteriser strokes without a
// pattern, and only where the stroke can show: the rasteriser would otherwise cut and edge
// every dash of the path, however far outside the picture, and its cost grows with the
// square of the edges on a scanline.

#include <vector>

#include "render/svg/nanosvg_include.h"

namespace sdl {

// A rectangle in the rasteriser's pixel units (the image's units times the scale, before the
// picture's offset).
struct SvgPixelWindow {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// One point of a flattened path, in pixel units.
struct SvgPoint {
    float x = 0.0f;
    float y = 0.0f;
};

class SvgDashCutter {
public:
    // The shape's dash pattern and offset, scaled by `pixelScale` to pixel units (the pattern
    // repeated twice when its count is odd); dashes are cut where a segment lies inside `area`;
    // at most `limit` dashes are started.
    SvgDashCutter(const NSVGshape& shape, float pixelScale, const SvgPixelWindow& area, long long limit);
    ~SvgDashCutter();
    SvgDashCutter(const SvgDashCutter&) = delete;
    SvgDashCutter& operator=(const SvgDashCutter&) = delete;

    // Cuts one flattened path (closed: its closing segment too), appending its dashes.
    void Cut(const std::vector<SvgPoint>& points, bool closed);

    // The dashes cut so far as a list of paths in the image's units, for the shape to own
    // (each allocated as the parser allocates paths); the cutter forgets them.
    NSVGpath* TakePaths();

    long long DashesStarted() const { return dashesStarted; }
    bool CapReached() const { return capReached; }

private:
    void Segment(SvgPoint from, SvgPoint to);
    void Trace(SvgPoint from, SvgPoint to);
    void Skip(double length);
    bool Begin(SvgPoint point);
    bool On() const { return index % 2 == 0; }
    bool Visible() const;
    void FinishDash();

    float pattern[16] = {};
    int count = 0;
    double period = 0.0;
    int index = 0;
    double left = 0.0;  // what remains of the current entry of the pattern
    float scale = 1.0f;
    SvgPixelWindow window;
    long long maxDashes = 0;
    long long dashesStarted = 0;
    bool capReached = false;
    std::vector<SvgPoint> dash;
    NSVGpath* first = nullptr;
    NSVGpath* last = nullptr;
};

}  // namespace sdl
