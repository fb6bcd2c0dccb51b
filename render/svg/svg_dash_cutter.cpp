// SPDX-License-Identifier: Zlib
#include "render/svg/svg_dash_cutter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sdl {

namespace {

// Walks a dash pattern along a flattened path and collects the dashes as a linked list of paths.
// Cut hands each segment to Segment, which splits it at the window: Skip moves the pattern over
// the parts outside, Trace cuts the part inside. Both share the position in the pattern, held in
// index and left. The points of an unfinished dash wait in dash, so that it can run round a
// corner, until FinishDash links it into the list, which the cutter owns until TakePaths.
constexpr double kPointTolerance = 0.01;

// The part [t0, t1] of the segment that lies inside the window, or false when none does.
bool ClipToWindow(SvgPoint from, SvgPoint to, const SvgPixelWindow& window, double& t0, double& t1)
{
    t0 = 0.0;
    t1 = 1.0;
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(from.x) - window.left, static_cast<double>(window.right) - from.x,
                         static_cast<double>(from.y) - window.top, static_cast<double>(window.bottom) - from.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the segment is wholly on one side of it, and there is no crossing
        // to divide by.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p enters across this edge, a positive one leaves. From x = -50 to 150 with a
        // window of 0 to 100, t0 becomes -50 / -200 = 0.25 and t1 150 / 200 = 0.75.
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    return t0 <= t1;
}

SvgPoint Along(SvgPoint from, SvgPoint to, double t)
{
    return SvgPoint{static_cast<float>(from.x + (to.x - from.x) * t), static_cast<float>(from.y + (to.y - from.y) * t)};
}

double Distance(SvgPoint from, SvgPoint to)
{
    return std::hypot(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y);
}

// A path of straight segments written as the parser writes curves: each segment a cubic whose
// control points are its ends, which the rasteriser flattens to the segment itself.
NSVGpath* MakePath(const std::vector<SvgPoint>& points, float scale)
{
    auto* path = static_cast<NSVGpath*>(std::calloc(1, sizeof(NSVGpath)));
    if (path == nullptr) {
        return nullptr;
    }
    // Needs at least one point, which FinishDash ensures. Three points make 7 pairs: the start
    // once, then each later point three times.
    const int npts = 1 + 3 * static_cast<int>(points.size() - 1);
    path->pts = static_cast<float*>(std::malloc(sizeof(float) * 2 * static_cast<size_t>(npts)));
    if (path->pts == nullptr) {
        std::free(path);
        return nullptr;
    }
    path->npts = npts;
    // Starts the box at the first point; the zeros from calloc would stretch it to the origin.
    // Dividing by the scale returns to the image's units.
    path->bounds[0] = path->bounds[2] = points[0].x / scale;
    path->bounds[1] = path->bounds[3] = points[0].y / scale;
    float* out = path->pts;
    for (size_t i = 0; i < points.size(); ++i) {
        const float x = points[i].x / scale;
        const float y = points[i].y / scale;
        const int copies = i == 0 ? 1 : 3;
        for (int c = 0; c < copies; ++c) {
            *out++ = x;
            *out++ = y;
        }
        path->bounds[0] = std::min(path->bounds[0], x);
        path->bounds[1] = std::min(path->bounds[1], y);
        path->bounds[2] = std::max(path->bounds[2], x);
        path->bounds[3] = std::max(path->bounds[3], y);
    }
    return path;
}

void FreePaths(NSVGpath* path)
{
    while (path != nullptr) {
        NSVGpath* next = path->next;
        std::free(path->pts);
        std::free(path);
        path = next;
    }
}

}  // namespace

SvgDashCutter::SvgDashCutter(const NSVGshape& shape, float pixelScale, const SvgPixelWindow& area, long long limit)
    : scale(pixelScale), window(area), maxDashes(limit)
{
    const int given = std::clamp(static_cast<int>(shape.strokeDashCount), 0, 8);
    // An even count keeps even entries dashes and odd ones gaps when index wraps round. At most 7
    // doubles to 14, which fits the 16 entries of pattern.
    count = given % 2 == 1 ? given * 2 : given;
    for (int i = 0; i < count; ++i) {
        pattern[i] = std::fabs(shape.strokeDashArray[i % given]) * scale;
        period += pattern[i];
    }
    left = count > 0 ? pattern[0] : 0.0;
    if (period > 0.0) {
        // fmod keeps the sign of the offset: -3 in a period of 10 stays -3, and adding the period
        // gives 7.
        const double offset = std::fmod(static_cast<double>(shape.strokeDashOffset) * scale, period);
        Skip(offset < 0.0 ? offset + period : offset);
    }
}

