// SPDX-License-Identifier: Zlib
#include "widgets/busy_indicator_widget.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/settings.h"
#include "events/event_manager.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "render/irenderer.h"
#include "widgets/notice_colors.h"

namespace sdl {

namespace {

// Draws a ring of dots whose lit dot is computed from the time since Start, so no step counter is
// kept and a late frame still shows the right dot. Draw also keeps the motion going: while
// running, it asks the animation clock for a wake at the next step, and the frame drawn then asks
// for the following one. The pending wake is remembered in `asked`, so that Stop, reduced motion
// and the destructor can cancel it.
constexpr float kPi = 3.14159265358979f;

Color WithAlpha(Color color, float alpha)
{
    // Clamping first keeps the value within one byte, which then replaces the colour's own alpha:
    // 0.3 gives 77.
    const auto a = static_cast<Color>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return (a << 24) | (color & 0xFFFFFFu);
}

// A sixth of the side, odd: a dot then has a middle column between its two rounded halves.
float DotSize(float side)
{
    // A side of 48 gives 2 * 4 + 1 = 9 pixels; sides below 24 all give the minimum of 3.
    return 2.0f * std::max(1.0f, std::floor(side / 12.0f)) + 1.0f;
}

}  // namespace

BusyIndicatorWidget::BusyIndicatorWidget() = default;

BusyIndicatorWidget::~BusyIndicatorWidget()
{
    TakeBackWake();
}

std::string BusyIndicatorWidget::GetAccessibleName() const
{
    return accessibleName.empty() ? "Loading" : accessibleName;
}

LoopClock::duration BusyIndicatorWidget::StepTime() const
{
    // At least one millisecond per dot, so that StepTime is never zero where Step and Draw divide
    // by it. The default 1000 ms gives steps of 125 ms.
    const auto whole = std::chrono::milliseconds(std::max<std::int32_t>(revolutionMs, kDots));
    return std::chrono::duration_cast<LoopClock::duration>(whole) / kDots;
}

void BusyIndicatorWidget::Start()
{
    if (running) {
        return;
    }
    running = true;
    started = AnimationClock::Instance().Now();
    redrawRequested = true;
}

void BusyIndicatorWidget::Stop()
{
    if (!running) {
        return;
    }
    running = false;
    TakeBackWake();
    redrawRequested = true;
}

std::int32_t BusyIndicatorWidget::Step() const
{
    if (!running) {
        return 0;
    }
    const LoopClock::duration since = AnimationClock::Instance().Now() - started;
    // With 125 ms steps, 1300 ms after Start is step 10, which wraps to dot 2.
    return static_cast<std::int32_t>((since / StepTime()) % kDots);
}

void BusyIndicatorWidget::AskWake(LoopClock::time_point when)
{
    // Frames drawn within the same step work out the same time, so the wake already asked for
    // stands.
    if (asked == when) {
        return;
    }
    TakeBackWake();
    AnimationClock::Instance().WakeAt(when);
    asked = when;
}

// A wake whose time has come went with the frame that showed it.
void BusyIndicatorWidget::TakeBackWake()
{
    AnimationClock& clock = AnimationClock::Instance();
    if (asked != LoopClock::time_point::min() && asked > clock.Now()) {
        clock.CancelWake(asked);
    }
    asked = LoopClock::time_point::min();
}

void BusyIndicatorWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    Widget::Draw(renderer);
    const Rect box = GetAbsoluteRect();
    if (MotionReduced()) {
        TakeBackWake();
        DrawStill(renderer, box);
        return;
    }
    DrawRing(renderer, box, Step());
    if (running) {
        const LoopClock::duration since = AnimationClock::Instance().Now() - started;
        // Counted from `started`, not from now, so late frames add no drift: 300 ms in, two steps
        // of 125 ms are done and the wake is set for 375 ms.
        AskWake(started + (since / StepTime() + 1) * StepTime());
    }
}

// The lit dot in the accent, each one behind it a step fainter; a stopped ring shows them all faint.
void BusyIndicatorWidget::DrawRing(IRenderer& renderer, const Rect& box, std::int32_t lit) const
{
    const Color accent = NoticeAccentColor(Settings.theme);
    const float side = std::min(box.w, box.h);
    const float dot = DotSize(side);
    const float reach = (side - dot) / 2.0f;
    const float cx = box.x + box.w / 2.0f;
    const float cy = box.y + box.h / 2.0f;
    for (std::int32_t i = 0; i < kDots; ++i) {
        // The quarter turn taken off puts dot 0 at the top; as y grows downwards, higher indices
        // follow clockwise.
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kDots) - kPi / 2.0f;
        const Rect at{std::round(cx + reach * std::cos(angle) - dot / 2.0f),
                      std::round(cy + reach * std::sin(angle) - dot / 2.0f), dot, dot};
        // Adding kDots keeps the remainder from going negative: with dot 2 lit, dot 1 is 1 behind
        // and dot 3 is 7 behind. Alpha then falls from 1.0 at the lit dot to 0.2 at the last.
        const std::int32_t behind = (lit - i + kDots) % kDots;
        const float alpha = running ? 1.0f - 0.8f * static_cast<float>(behind) / static_cast<float>(kDots - 1) : 0.3f;
        renderer.FillRoundedRect(at, dot / 2.0f, WithAlpha(accent, alpha));
    }
}

void BusyIndicatorWidget::DrawStill(IRenderer& renderer, const Rect& box) const
{
    const Color accent = NoticeAccentColor(Settings.theme);
    const float side = std::min(box.w, box.h);
    const float dot = DotSize(side);
    const float gap = dot;
    const float left = std::round(box.x + (box.w - 3.0f * dot - 2.0f * gap) / 2.0f);
    const float top = std::round(box.y + (box.h - dot) / 2.0f);
    for (int i = 0; i < 3; ++i) {
        renderer.FillRoundedRect(Rect{left + static_cast<float>(i) * (dot + gap), top, dot, dot}, dot / 2.0f,
                                 running ? accent : WithAlpha(accent, 0.3f));
    }
}

}  // namespace sdl
