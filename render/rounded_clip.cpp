// SPDX-License-Identifier: Zlib
#include "render/rounded_clip.h"

#include <algorithm>
#include <cmath>

#include "render/irenderer.h"
#include "render/rect_math.h"

namespace sdl {

namespace {

// Cuts a rounded rectangle into pieces through which a texture can be drawn, and draws through the
// straight ones. RoundedClipPieces snaps the shape to whole pixels, lists up to three bands, then
// builds each corner as a fan of chords, clips it to the destination and gives its vertices
// texture places. DrawInEachBand takes such bands and repeats a caller's drawing under each one's
// clip rectangle. The destination passed in may come from WholePixelDestination, which does the
// matching snapping for a scaled texture.
constexpr float kQuarterTurn = 1.57079632679f;

struct Place {
    float x;
    float y;
};

// Each quarter circle as chords of about two pixels; the chords' ends lie on the circle.
int SegmentsFor(int radius)
{
    // A radius of 20 gives 10 chords; below 6 it stays at 2, and from 48 up at 24.
    return std::clamp(radius / 2, 2, 24);
}

// One step of clipping a convex polygon by a half-plane: `inside` tells a place's side, `cut`
// where an edge crosses it.
template <typename Inside, typename Cut>
std::vector<Place> ClipBy(const std::vector<Place>& polygon, Inside inside, Cut cut)
{
    std::vector<Place> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Place& from = polygon[i];
        // The modulo joins the last place to the first, closing the polygon.
        const Place& to = polygon[(i + 1) % polygon.size()];
        const bool fromIn = inside(from);
        if (fromIn) {
            kept.push_back(from);
        }
        // An edge that changes sides adds its crossing after any kept start, which preserves the
        // order of the outline.
        if (fromIn != inside(to)) {
            kept.push_back(cut(from, to));
        }
    }
    return kept;
}

std::vector<Place> ClipToRectangle(std::vector<Place> polygon, const Rect& box)
{
    // Left, top, right, bottom: the tests on `side` below depend on this order.
    const float edges[] = {box.x, box.y, box.x + box.w, box.y + box.h};
    for (int side = 0; side < 4 && !polygon.empty(); ++side) {
        const bool vertical = side % 2 == 0;  // a left or right edge
        const bool low = side < 2;            // the left or top edge
        const float at = edges[side];
        const auto coordinate = [vertical](const Place& p) { return vertical ? p.x : p.y; };
        polygon = ClipBy(
            polygon, [&](const Place& p) { return low ? coordinate(p) >= at : coordinate(p) <= at; },
            [&](const Place& from, const Place& to) {
                // The divisor is not zero, since `cut` runs only for ends on different sides of
                // the edge. From 6 to 14 with the edge at 10, t is 0.5.
                const float t = (at - coordinate(from)) / (coordinate(to) - coordinate(from));
                // The clipped coordinate is set to the edge itself rather than interpolated, so
                // rounding cannot leave it slightly outside.
                return vertical ? Place{at, from.y + (to.y - from.y) * t} : Place{from.x + (to.x - from.x) * t, at};
            });
    }
    return polygon;
}

std::vector<ClipVertex> Textured(const std::vector<Place>& polygon, const Rect& destination)
{
    std::vector<ClipVertex> vertices;
    vertices.reserve(polygon.size());
    for (const Place& p : polygon) {
        // Dividing is possible because RoundedClipPieces has turned away empty destinations. With
        // a destination at x 10 and 40 wide, x 30 gives u 0.5.
        vertices.push_back(
            ClipVertex{p.x, p.y, (p.x - destination.x) / destination.w, (p.y - destination.y) / destination.h});
    }
    return vertices;
}

}  // namespace

