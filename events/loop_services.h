#pragma once
// Work the event loop does besides dispatching events: at a time (a timed update, closing an
// idle device) or when another thread asks (a device has input). The loop waits for the next
// event no longer than the earliest service time, so a program with nothing due sleeps with
// no timer at all. Services are added and run on the loop's thread; WakeLoop may be called
// from any thread.

#include <chrono>
#include <cstdint>

union SDL_Event;

namespace sdl {

using LoopClock = std::chrono::steady_clock;

class ILoopService {
public:
    virtual ~ILoopService() = default;
    // When the loop should next call Service; LoopClock::time_point::max() for no time.
    virtual LoopClock::time_point NextServiceTime(LoopClock::time_point now) const = 0;
    virtual void Service(LoopClock::time_point now) = 0;
    // Sees every event the loop takes, before it is dispatched.
    virtual void Observe(const SDL_Event& /*event*/) {}
};

void AddLoopService(ILoopService& service);
void RemoveLoopService(ILoopService& service);

// Thread-safe: a waiting loop looks at its services again at once.
void WakeLoop();
// The event type WakeLoop queues; the loop consumes it and never dispatches it.
std::uint32_t LoopWakeEvent();

// Runs the services that are due, then waits for an event as SDL_WaitEvent does, but no
// longer than the earliest service time. Returns 1 with an event, 0 when waiting failed.
int WaitForEvent(SDL_Event& event);
// Runs the services that are due, then takes a queued event if there is one (1) or not (0).
int PollForEvent(SDL_Event& event);

}  // namespace sdl