SvgDashCutter::~SvgDashCutter()
{
    FreePaths(first);
}

void SvgDashCutter::Cut(const std::vector<SvgPoint>& points, bool closed)
{
    // Skip and Trace take remainders by count and period, so neither may be zero past this point.
    if (count == 0 || period <= 0.0 || points.size() < 2) {
        return;
    }
    for (size_t i = 1; i < points.size() && !capReached; ++i) {
        Segment(points[i - 1], points[i]);
    }
    if (closed && !capReached) {
        Segment(points.back(), points.front());
    }
    FinishDash();
}

NSVGpath* SvgDashCutter::TakePaths()
{
    NSVGpath* taken = first;
    // Clearing last as well keeps a later dash from being linked to a path that now belongs to the
    // caller.
    first = last = nullptr;
    return taken;
}

// Outside the window the pattern only advances, by arithmetic; inside it the dashes are cut.
void SvgDashCutter::Segment(SvgPoint from, SvgPoint to)
{
    const double length = Distance(from, to);
    double t0 = 0.0;
    double t1 = 0.0;
    if (length <= 0.0 || !ClipToWindow(from, to, window, t0, t1)) {
        FinishDash();
        Skip(length);
        return;
    }
    if (t0 > 0.0) {
        FinishDash();
        Skip(length * t0);
    }
    Trace(Along(from, to, t0), Along(from, to, t1));
    if (t1 < 1.0) {
        FinishDash();
        Skip(length * (1.0 - t1));
    }
}

void SvgDashCutter::Trace(SvgPoint from, SvgPoint to)
{
    const double length = Distance(from, to);
    // A dash still open from the previous segment goes on through the corner and is not counted
    // again.
    if (On() && dash.empty() && !Begin(from)) {
        return;
    }
    double done = 0.0;
    // When the length ends exactly on the entry's end, left falls to 0 and the next segment makes
    // the turn.
    while (length - done > left) {
        done += left;
        const SvgPoint turn = Along(from, to, done / length);
        if (On()) {
            dash.push_back(turn);
            FinishDash();
        }
        index = (index + 1) % count;
        left = pattern[index];
        if (On() && !Begin(turn)) {
            return;
        }
    }
    left -= length - done;
    if (On()) {
        dash.push_back(to);
    }
}

bool SvgDashCutter::Begin(SvgPoint point)
{
    if (dashesStarted >= maxDashes) {
        capReached = true;
        return false;
    }
    ++dashesStarted;
    dash.push_back(point);
    return true;
}

// Moves along the pattern without cutting: whole periods at once, then at most one round of
// its entries.
void SvgDashCutter::Skip(double length)
{
    if (length < left) {
        left -= length;
        return;
    }
    length -= left;
    index = (index + 1) % count;
    left = pattern[index];
    // Whole periods lead back to the same entry. With 5 on, 3 off and 5 left, skipping 20 leaves
    // 15 after the first entry, then 7; the gap takes 3, and the last 4 leave 1 of the dash.
    length = std::fmod(length, period);
    for (int step = 0; step < 2 * count && length >= left; ++step) {
        length -= left;
        index = (index + 1) % count;
        left = pattern[index];
    }
    left = std::max(0.0, left - length);
}

// A dash the rasteriser would take as one point (within its 0.01 px) makes nothing.
bool SvgDashCutter::Visible() const
{
    double length = 0.0;
    for (size_t i = 1; i < dash.size(); ++i) {
        length += Distance(dash[i - 1], dash[i]);
    }
    return length > kPointTolerance;
}

// Clears the points even when no path is made, so the next dash starts through Begin.
void SvgDashCutter::FinishDash()
{
    if (dash.size() >= 2 && Visible()) {
        NSVGpath* path = MakePath(dash, scale);
        if (path != nullptr) {
            (last != nullptr ? last->next : first) = path;
            last = path;
        }
    }
    dash.clear();
}

}  // namespace sdl
