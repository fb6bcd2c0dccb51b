// SPDX-License-Identifier: Zlib
#include "render/svg/svg_work_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "render/svg/svg_dash_cutter.h"

namespace sdl {

namespace {

// The rasteriser's own tolerances, in pixels: curves are flattened until within kTessTolerance,
// and points closer than kDistTolerance are one point.
constexpr float kTessTolerance = 0.25f;
constexpr float kDistTolerance = 0.01f;
constexpr int kMaxFlattenLevel = 10;
// Anti-aliasing reaches a pixel beyond the geometry.
constexpr float kCoverageMargin = 2.0f;
constexpr float kSquareCapReach = 1.41422f;

void AddPoint(std::vector<SvgPoint>& points, float x, float y)
{
    if (!points.empty() && std::fabs(points.back().x - x) <= kDistTolerance &&
        std::fabs(points.back().y - y) <= kDistTolerance) {
        return;
    }
    points.push_back(SvgPoint{x, y});
}

// The rasteriser's subdivision of a cubic, so that dashes fall where it would put them.
void FlattenCubic(std::vector<SvgPoint>& points, const float (&p)[8], int level)
{
    const float dx = p[6] - p[0];
    const float dy = p[7] - p[1];
    const float d2 = std::fabs((p[2] - p[6]) * dy - (p[3] - p[7]) * dx);
    const float d3 = std::fabs((p[4] - p[6]) * dy - (p[5] - p[7]) * dx);
    if ((d2 + d3) * (d2 + d3) < kTessTolerance * (dx * dx + dy * dy)) {
        AddPoint(points, p[6], p[7]);
        return;
    }
    if (level + 1 > kMaxFlattenLevel) {
        return;
    }
    const float x12 = (p[0] + p[2]) * 0.5f;
    const float y12 = (p[1] + p[3]) * 0.5f;
    const float x23 = (p[2] + p[4]) * 0.5f;
    const float y23 = (p[3] + p[5]) * 0.5f;
    const float x34 = (p[4] + p[6]) * 0.5f;
    const float y34 = (p[5] + p[7]) * 0.5f;
    const float x123 = (x12 + x23) * 0.5f;
    const float y123 = (y12 + y23) * 0.5f;
    const float x234 = (x23 + x34) * 0.5f;
    const float y234 = (y23 + y34) * 0.5f;
    const float x1234 = (x123 + x234) * 0.5f;
    const float y1234 = (y123 + y234) * 0.5f;
    FlattenCubic(points, {p[0], p[1], x12, y12, x123, y123, x1234, y1234}, level + 1);
    FlattenCubic(points, {x1234, y1234, x234, y234, x34, y34, p[6], p[7]}, level + 1);
}

// The path as the rasteriser flattens it, in pixel units; false when it would pass `limit`
// points.
bool Flatten(const NSVGpath& path, float scale, size_t limit, std::vector<SvgPoint>& points)
{
    points.clear();
    AddPoint(points, path.pts[0] * scale, path.pts[1] * scale);
    for (int i = 0; i + 3 < path.npts && points.size() <= limit; i += 3) {
        const float* c = &path.pts[static_cast<std::ptrdiff_t>(i) * 2];
        FlattenCubic(points,
                     {c[0] * scale, c[1] * scale, c[2] * scale, c[3] * scale, c[4] * scale, c[5] * scale, c[6] * scale,
                      c[7] * scale},
                     0);
    }
    return points.size() <= limit;
}

bool Stroked(const NSVGshape& shape, float scale)
{
    return shape.stroke.type != NSVG_PAINT_NONE && shape.strokeWidth * scale > 0.01f;
}

// How far from its path a stroke's pixels can lie: half its width, times what a miter or a
// square cap adds.
float StrokeReach(const NSVGshape& shape, float scale)
{
    float factor = 1.0f;
    if (shape.strokeLineJoin == NSVG_JOIN_MITER) {
        factor = std::max(factor, shape.miterLimit);
    }
    if (shape.strokeLineCap == NSVG_CAP_SQUARE) {
        factor = std::max(factor, kSquareCapReach);
    }
    return shape.strokeWidth * scale * 0.5f * factor;
}

// The rasteriser's divisions of a half circle of radius `radius` (round joins and caps).
long long RoundDivisions(float radius)
{
    const double angle = std::acos(radius / (radius + kTessTolerance)) * 2.0;
    return std::max(2LL, static_cast<long long>(std::ceil(3.14159265 / std::max(angle, 1e-9))));
}

struct ShapeCost {
    long long edges = 0;
    long long listWork = 0;
};

class WorkBound {
public:
    explicit WorkBound(const SvgPictureArea& picture) : area(picture) {}

