// SPDX-License-Identifier: Zlib
// Other threads reach the widget tree through Application::Post: the work runs on the loop's
// thread in the order posted, wakes a sleeping loop, gets a frame when it asks for one, and
// work no loop took is dropped with a logged line when the application goes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/application.h"
#include "app/settings.h"
#include "events/event_manager.h"
#include "feedback/audio_settings.h"
#include "tests/support/sdl_test_env.h"

namespace {

void PushQuit()
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// Ends the loop at the first frame drawn once it was told to, and tells the test so.
class LastFrameProbe : public sdl::Widget {
public:
    void Draw(sdl::IRenderer& renderer) override
    {
        sdl::Widget::Draw(renderer);
        if (quitAtNextFrame) {
            quitAtNextFrame = false;
            drawn.set_value();
            PushQuit();
        }
    }

    bool quitAtNextFrame = false;
    std::promise<void> drawn;
};

// Returns once SDL's queue stayed empty for a while: the loop has taken the window's first
// events and their frames, and sleeps.
void WaitUntilTheLoopSleeps()
{
    for (int quiet = 0; quiet < 5;) {
        quiet = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE ? 0 : quiet + 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(ApplicationPost, WorkFromAnotherThreadRunsOnTheLoopsThreadInOrderAndGetsItsFrame)
{
    rendererName = "SDL2";
    sdl::AudioSettings.standbyAfterMs = 0;  // no timed wake of the audio device: only posts wake the loop
    sdl::Application application("test");
    application.Init();
    LastFrameProbe probe;
    application.Root().AddChild(&probe, false);
    std::future<void> drawn = probe.drawn.get_future();

    std::promise<void> loopRuns;
    application.Post([&loopRuns] { loopRuns.set_value(); });  // posted before the loop starts
    // Touched only by posted work: unguarded on purpose, so that work run on the wrong thread
    // is a data race for the thread sanitizer as well as a wrong id here.
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    bool framed = false;
    constexpr int kPosts = 1000;
    constexpr auto kPatience = std::chrono::seconds(10);
    std::thread worker([&] {
        if (loopRuns.get_future().wait_for(kPatience) != std::future_status::ready) {
            PushQuit();
            return;
        }
        WaitUntilTheLoopSleeps();
        for (int i = 0; i < kPosts; ++i) {
            application.Post([&order, &threads, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
        application.Post([&probe] {
            probe.quitAtNextFrame = true;
            sdl::redrawRequested = true;  // the work changed what is shown
        });
        framed = drawn.wait_for(kPatience) == std::future_status::ready;
        if (!framed) {
            PushQuit();  // the loop slept through the work: end the test, not the run
        }
    });
    application.Run();  // sleeps in SDL_WaitEvent: only the posts wake it
    worker.join();

    EXPECT_TRUE(framed);
    std::vector<int> expected(kPosts);
    for (int i = 0; i < kPosts; ++i) {
        expected[static_cast<size_t>(i)] = i;
    }
    EXPECT_EQ(order, expected);
    EXPECT_EQ(threads, std::vector<std::thread::id>(kPosts, std::this_thread::get_id()));
}

TEST(ApplicationPost, WorkNoLoopTookIsDroppedWithALoggedLine)
{
    int ran = 0;
    padui_test::CapturedStdout out;
    {
        sdl::Application application("test");
        application.Post([&ran] { ++ran; });
        std::thread([&application, &ran] { application.Post([&ran] { ++ran; }); }).join();
    }
    EXPECT_EQ(ran, 0);
    const std::string text = out.Text();
    EXPECT_NE(text.find("Application: 2 posted function(s) dropped, no loop runs them any more\n"), std::string::npos)
        << text;
}

}  // namespace
