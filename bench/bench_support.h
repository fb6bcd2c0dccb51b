// SPDX-License-Identifier: Zlib
#pragma once
// Shared set-up for the in-process benchmarks: headless SDL and a window renderer of a
// named back end.

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "app/application.h"
#include "events/action.h"
#include "render/irenderer.h"

namespace padui_bench {

// SDL and SDL_ttf on the dummy drivers, started once; the font folder on the font search list.
void InitOnce();

// A window renderer of the back end ("SDL2" or "SDLGPU"), quietly.
std::unique_ptr<sdl::IRenderer> MakeRenderer(const std::string& backend, float width, float height);

std::string FontPath();

// Runs the work with standard output going nowhere: the toolkit's reports would mix with the
// benchmark's own output.
void Quietly(const std::function<void()>& work);
// What a thread cost so far: CPU clock ticks (user and system) and voluntary context switches.
struct ThreadCost {
    long ticks = 0;
    long wakeups = 0;
};

// The cost of every thread of this process so far, by thread name (threads of one name summed),
// from /proc/self/task.
std::map<std::string, ThreadCost> ThreadCosts();

// Runs `work` on the loop's thread and waits for what it returns.
template <typename Work>
auto OnLoop(sdl::Application& application, Work work) -> decltype(work())
{
    std::promise<decltype(work())> done;
    auto result = done.get_future();
    application.Post([&] {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            done.set_value();
        } else {
            done.set_value(work());
        }
    });
    return result.get();
}

// Queues `action` as the pad's and the keyboard's actions are queued.
void Send(sdl::Action action);

}  // namespace padui_bench
