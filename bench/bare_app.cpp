// Bare SDL + SDL_ttf: the same 800 x 600 window, the same text in the same font with a red
// outline, one frame presented; the start-up and memory reference for the demo.

#include <SDL.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace {
double NowMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}
}  // namespace

int main()
{
    const double start = NowMilliseconds();
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
