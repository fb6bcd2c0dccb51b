// SPDX-License-Identifier: Zlib
// Bare SDL + SDL_ttf: the same 800 x 600 window, the same text in the same font with a red
// outline, one frame presented; the start-up, memory and idle reference for the demo.
//   bench_bare_app [--wait] [--joystick]
//     --wait      after the frame, wait in SDL_WaitEvent until a quit (SIGTERM gives one)
//     --joystick  open one virtual joystick first (SDL then polls it while waiting)

#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
double NowMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}
}  // namespace

int main(int argc, char* argv[])
{
    bool wait = false;
    bool joystick = false;
    for (int i = 1; i < argc; ++i) {
        wait = wait || std::strcmp(argv[i], "--wait") == 0;
        joystick = joystick || std::strcmp(argv[i], "--joystick") == 0;
    }
    const double start = NowMilliseconds();
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (joystick ? SDL_INIT_JOYSTICK : 0));
    if (joystick) {
        SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1));
    }
    TTF_Init();
    SDL_Window* window =
        SDL_CreateWindow("test", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    TTF_Font* font = TTF_OpenFont(PADUI_FONT_DIR "/Arimo-Regular.ttf", 24);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, "Hello World", SDL_Color{255, 255, 255, 255});
    SDL_Texture* text = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect place{0, 0, surface->w, surface->h};
    SDL_FreeSurface(surface);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, text, nullptr, &place);
    const SDL_Rect outline{0, 0, 200, 100};
    SDL_SetRenderDrawColor(renderer, 255, 0, 0, 255);
    SDL_RenderDrawRect(renderer, &outline);
    SDL_RenderPresent(renderer);
    const double firstFrameAt = NowMilliseconds();
    std::printf("bench first frame presented\n");
    std::fflush(stdout);
    SDL_Event event;
    while (wait && SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, text, nullptr, &place);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyTexture(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    const double end = NowMilliseconds();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bench frames=1 first_frame_ms=%.2f exit_ms=%.2f first_frame_epoch_ms=%.3f maxrss_kb=%ld\n",
                firstFrameAt - start, end - start, firstFrameAt, usage.ru_maxrss);
    return 0;
}
