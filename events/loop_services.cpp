// SPDX-License-Identifier: Zlib
#include "events/loop_services.h"

#include <SDL_events.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "app/log.h"
#include "events/event_manager.h"

namespace sdl {

namespace {

std::vector<ILoopService*>& Services()
{
    static std::vector<ILoopService*> services;
    return services;
}

// Runs `work` and queues at once the frame it asked for: the loop may go to sleep next, and
// only a queued RedrawEvent draws then. A request raised before stays for the loop, which
// queues it after its next dispatch (so the loop's own first frames keep their order).
template <typename Work>
void QueuingItsFrame(Work work)
{
    const bool raisedBefore = std::exchange(redrawRequested, false);
    work();
    EventManager::QueueRedrawIfRequested();
    redrawRequested = redrawRequested || raisedBefore;
}

// A service may add or remove services (itself included) while it runs.
void RunDueServices(LoopClock::time_point now)
{
    QueuingItsFrame([now] {
        const std::vector<ILoopService*> snapshot = Services();
        for (ILoopService* service : snapshot) {
            const auto& live = Services();
            if (std::find(live.begin(), live.end(), service) != live.end() && service->NextServiceTime(now) <= now) {
                service->Service(now);
            }
        }
    });
}

// Each service is told, in the order added, before and after the loop sleeps.
void TellServices(void (ILoopService::*hook)())
{
    const std::vector<ILoopService*> snapshot = Services();
    for (ILoopService* service : snapshot) {
        (service->*hook)();
    }
}

LoopClock::time_point EarliestServiceTime(LoopClock::time_point now)
{
    LoopClock::time_point earliest = LoopClock::time_point::max();
    for (const ILoopService* service : Services()) {
        earliest = std::min(earliest, service->NextServiceTime(now));
    }
    return earliest;
}

struct PostedWork {
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    bool wakeQueued = false;  // a wake event is in SDL's queue, or about to be pushed
};

PostedWork& Posted()
{
    static PostedWork posted;
    return posted;
}

// Runs what was queued when the pass began, one at a time, so that work that runs a loop of
// its own (a modal screen) leaves the rest in order for that loop.
void RunPostedWork()
{
    PostedWork& posted = Posted();
    std::size_t due = 0;
    {
        const std::lock_guard<std::mutex> lock(posted.mutex);
        posted.wakeQueued = false;  // the next post wakes again
        due = posted.queue.size();
    }
    if (due == 0) {
        return;
    }
    QueuingItsFrame([&posted, due]() mutable {
        for (; due > 0; --due) {
            std::function<void()> work;
            {
                const std::lock_guard<std::mutex> lock(posted.mutex);
                if (posted.queue.empty()) {
                    break;
                }
                work = std::move(posted.queue.front());
                posted.queue.pop_front();
            }
            work();
        }
    });
}

}  // namespace

bool FramesPaced()
{
    const auto& services = Services();
    return std::any_of(services.begin(), services.end(),
                       [](const ILoopService* service) { return service->PacesFrames(); });
}

void ObserveLoopEvent(const SDL_Event& event)
{
    const std::vector<ILoopService*> snapshot = Services();
    for (ILoopService* service : snapshot) {
        service->Observe(event);
    }
}

void RunLoopWork()
{
    RunPostedWork();
    RunDueServices(LoopClock::now());
}

void AddLoopService(ILoopService& service)
{
    // SDL_RegisterEvents is not safe against calls from other threads: the wake event is taken
    // here, on the loop's thread, before any service's helper can wake the loop.
    LoopWakeEvent();
    auto& services = Services();
    if (std::find(services.begin(), services.end(), &service) == services.end()) {
        services.push_back(&service);
    }
}

void RemoveLoopService(ILoopService& service)
{
    auto& services = Services();
    services.erase(std::remove(services.begin(), services.end(), &service), services.end());
}

std::uint32_t LoopWakeEvent()
{
    // SDL never gives event numbers back, so one per process; never one of the loop's fixed
    // numbers, which a program without an application has not reserved.
    static const std::uint32_t type = [] {
        Uint32 registered = SDL_RegisterEvents(1);
        while (registered == RedrawEvent || registered == ActionEvent) {
            registered = SDL_RegisterEvents(1);
        }
        if (registered == static_cast<Uint32>(-1)) {
            Log("Warning: WakeLoop: SDL_RegisterEvents(1) failed - devices wake the loop through 0x%x\n",
                static_cast<unsigned>(SDL_LASTEVENT - 1));
            return static_cast<Uint32>(SDL_LASTEVENT - 1);
        }
        return registered;
    }();
    return type;
}

void PostToLoop(std::function<void()> work)
{
    PostedWork& posted = Posted();
    {
        const std::lock_guard<std::mutex> lock(posted.mutex);
        if (work) {
            posted.queue.push_back(std::move(work));
        }
        if (posted.wakeQueued) {
            return;
        }
        posted.wakeQueued = true;
    }
    SDL_Event wake{};
    wake.type = LoopWakeEvent();
    if (SDL_PushEvent(&wake) != 1) {
        {
            const std::lock_guard<std::mutex> lock(posted.mutex);
            posted.wakeQueued = false;
        }
        Log("Warning: PostToLoop: SDL_PushEvent failed, error=%s - the loop runs the work at its next pass\n",
            SDL_GetError());
    }
}

void WakeLoop()
{
    PostToLoop({});
}

std::size_t DropPostedWork(const char* owner)
{
    std::deque<std::function<void()>> dropped;
    {
        PostedWork& posted = Posted();
        const std::lock_guard<std::mutex> lock(posted.mutex);
        dropped.swap(posted.queue);
        posted.wakeQueued = false;
    }
    if (!dropped.empty()) {
        Log("%s: %zu posted function(s) dropped, no loop runs them any more\n", owner, dropped.size());
    }
    return dropped.size();
}

int WaitForEvent(SDL_Event& event)
{
    for (;;) {
        RunPostedWork();
        auto now = LoopClock::now();
        RunDueServices(now);
        now = LoopClock::now();
        const LoopClock::time_point due = EarliestServiceTime(now);
        int taken = 0;
        TellServices(&ILoopService::BeforeWait);
        if (due == LoopClock::time_point::max()) {
            taken = SDL_WaitEvent(&event);
        } else {
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(due - now, LoopClock::duration{}));
            // 0 is a timeout here (SDL_WaitEventTimeout does not tell it from a failure);
            // the services run and the loop waits again.
            taken = SDL_WaitEventTimeout(&event, static_cast<int>(std::min<long long>(wait.count(), 1 << 30)));
        }
        TellServices(&ILoopService::AfterWait);
        if (taken == 0 && due == LoopClock::time_point::max()) {
            return 0;
        }
        if (taken == 1 && event.type != LoopWakeEvent()) {
            ObserveLoopEvent(event);
            return 1;
        }
    }
}

int PollForEvent(SDL_Event& event)
{
    for (;;) {
        RunPostedWork();
        RunDueServices(LoopClock::now());
        if (SDL_PollEvent(&event) == 0) {
            return 0;
        }
        if (event.type != LoopWakeEvent()) {
            ObserveLoopEvent(event);
            return 1;
        }
    }
}

}  // namespace sdl
