// SPDX-License-Identifier: Zlib
// The demo's scene for whole-process measurements, with a frame counter. Prints, at exit,
// the frames drawn, when the first frame was presented and the peak resident memory.
//   bench_demo_app [--first-frame] [--joystick] [--no-standby] [--sdl-polls-joysticks] [--screensaver MS]
//     --first-frame          quit right after the first frame (start-up measurement)
//     --joystick             attach one virtual joystick before the application opens them
//     --no-standby           keep the audio device open while nothing plays
//     --sdl-polls-joysticks  leave joystick updates to SDL (ControllerSettings.waitOnDevices off)
//     --screensaver MS       a screensaver that dims the screen after MS ms without input

#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "app/application.h"
#include "app/settings.h"
#include "demo/hello_label.h"
#include "events/controller_settings.h"
#include "feedback/audio_settings.h"
#include "resources/file_search.h"
#include "widgets/screensaver.h"

namespace {

// Wall-clock milliseconds, comparable with the time the script took before starting us.
double NowMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// Counts frames; every frame draws the root's children.
class FrameCounter : public sdl::Widget {
public:
    explicit FrameCounter(bool quitAfterFirst) : quit(quitAfterFirst) {}
    void Draw(sdl::IRenderer& renderer) override
    {
        if (++frames == 1) {
            firstFrameAt = NowMilliseconds();
            if (quit) {
                SDL_Event event{};
                event.type = SDL_QUIT;
                SDL_PushEvent(&event);  // taken after this frame is presented
            }
        }
        sdl::Widget::Draw(renderer);
    }
    bool quit;
    int frames = 0;
    double firstFrameAt = 0.0;
};

}  // namespace

int main(int argc, char* argv[])
{
    bool firstFrame = false;
    bool joystick = false;
    int screensaverMs = 0;
    for (int i = 1; i < argc; ++i) {
        firstFrame = firstFrame || std::strcmp(argv[i], "--first-frame") == 0;
        joystick = joystick || std::strcmp(argv[i], "--joystick") == 0;
        if (std::strcmp(argv[i], "--no-standby") == 0) {
            sdl::AudioSettings.standbyAfterMs = 0;
        }
        if (std::strcmp(argv[i], "--screensaver") == 0 && i + 1 < argc) {
            screensaverMs = std::atoi(argv[++i]);
        }
        if (std::strcmp(argv[i], "--sdl-polls-joysticks") == 0) {
            sdl::ControllerSettings.waitOnDevices = false;
        }
    }
    const double start = NowMilliseconds();
    Settings.theme.showOutlines = true;
    Settings.theme.outlineColor = 0xFF0000;
    FontSearchPaths.push_back("fonts");
    FrameCounter counter(firstFrame);
    {
        sdl::Application application("test");
        if (joystick) {
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
        }
        application.Init();
        AddHelloLabel(application.Root());
        application.Root().AddChild(&counter, false);
        std::unique_ptr<sdl::Screensaver> saver;
        if (screensaverMs > 0) {
            saver = std::make_unique<sdl::Screensaver>();
            saver->idleMs = screensaverMs;
            application.Root().AddChild(saver.get(), false);
        }
        application.Run();
        if (saver) {
            std::printf("bench screensaver starts=%llu\n", static_cast<unsigned long long>(saver->Starts()));
            application.Root().RemoveChild(*saver);
        }
    }
    const double presentedAt = NowMilliseconds();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bench frames=%d first_frame_ms=%.2f exit_ms=%.2f first_frame_epoch_ms=%.3f maxrss_kb=%ld\n",
                counter.frames, counter.firstFrameAt - start, presentedAt - start, counter.firstFrameAt,
                usage.ru_maxrss);
    return 0;
}
