// SPDX-License-Identifier: Zlib
#include "render/rounded_clip.h"

#include <algorithm>
#include <cmath>

namespace sdl {

namespace {

constexpr float kQuarterTurn = 1.57079632679f;

struct Place {
    float x;
    float y;
};

// Each quarter circle as chords of at most about two pixels; the chords' corners lie on the circle.
int SegmentsFor(int radius)
{
    return std::clamp(radius / 2, 2, 24);
}

std::vector<Place> RoundedRectangle(const Rect& clip, float radius)
{
    const auto x = static_cast<float>(static_cast<int>(clip.x));
    const auto y = static_cast<float>(static_cast<int>(clip.y));
    const int wholeW = static_cast<int>(clip.w);
    const int wholeH = static_cast<int>(clip.h);
    const int r = std::min({static_cast<int>(std::lround(std::max(radius, 0.0f))), wholeW / 2, wholeH / 2});
    const auto w = static_cast<float>(wholeW);
    const auto h = static_cast<float>(wholeH);
    if (r <= 0) {
        return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    }
    const auto fr = static_cast<float>(r);
    // Corner centres clockwise from the top left, each with the angle its quarter starts at.
    const Place centres[] = {{x + fr, y + fr}, {x + w - fr, y + fr}, {x + w - fr, y + h - fr}, {x + fr, y + h - fr}};
    const int segments = SegmentsFor(r);
    std::vector<Place> polygon;
    polygon.reserve(static_cast<size_t>(4 * (segments + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        const float start = kQuarterTurn * static_cast<float>(corner + 2);
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + kQuarterTurn * static_cast<float>(i) / static_cast<float>(segments);
            polygon.push_back(
                Place{centres[corner].x + fr * std::cos(angle), centres[corner].y + fr * std::sin(angle)});
        }
    }
    return polygon;
}

// One step of clipping a convex polygon by a half-plane: `inside` tells a place's side, `cut`
// where an edge crosses it.
template <typename Inside, typename Cut>
std::vector<Place> ClipBy(const std::vector<Place>& polygon, Inside inside, Cut cut)
{
    std::vector<Place> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Place& from = polygon[i];
        const Place& to = polygon[(i + 1) % polygon.size()];
        const bool fromIn = inside(from);
        const bool toIn = inside(to);
        if (fromIn) {
            kept.push_back(from);
        }
        if (fromIn != toIn) {
            kept.push_back(cut(from, to));
        }
    }
    return kept;
}

std::vector<Place> ClipToRectangle(std::vector<Place> polygon, const Rect& box)
{
    const float edges[] = {box.x, box.y, box.x + box.w, box.y + box.h};
    for (int side = 0; side < 4 && !polygon.empty(); ++side) {
        const bool vertical = side % 2 == 0;  // a left or right edge
        const bool low = side < 2;            // the left or top edge
        const float at = edges[side];
        const auto coordinate = [vertical](const Place& p) { return vertical ? p.x : p.y; };
        polygon = ClipBy(
            polygon, [&](const Place& p) { return low ? coordinate(p) >= at : coordinate(p) <= at; },
            [&](const Place& from, const Place& to) {
                const float t = (at - coordinate(from)) / (coordinate(to) - coordinate(from));
                return vertical ? Place{at, from.y + (to.y - from.y) * t} : Place{from.x + (to.x - from.x) * t, at};
            });
    }
    return polygon;
}

}  // namespace

std::vector<ClipVertex> RoundedClipPolygon(const Rect& drawnAt, const Rect& clip, float radius)
{
    // Whole pixels, as the back ends place a stretched texture.
    const Rect destination{std::trunc(drawnAt.x), std::trunc(drawnAt.y), std::trunc(drawnAt.w), std::trunc(drawnAt.h)};
    if (destination.w <= 0.0f || destination.h <= 0.0f || clip.w < 1.0f || clip.h < 1.0f) {
        return {};
    }
    const std::vector<Place> polygon = ClipToRectangle(RoundedRectangle(clip, radius), destination);
    if (polygon.size() < 3) {
        return {};
    }
    std::vector<ClipVertex> vertices;
    vertices.reserve(polygon.size());
    for (const Place& p : polygon) {
        vertices.push_back(
            ClipVertex{p.x, p.y, (p.x - destination.x) / destination.w, (p.y - destination.y) / destination.h});
    }
    return vertices;
}

}  // namespace sdl
