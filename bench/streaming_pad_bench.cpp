// SPDX-License-Identifier: Zlib
// What a pad that reports without pause costs the idle program: the demo's scene runs its loop
// on Xvfb while a stand-in device (a named pipe the loop watches as it would a pad's device
// node) receives a report every 1 ms, 4 ms or 8 ms; CPU time and wakeups of the loop's thread
// and of the device watcher's thread over 10 s, from /proc.
//   bench_streaming_pad   (run from the build folder, on an X display)

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "app/application.h"
#include "demo/hello_label.h"
#include "events/joystick_wake.h"
#include "resources/file_search.h"

namespace {

struct ThreadCost {
    long ticks = 0;
    long wakeups = 0;
};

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
        std::istringstream fields(stat.substr(stat.rfind(')') + 2));
        std::string field;
        ThreadCost cost;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14 || i == 15) {
                cost.ticks += std::stol(field);
            }
        }
        std::ifstream status(task + "/status");
        for (std::string line; std::getline(status, line);) {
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

}  // namespace

int main()
{
    FontSearchPaths.push_back("fonts");
    const std::string pipePath = "/tmp/padui-streaming-pad";
    for (const int periodMicroseconds : {1000, 4000, 8000}) {
        unlink(pipePath.c_str());
        mkfifo(pipePath.c_str(), 0600);
        sdl::Application application("test");
        application.Init();
        AddHelloLabel(application.Root());
        sdl::JoystickWake standIn(
            {}, [&] { return std::vector<std::string>{pipePath}; }, [] { SDL_JoystickUpdate(); });
        const int writer = open(pipePath.c_str(), O_WRONLY | O_NONBLOCK);
        std::atomic<bool> running{true};
        std::thread reports([&] {
            pthread_setname_np(pthread_self(), "bench-reports");
            const char report[64] = {};
            while (running) {
                [[maybe_unused]] const ssize_t written = write(writer, report, sizeof report);
                std::this_thread::sleep_for(std::chrono::microseconds(periodMicroseconds));
            }
        });
        std::thread measure([&] {
            pthread_setname_np(pthread_self(), "bench-measure");
            std::this_thread::sleep_for(std::chrono::seconds(5));  // start-up sound and audio standby over
            const auto before = ThreadCosts();
            std::this_thread::sleep_for(std::chrono::seconds(10));
            const auto after = ThreadCosts();
            const long ticks = sysconf(_SC_CLK_TCK);
            for (const char* name : {"bench_streaming", "padui-devices"}) {
                const auto& a = after.at(name);
                const auto& b = before.count(name) != 0 ? before.at(name) : ThreadCost{};
                std::printf("streaming pad, a report every %d us: thread %s cpu_ms=%ld wakeups=%ld over 10 s\n",
                            periodMicroseconds, name, (a.ticks - b.ticks) * 1000 / ticks, a.wakeups - b.wakeups);
            }
            std::fflush(stdout);
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        });
        application.Run();
        running = false;
        reports.join();
        measure.join();
        close(writer);
    }
    unlink(pipePath.c_str());
    return 0;
}
