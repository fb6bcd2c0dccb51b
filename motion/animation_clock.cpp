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
    wakes.clear();
    Stop();
}

LoopClock::duration AnimationClock::DisplayFramePeriod()
{
    const FramePacing pacing = CurrentRenderer != nullptr ? CurrentRenderer->GetFramePacing() : FramePacing{};
    const double rate = pacing.refreshRate > 0.0f ? pacing.refreshRate : kFallbackRefreshRate;
    // Rounded up, so that N periods never fall short of N refreshes.
    const auto nanoseconds = static_cast<LoopClock::rep>(std::ceil(1e9 / rate));
    return std::chrono::duration_cast<LoopClock::duration>(std::chrono::nanoseconds(nanoseconds));
}

// Where Present waits for the display's refresh, the refresh paces the frames: the timer asks
// for the next frame half a period after the last began, so that it is never what holds a
// frame back. It still bounds the rate where a renderer reports vsync and does not wait (SDL's
// software renderer does), and where a hidden window presents nothing. An injected time
// source has no refresh to wait for: the timer paces it alone.
LoopClock::duration AnimationClock::PacingPeriod() const
{
    const LoopClock::duration refresh = DisplayFramePeriod();
    const bool vsync = CurrentRenderer != nullptr && CurrentRenderer->GetFramePacing().vsync;
    return vsync && !source && !EventManager::WindowHidden() ? refresh / 2 : refresh;
}

void AnimationClock::RunUntil(LoopClock::time_point end)
{
    ends.insert(end);
    if (!running) {
        running = true;
        period = PacingPeriod();
        lastFrame = Now() - period;  // the first frame is due at once
        if (!inLoop) {
            inLoop = true;
            AddLoopService(*this);
        }
    }
}

void AnimationClock::WakeAt(LoopClock::time_point when)
{
    wakes.insert(when);
    if (!inLoop) {
        inLoop = true;
        AddLoopService(*this);
    }
}

void AnimationClock::CancelWake(LoopClock::time_point when)
{
    const auto found = wakes.find(when);
    if (found != wakes.end()) {
        wakes.erase(found);
        LeaveLoopIfIdle();
    }
}

void AnimationClock::CancelRun(LoopClock::time_point end)
{
    const auto found = ends.find(end);
    if (found == ends.end()) {
        return;
    }
    ends.erase(found);
    if (ends.empty()) {
        Stop();
    }
}

LoopClock::time_point AnimationClock::NextServiceTime(LoopClock::time_point now) const
{
    LoopClock::time_point due = LoopClock::time_point::max();
    if (running) {
        due = lastFrame + period;
    } else if (!wakes.empty()) {
        due = *wakes.begin();
    } else {
        return due;
    }
    // The loop waits on its own clock: the time still to go on this one, from the loop's now.
    const LoopClock::time_point clockNow = Now();
    return due <= clockNow ? now : now + (due - clockNow);
}

void AnimationClock::Service(LoopClock::time_point /*now*/)
{
    EventManager::QueuePacedFrame();
}

void AnimationClock::Observe(const SDL_Event& event)
{
    if (event.type != RedrawEvent) {
        return;
    }
    const LoopClock::time_point now = Now();
    wakes.erase(wakes.begin(), wakes.upper_bound(now));  // this frame is the one they wanted
    if (running) {
        // This frame shows every change made so far, whoever asked for a frame since the last.
        redrawRequested = false;
        lastFrame = now;
        ++frames;
        ends.erase(ends.begin(), ends.upper_bound(lastFrame));
        if (ends.empty()) {
            running = false;  // this frame shows where every animation ends
        }
    }
    LeaveLoopIfIdle();
}

void AnimationClock::Stop()
{
    ends.clear();
    running = false;
    LeaveLoopIfIdle();
}

void AnimationClock::LeaveLoopIfIdle()
{
    if (inLoop && !running && wakes.empty()) {
        inLoop = false;
        RemoveLoopService(*this);
    }
}

}  // namespace sdl