RoundedClip RoundedClipPieces(const Rect& destination, const Rect& clip, float radius)
{
    RoundedClip pieces;
    const int wholeW = static_cast<int>(clip.w);
    const int wholeH = static_cast<int>(clip.h);
    if (destination.w <= 0.0f || destination.h <= 0.0f || wholeW <= 0 || wholeH <= 0) {
        return pieces;
    }
    const auto x = static_cast<float>(static_cast<int>(clip.x));
    const auto y = static_cast<float>(static_cast<int>(clip.y));
    const auto w = static_cast<float>(wholeW);
    const auto h = static_cast<float>(wholeH);
    // A negative radius counts as 0, and a clip of 100 by 30 limits a radius of 20 to 15, so
    // opposite corners never overlap.
    const int r = std::min({static_cast<int>(std::lround(std::max(radius, 0.0f))), wholeW / 2, wholeH / 2});
    const auto fr = static_cast<float>(r);
    // The full-width middle, then the strips between the upper and the lower corners. A 100 by 40
    // clip at the origin with radius 10 gives {0, 10, 100, 20}, {10, 0, 80, 10} and {10, 30, 80,
    // 10}.
    for (const Rect& band : {Rect{x, y + fr, w, h - 2.0f * fr}, Rect{x + fr, y, w - 2.0f * fr, fr},
                             Rect{x + fr, y + h - fr, w - 2.0f * fr, fr}}) {
        // When the radius is half a side, the band between the curves has no extent and is
        // dropped.
        if (band.w > 0.0f && band.h > 0.0f) {
            pieces.bands.push_back(band);
        }
    }
    if (r == 0) {
        return pieces;
    }
    // Corner centres clockwise from the top left; each quarter starts half a turn on from the
    // previous one's start, from the left (top left) round to the bottom (bottom left).
    const Place centres[] = {{x + fr, y + fr}, {x + w - fr, y + fr}, {x + w - fr, y + h - fr}, {x + fr, y + h - fr}};
    const int segments = SegmentsFor(r);
    for (int corner = 0; corner < 4; ++corner) {
        std::vector<Place> fan{centres[corner]};
        // With y growing downward, rising angles run clockwise on screen: corner 0 starts at 180
        // degrees, pointing left, and ends at 270, pointing up.
        const float start = kQuarterTurn * static_cast<float>(corner + 2);
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + kQuarterTurn * static_cast<float>(i) / static_cast<float>(segments);
            fan.push_back(Place{centres[corner].x + fr * std::cos(angle), centres[corner].y + fr * std::sin(angle)});
        }
        // Clipping may remove the centre, but the piece stays convex, so a fan from whichever
        // vertex comes first still covers it.
        const std::vector<Place> inside = ClipToRectangle(fan, destination);
        // Fewer than three places enclose no area.
        if (inside.size() >= 3) {
            pieces.corners.push_back(Textured(inside, destination));
        }
    }
    return pieces;
}

Rect WholePixelDestination(const Point& position, const Size& size, float scaleX, float scaleY)
{
    // The size is truncated before scaling as well as after: a width of 10.9 at scale 1.5 gives
    // 15, not 16.
    return Rect{std::trunc(position.x), std::trunc(position.y), std::trunc(std::trunc(size.w) * scaleX),
                std::trunc(std::trunc(size.h) * scaleY)};
}

void DrawInEachBand(IRenderer& renderer, const std::vector<Rect>& bands, const std::function<void()>& draw)
{
    if (bands.empty()) {
        return;
    }
    // Setting a clip is how the one in force is learnt, so the first band serves here and is set
    // again, narrowed, in the loop.
    const Rect previous = renderer.SetClipRect(bands.front());
    const bool clipped = previous.w > 0.0f && previous.h > 0.0f;
    for (const Rect& band : bands) {
        const Rect limit = clipped ? Intersection(band, previous) : band;
        // An empty clip rectangle would switch clipping off: such a band shows nothing.
        if (limit.w > 0.0f && limit.h > 0.0f) {
            renderer.SetClipRect(limit);
            draw();
        }
    }
    // An empty `previous` switches clipping off again, as it was before.
    renderer.SetClipRect(previous);
}

}  // namespace sdl
