// SPDX-License-Identifier: Zlib
#include "motion/animation_clock.h"

#include <SDL_events.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "events/event_manager.h"
#include "render/irenderer.h"

namespace sdl {

namespace {

constexpr double kFallbackRefreshRate = 60.0;

}  // namespace

AnimationClock& AnimationClock::Instance()
{
    static AnimationClock clock;
    return clock;
}

LoopClock::time_point AnimationClock::Now() const
{
    return source ? source() : LoopClock::now();
}

void AnimationClock::SetTimeSource(TimeSource timeSource)
{
    source = std::move(timeSource);
}

// A renderer whose Present waits for the display's refresh paces the frames itself; a hidden
// window presents nothing, so the timer paces them then.
LoopClock::duration AnimationClock::PacingPeriod()
{
    const FramePacing pacing = CurrentRenderer != nullptr ? CurrentRenderer->GetFramePacing() : FramePacing{};
    if (pacing.vsync && !EventManager::WindowHidden()) {
        return LoopClock::duration::zero();
    }
    const double rate = pacing.refreshRate > 0.0f ? pacing.refreshRate : kFallbackRefreshRate;
    // Rounded up, so that N periods never fall short of N refreshes.
    const auto nanoseconds = static_cast<LoopClock::rep>(std::ceil(1e9 / rate));
    return std::chrono::duration_cast<LoopClock::duration>(std::chrono::nanoseconds(nanoseconds));
}

void AnimationClock::RunUntil(LoopClock::time_point end)
{
    if (!running) {
        running = true;
        until = end;
        period = PacingPeriod();
        lastFrame = Now() - period;  // the first frame is due at once
        AddLoopService(*this);
        return;
    }
    until = std::max(until, end);
}

LoopClock::time_point AnimationClock::NextServiceTime(LoopClock::time_point now) const
{
    if (!running) {
        return LoopClock::time_point::max();
    }
    // The loop waits on its own clock: the time still to go on this one, from the loop's now.
    const LoopClock::time_point due = lastFrame + period;
    const LoopClock::time_point clockNow = Now();
    return due <= clockNow ? now : now + (due - clockNow);
}

void AnimationClock::Service(LoopClock::time_point /*now*/)
{
    redrawRequested = true;
    EventManager::QueueRedrawIfRequested();
}

void AnimationClock::Observe(const SDL_Event& event)
{
    if (event.type != RedrawEvent || !running) {
        return;
    }
    lastFrame = Now();
    ++frames;
    if (lastFrame >= until) {
        Stop();  // this frame shows where every animation ends
    }
}

void AnimationClock::Stop()
{
    running = false;
    RemoveLoopService(*this);
}

}  // namespace sdl
