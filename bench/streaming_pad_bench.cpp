// SPDX-License-Identifier: Zlib
// What a pad that reports without pause costs the idle program: the demo's scene runs its loop
// on Xvfb while a stand-in device (a named pipe the loop watches as it would a pad's device
// node) receives a report every 1 ms, 4 ms or 8 ms; CPU time and wakeups of the loop's thread
// and of the device watcher's thread over 10 s, from /proc.
//   bench_streaming_pad   (run from the build folder, on an X display)

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/application.h"
#include "bench/bench_support.h"
#include "demo/hello_label.h"
#include "events/joystick_wake.h"
#include "resources/file_search.h"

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
            const auto before = padui_bench::ThreadCosts();
            std::this_thread::sleep_for(std::chrono::seconds(10));
            const auto after = padui_bench::ThreadCosts();
            const long ticks = sysconf(_SC_CLK_TCK);
            for (const char* name : {"bench_streaming", "padui-devices"}) {
                const auto& a = after.at(name);
                const auto& b = before.count(name) != 0 ? before.at(name) : padui_bench::ThreadCost{};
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
