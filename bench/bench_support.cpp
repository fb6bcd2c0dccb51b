// SPDX-License-Identifier: Zlib
#include "bench/bench_support.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/settings.h"
#include "render/render_factory.h"
#include "resources/file_search.h"

namespace padui_bench {

void InitOnce()
{
    static const bool done = [] {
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
    rendererName = backend;
    std::unique_ptr<sdl::IRenderer> renderer;
    Quietly([&] { renderer.reset(sdl::RenderFactory::CreateRenderer(sdl::Size{width, height}, "bench", false)); });
    return renderer;
}

void Quietly(const std::function<void()>& work)
{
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

}  // namespace padui_bench