    void Run(NSVGimage& image)
    {
        for (NSVGshape* shape = image.shapes; shape != nullptr; shape = shape->next) {
            if ((shape->flags & NSVG_FLAGS_VISIBLE) == 0) {
                continue;
            }
            if (!CanShow(*shape)) {
                shape->flags &= static_cast<unsigned char>(~NSVG_FLAGS_VISIBLE);
                continue;
            }
            if (Stroked(*shape, area.scale) && shape->strokeDashCount > 0) {
                shape = CutDashes(*shape);
            }
            ShapeCost cost;
            if (!Measure(*shape, cost) || cost.listWork > edgeWorkLeft) {
                shape->flags &= static_cast<unsigned char>(~NSVG_FLAGS_VISIBLE);
                report.edgeCapReached = true;
                continue;
            }
            const long long rows = Sweeps(*shape) * area.height;
            if (rows > rowsLeft) {
                shape->flags &= static_cast<unsigned char>(~NSVG_FLAGS_VISIBLE);
                report.sweepCapReached = true;
                continue;
            }
            edgesLeft -= cost.edges;
            edgeWorkLeft -= cost.listWork;
            rowsLeft -= rows;
        }
    }

    [[nodiscard]] SvgWorkReport Report() const { return report; }

private:
    // The picture in pixel units, widened by `reach` and the anti-aliasing margin.
    [[nodiscard]] SvgPixelWindow Window(float reach) const
    {
        const float margin = reach + kCoverageMargin;
        return SvgPixelWindow{-area.offsetX - margin, -area.offsetY - margin,
                              static_cast<float>(area.width) - area.offsetX + margin,
                              static_cast<float>(area.height) - area.offsetY + margin};
    }

    [[nodiscard]] float Reach(const NSVGshape& shape) const
    {
        return Stroked(shape, area.scale) ? StrokeReach(shape, area.scale) : 0.0f;
    }

    [[nodiscard]] bool CanShow(const NSVGshape& shape) const
    {
        const SvgPixelWindow window = Window(Reach(shape));
        const float s = area.scale;
        return shape.bounds[2] * s >= window.left && shape.bounds[0] * s <= window.right &&
               shape.bounds[3] * s >= window.top && shape.bounds[1] * s <= window.bottom;
    }

    // A shape with a fill keeps it, and its stroke moves to a copy drawn right after it.
    static NSVGshape* SplitStroke(NSVGshape& shape)
    {
        if (shape.fill.type == NSVG_PAINT_NONE) {
            return &shape;
        }
        auto* stroke = static_cast<NSVGshape*>(std::malloc(sizeof(NSVGshape)));
        if (stroke == nullptr) {
            return nullptr;
        }
        std::memcpy(stroke, &shape, sizeof(NSVGshape));
        stroke->fill.type = NSVG_PAINT_NONE;
        stroke->paths = nullptr;
        stroke->next = shape.next;
        shape.stroke.type = NSVG_PAINT_NONE;  // its gradient, if any, now belongs to the copy
        shape.next = stroke;
        return stroke;
    }

    // Returns the shape that now holds the stroke, its paths the visible dashes.
    NSVGshape* CutDashes(NSVGshape& shape)
    {
        const SvgPixelWindow window = Window(StrokeReach(shape, area.scale));
        SvgDashCutter cutter(shape, area.scale, window, kMaxSvgDashes - dashesUsed);
        for (const NSVGpath* path = shape.paths; path != nullptr && !cutter.CapReached(); path = path->next) {
            if (!Flatten(*path, area.scale, kMaxFlattenedPoints, points)) {
                shape.flags &= static_cast<unsigned char>(~NSVG_FLAGS_VISIBLE);
                report.edgeCapReached = true;
                return &shape;
            }
            cutter.Cut(points, path->closed != 0);
        }
        dashesUsed += cutter.DashesStarted();
        report.dashCapReached = report.dashCapReached || cutter.CapReached();
        NSVGshape* stroke = SplitStroke(shape);
        if (stroke == nullptr) {
            shape.flags &= static_cast<unsigned char>(~NSVG_FLAGS_VISIBLE);
            return &shape;
        }
        if (stroke == &shape) {
            FreePaths(shape.paths);
        }
        stroke->paths = cutter.TakePaths();
        stroke->strokeDashCount = 0;
        return stroke;
    }

    static void FreePaths(NSVGpath* path)
    {
        while (path != nullptr) {
            NSVGpath* next = path->next;
            std::free(path->pts);
            std::free(path);
            path = next;
        }
    }

