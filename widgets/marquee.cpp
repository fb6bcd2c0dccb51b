// SPDX-License-Identifier: Zlib
#include "widgets/marquee.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "motion/animation_clock.h"
#include "motion/cubic_bezier.h"
#include "motion/motion_settings.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "render/rect_math.h"
#include "resources/text_texture.h"
#include "text/shaped_line.h"

namespace sdl {

namespace {

// Leaves and arrives gently, and is half-way at half time, so both ways read alike.
constexpr CubicBezier kWayEasing{0.4f, 0.0f, 0.6f, 1.0f};

float Eased(LoopClock::duration elapsed, LoopClock::duration whole)
{
    const double fraction =
        std::chrono::duration<double>(elapsed).count() / std::chrono::duration<double>(whole).count();
    return kWayEasing.Ease(static_cast<float>(fraction));
}

}  // namespace

LoopClock::duration Marquee::WayTime(float overflow, std::int32_t fontHeight)
{
    const double speed = static_cast<double>(kSpeedPerHeight) * std::max(fontHeight, 1);
    const auto time = std::chrono::duration_cast<LoopClock::duration>(
        std::chrono::duration<double>(static_cast<double>(std::max(overflow, 0.0f)) / speed));
    return std::clamp(time, kShortestWay, kLongestWay);
}

Marquee::Step Marquee::At(LoopClock::duration sinceFocus, float overflow, std::int32_t fontHeight)
{
    const LoopClock::duration way = WayTime(overflow, fontHeight);
    LoopClock::duration t = sinceFocus;
    if (t < kPause) {
        return Step{0.0f, false, false, false, kPause};
    }
    t -= kPause;
    if (t < way) {
        return Step{overflow * Eased(t, way), true, true, false, kPause + way};
    }
    t -= way;
    if (t < kHold) {
        return Step{overflow, true, false, false, kPause + way + kHold};
    }
    t -= kHold;
    if (t < way) {
        return Step{overflow * (1.0f - Eased(t, way)), true, true, false, kPause + way + kHold + way};
    }
    return Step{0.0f, false, false, true, LoopClock::duration::max()};
}

Marquee::~Marquee()
{
    if (asked != LoopClock::time_point::min()) {  // a marquee that never asked leaves the clock alone
        TakeBack(AnimationClock::Instance().Now());
    }
}

void Marquee::Release()
{
    TakeBack(AnimationClock::Instance().Now());
    whole.reset();
    active = false;
}

// A wake or run whose time has come was dropped by the clock with the frame that showed it.
void Marquee::TakeBack(LoopClock::time_point now)
{
    if (asked > now) {
        AnimationClock& clock = AnimationClock::Instance();
        if (askedRun) {
            clock.CancelRun(asked);
        } else {
            clock.CancelWake(asked);
        }
    }
    asked = LoopClock::time_point::min();
}

void Marquee::Schedule(LoopClock::time_point when, bool run, LoopClock::time_point now)
{
    if (asked == when && askedRun == run) {
        return;
    }
    TakeBack(now);
    AnimationClock& clock = AnimationClock::Instance();
    if (run) {
        clock.RunUntil(when);
    } else {
        clock.WakeAt(when);
    }
    asked = when;
    askedRun = run;
}

bool Marquee::Draw(IRenderer& renderer, bool focused, const FontSpec& font, const std::string& text, const Rect& box)
{
    // Most frames draw a widget without the focus: they cost a test.
    if (!focused || text.empty() || MotionReduced()) {
        if (active) {
            Release();
        }
        return false;
    }
    const LoopClock::time_point now = AnimationClock::Instance().Now();
    if (!active || text != shownText) {
        Release();
        active = true;
        shownText = text;
        focusedAt = now;
        overflow = static_cast<float>(MeasureTextWidth(font, text)) - box.w;
        rightToLeft = ShapedLine::ParagraphLevelOf(text) == 1;
    }
    if (overflow <= 0.0f) {
        return false;
    }
    const Step step = At(now - focusedAt, overflow, font.height);
    if (step.done) {
        TakeBack(now);
        whole.reset();
        return false;
    }
    Schedule(focusedAt + step.until, step.moving, now);
    if (!step.scrolled) {
        return false;
    }
    if (!whole) {
        whole.reset(CreateTextTexture(renderer, font, text, std::numeric_limits<std::int32_t>::max(), false));
        if (!whole) {
            return false;
        }
    }
    Rect clip = box;
    const Rect previous = renderer.SetClipRect(clip);
    if (previous.w > 0.0f && previous.h > 0.0f) {
        clip = Intersection(clip, previous);  // inside a view that clips too
        renderer.SetClipRect(clip);
    }
    // An empty clip rectangle would switch clipping off: then nothing shows.
    if (clip.w > 0.0f && clip.h > 0.0f) {
        // A right-to-left text starts at its right end and scrolls to the right.
        const float shift = rightToLeft ? overflow - step.offset : step.offset;
        renderer.DrawTexture(*whole, Point{box.x - std::round(shift), box.y});
    }
    renderer.SetClipRect(previous);
    return true;
}

}  // namespace sdl
