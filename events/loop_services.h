// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Work the event loop does besides dispatching events: at a time (a timed update, closing an
/// idle device) or when another thread asks (a device has input, a result is ready). The loop
/// waits for the next event no longer than the earliest service time, so a program with nothing
/// due sleeps with no timer at all. Services are added and run on the loop's thread.
///
/// The one way in from other threads is PostToLoop (WakeLoop is a post with no work): the work
/// goes into one mutex-guarded queue, and one wake event goes into SDL's queue unless one is
/// already on its way, so a burst of posts costs the loop one wake. At the start of every pass
/// (WaitForEvent, PollForEvent) the loop runs the work queued until then, in the order posted,
/// on its own thread, then queues a frame if that work asked for one (redrawRequested). Work
/// posted while no loop runs waits for the next pass; DropPostedWork, called when the
/// application goes, drops what is left with a logged line. Work never runs on another thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

union SDL_Event;

namespace sdl {

/// The clock service times are read on: steady, so a change of the wall clock moves nothing.
using LoopClock = std::chrono::steady_clock;

/// Work the loop does at a time of the service's choosing, on the loop's thread.
class ILoopService {
public:
    virtual ~ILoopService() = default;
    /// When the loop should next call Service; LoopClock::time_point::max() (the default, for a
    /// service that only observes events) for no time.
    virtual LoopClock::time_point NextServiceTime(LoopClock::time_point /*now*/) const
    {
        return LoopClock::time_point::max();
    }
    /// Does the work that is due; the loop calls it once its NextServiceTime has come.
    virtual void Service(LoopClock::time_point /*now*/) {}
    /// Sees every event the loop takes, before it is dispatched.
    virtual void Observe(const SDL_Event& /*event*/) {}
    /// Told right before the loop sleeps in SDL's wait; what a service changes here for the
    /// sleep it changes back in AfterWait.
    virtual void BeforeWait() {}
    /// Told as soon as the loop is back from SDL's wait, whatever woke it.
    virtual void AfterWait() {}
    /// True while the service asks for frames on a clock of its own (animations run): a frame
    /// asked for meanwhile (by input, by work from another thread) is not queued at once but
    /// drawn as the next frame the service asks for, so frames keep the service's pace.
    virtual bool PacesFrames() const { return false; }
};

/// Loop's thread: the loop runs the service from its next pass on (once, however often added); the caller keeps it
/// alive.
void AddLoopService(ILoopService& service);
/// Loop's thread: the loop stops calling the service, which may then be destroyed.
void RemoveLoopService(ILoopService& service);

/// Thread-safe: queues the work for the loop's thread and wakes the loop. When the loop cannot
/// be woken (SDL's event queue refused the wake) that is logged and the work runs at the loop's
/// next pass. Empty work only wakes.
void PostToLoop(std::function<void()> work);
/// Thread-safe: a waiting loop looks at its services again at once.
void WakeLoop();
/// Loop's thread: drops the work still queued without running it, with one logged line naming
/// `owner` and how many were dropped; returns that number.
std::size_t DropPostedWork(const char* owner);
/// The event type WakeLoop queues; the loop consumes it and never dispatches it.
std::uint32_t LoopWakeEvent();

/// Runs the services that are due, then waits for an event as SDL_WaitEvent does, but no
/// longer than the earliest service time. Returns 1 with an event, 0 when waiting failed.
int WaitForEvent(SDL_Event& event);
/// Runs the services that are due, then takes a queued event if there is one (1) or not (0).
int PollForEvent(SDL_Event& event);

/// Loop's thread: what the loop does at the start of each pass (the posted work, then the
/// services that are due), for a program whose own loop hands its events to the toolkit.
/// A frame that the work or a service asked for (redrawRequested) is queued as a RedrawEvent
/// at once, as in every pass, so that a loop about to sleep still draws it.
void RunLoopWork();
/// Loop's thread: whether a service paces the frames now (ILoopService::PacesFrames).
bool FramesPaced();
/// Loop's thread: shows an event to every service (ILoopService::Observe), as the loop does
/// with each event it takes; for a program whose own loop takes the events.
void ObserveLoopEvent(const SDL_Event& event);

}  // namespace sdl