    // Marks the rows a segment's edges cross (`weight` edges from `top` to `bottom`, pixel units).
    void Cross(float top, float bottom, int weight)
    {
        const float lowest = std::min(top, bottom) + area.offsetY;
        const float highest = std::max(top, bottom) + area.offsetY;
        if (highest < 0.0f || lowest >= static_cast<float>(area.height)) {
            return;
        }
        const int first = std::max(0, static_cast<int>(lowest));
        const int last = std::min(area.height - 1, static_cast<int>(highest));
        rowCrossings[static_cast<size_t>(first)] += weight;
        rowCrossings[static_cast<size_t>(last) + 1] -= weight;
        rowStarts[static_cast<size_t>(first)] += weight;
    }

    // Marks the rows that the flattened path's edges cross: a fill's path is closed, a
    // stroke's only when marked so (`closing` edges for its last segment, `open` for others).
    void CrossPath(bool fill, int closing, int open, float reach)
    {
        for (size_t i = 0; i < points.size(); ++i) {
            const bool last = i + 1 == points.size();
            const SvgPoint& from = points[i];
            const SvgPoint& to = points[last ? 0 : i + 1];
            const int weight = (fill ? 1 : 0) + (last ? closing : open);
            Cross(std::min(from.y, to.y) - reach, std::max(from.y, to.y) + reach, weight);
        }
    }

    // What adding the edges to the rasteriser's sorted lists costs: each edge that starts on a
    // row walks past the edges crossing it.
    long long ListWork()
    {
        long long crossing = 0;
        long long work = 0;
        for (size_t row = 0; row + 1 < rowCrossings.size(); ++row) {
            crossing += rowCrossings[row];
            work += rowStarts[row] * crossing;
        }
        return work;
    }

    // The edges the rasteriser would make for the shape and what adding them to its sorted
    // lists costs, or false beyond what is left.
    bool Measure(const NSVGshape& shape, ShapeCost& cost)
    {
        const bool fill = shape.fill.type != NSVG_PAINT_NONE;
        const bool stroke = Stroked(shape, area.scale);
        const float reach = stroke ? StrokeReach(shape, area.scale) : 0.0f;
        const long long round = RoundDivisions(shape.strokeWidth * area.scale * 0.5f) + 2;
        const long long join = shape.strokeLineJoin == NSVG_JOIN_ROUND ? round : 4;
        const long long cap =
            shape.strokeLineCap == NSVG_CAP_ROUND ? round : (shape.strokeLineCap == NSVG_CAP_SQUARE ? 3 : 1);
        rowCrossings.assign(static_cast<size_t>(area.height) + 1, 0);
        rowStarts.assign(static_cast<size_t>(area.height) + 1, 0);
        cost = ShapeCost{};
        for (const NSVGpath* path = shape.paths; path != nullptr; path = path->next) {
            const size_t limit = static_cast<size_t>(std::min(edgesLeft + 1, kMaxFlattenedPoints));
            if (!Flatten(*path, area.scale, limit, points)) {
                return false;
            }
            const auto n = static_cast<long long>(points.size());
            cost.edges += (fill ? n : 0) + (stroke ? 2 * (n - 1) + join * std::max(0LL, n - 2) + 2 * cap : 0);
            if (cost.edges > edgesLeft) {
                return false;
            }
            CrossPath(fill, stroke && path->closed != 0 ? 2 : 0, stroke ? 2 : 0, reach);
        }
        cost.listWork = ListWork();
        return true;
    }

    [[nodiscard]] long long Sweeps(const NSVGshape& shape) const
    {
        return (shape.fill.type != NSVG_PAINT_NONE ? 1 : 0) + (Stroked(shape, area.scale) ? 1 : 0);
    }

    // Flattening a path that winds far outside the picture costs memory too.
    static constexpr long long kMaxFlattenedPoints = 4 * kMaxSvgEdges;

    SvgPictureArea area;
    long long edgesLeft = kMaxSvgEdges;
    long long rowsLeft = kMaxSvgSweptRows;
    long long edgeWorkLeft = kMaxSvgEdgeWork;
    std::vector<long long> rowCrossings;
    std::vector<long long> rowStarts;
    long long dashesUsed = 0;
    std::vector<SvgPoint> points;
    SvgWorkReport report;
};

}  // namespace

SvgWorkReport BoundSvgWork(NSVGimage& image, const SvgPictureArea& area)
{
    WorkBound bound(area);
    bound.Run(image);
    return bound.Report();
}

}  // namespace sdl
