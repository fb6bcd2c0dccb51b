// SPDX-License-Identifier: Zlib
#include "bench/bench_support.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/settings.h"
#include "events/event_manager.h"
#include "render/render_factory.h"
#include "resources/file_search.h"

namespace padui_bench {

// Gives benchmarks a one-time SDL start, renderers by back end name, per-thread costs read from
// /proc and a way to queue actions. MakeRenderer runs the start itself, so a benchmark that builds
// its renderer there need not call InitOnce first. The start sits in a function-local static, so
// later calls do nothing.
void InitOnce()
{
    static const bool done = [] {
        // The final 0 keeps a driver already set in the environment, so a script can choose
        // another one.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        TTF_Init();
        FontSearchPaths.push_back(PADUI_FONT_DIR);
        return true;
    }();
    (void)done;
}

std::unique_ptr<sdl::IRenderer> MakeRenderer(const std::string& backend, float width, float height)
{
    InitOnce();
    // The back end choice is a global, which stays changed after this call.
    rendererName = backend;
    std::unique_ptr<sdl::IRenderer> renderer;
    Quietly([&] { renderer.reset(sdl::RenderFactory::CreateRenderer(sdl::Size{width, height}, "bench", false)); });
    return renderer;
}

void Quietly(const std::function<void()>& work)
{
    // Text buffered earlier must leave before the descriptor is switched, or it would be lost to
    // /dev/null; the second flush keeps the work's own text from surfacing after the restore.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    work();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(null);
}

std::string FontPath()
{
    return std::string(PADUI_FONT_DIR) + "/Arimo-Regular.ttf";
}

// CPU ticks and voluntary context switches of every thread of this process, by name.
std::map<std::string, ThreadCost> ThreadCosts()
{
    std::map<std::string, ThreadCost> costs;
    const std::string tasks = "/proc/self/task/";
    DIR* folder = opendir(tasks.c_str());
    while (dirent* entry = folder != nullptr ? readdir(folder) : nullptr) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const std::string task = tasks + entry->d_name;
        std::string name;
        std::getline(std::ifstream(task + "/comm"), name);
        std::string stat;
        std::getline(std::ifstream(task + "/stat"), stat);
        // The thread name stands in parentheses and may itself hold spaces or parentheses, so
        // fields are counted from the last one: for "7 (a b) S 1" reading starts at S, field 3.
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        ThreadCost cost;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            // Fields 14 and 15 are user and system time in clock ticks.
            if (i == 14 || i == 15) {
                cost.ticks += std::stol(field);
            }
        }
        std::ifstream status(task + "/status");
        for (std::string line; std::getline(status, line);) {
            // Matching at position 0 keeps out the nonvoluntary_ctxt_switches line.
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
                cost.wakeups = std::stol(line.substr(line.find(':') + 1));
            }
        }
        costs[name].ticks += cost.ticks;
        costs[name].wakeups += cost.wakeups;
    }
    if (folder != nullptr) {
        closedir(folder);
    }
    return costs;
}

void Send(sdl::Action action)
{
    SDL_Event event{};
    event.type = sdl::ActionEvent;
    event.user.code = static_cast<Sint32>(action);
    // SDL copies the event into its queue, so a local one is enough.
    SDL_PushEvent(&event);
}

}  // namespace padui_bench
