// SPDX-License-Identifier: Zlib
// A tiny SDL2 game that owns its loop, window and renderer (60 frames a second; a paddle on
// the arrows, the d-pad and the left stick; a ball), with a pause menu from padui drawn over
// the frozen game. Escape or Start pauses; Escape, B or Start resumes.
//
// Every line that has to do with padui ends in "// padui": the integration is those lines,
// everything else is the game (the menu's screens are in pause_screens.cpp).

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "app/overlay.h"                        // padui
#include "examples/pause-menu/pause_screens.h"  // padui
#include "feedback/default_sounds.h"            // padui
#include "resources/file_search.h"              // padui
#include "resources/installed_data.h"           // padui

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 450;
constexpr float kPaddleWidth = 120;
constexpr float kPaddleY = kHeight - 40;
constexpr float kSpeeds[] = {0.5f, 1.0f, 1.6f};  // Slow, Normal, Fast

struct Game {
    float paddle = kWidth / 2.0f;
    float ballX = 100, ballY = 100, ballDX = 4, ballDY = 3;

    // -1 .. 1 from the arrows, the d-pad and the left stick.
    static float Steering(SDL_GameController* pad)
    {
        const Uint8* keys = SDL_GetKeyboardState(nullptr);
        auto steer = static_cast<float>(keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT]);
        if (pad != nullptr) {
            steer += static_cast<float>(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                                        SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
            const Sint16 stick = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
            steer += std::abs(stick) > 8000 ? static_cast<float>(stick) / 32767.0f : 0.0f;
        }
        return std::clamp(steer, -1.0f, 1.0f);
    }

    void Update(SDL_GameController* pad, const pausemenu::GameOptions& options)
    {
        paddle = std::clamp(paddle + Steering(pad) * 8 * kSpeeds[options.paddleSpeed], kPaddleWidth / 2,
                            kWidth - kPaddleWidth / 2);
        const float speed = kSpeeds[options.ballSpeed];
        ballX += ballDX * speed;
        ballY += ballDY * speed;
        if (ballX < 0 || ballX > kWidth - 12) {
            ballDX = -ballDX;
        }
        const bool onPaddle = ballY > kPaddleY - 12 && std::abs(ballX + 6 - paddle) < kPaddleWidth / 2;
        if (ballY < 0 || ballY > kHeight - 12 || (onPaddle && ballDY > 0)) {
            ballDY = -ballDY;
        }
    }

    void Draw(SDL_Renderer* renderer) const
    {
        SDL_SetRenderDrawColor(renderer, 16, 24, 64, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 240, 240, 240, 255);
        const SDL_FRect bar{paddle - kPaddleWidth / 2, kPaddleY, kPaddleWidth, 14};
        SDL_RenderFillRectF(renderer, &bar);
        SDL_SetRenderDrawColor(renderer, 255, 200, 50, 255);
        const SDL_FRect ball{ballX, ballY, 12, 12};
        SDL_RenderFillRectF(renderer, &ball);
    }
};

bool PausePressed(const SDL_Event& event)
{
    return (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) ||
           (event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button == SDL_CONTROLLER_BUTTON_START);
}

// The game's loop until the window is closed or the menu quits; the menu lives as long as
// the loop, so it goes before main destroys the renderer.
void Play(SDL_Window* window, SDL_Renderer* renderer)
{
    SDL_GameController* pad = nullptr;
    Game game;
    pausemenu::GameOptions options;
    sdl::Overlay menu(window, renderer);                     // padui
    auto& stack = menu.Root().Add<sdl::ScreenStack>();       // padui
    menu.closeButtons = {SDL_CONTROLLER_BUTTON_START};       // padui
    const auto resume = [&menu] { menu.SetActive(false); };  // padui
    for (bool running = true; running;) {
        const Uint64 frameStart = SDL_GetTicks64();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (menu.HandleEvent(event)) {  // padui
                continue;                   // padui
            }                               // padui
            if (PausePressed(event)) {
                pausemenu::ShowPauseMenu(stack, options, resume);  // padui
                menu.SetActive(true);                              // padui
            }
            if (event.type == SDL_CONTROLLERDEVICEADDED && pad == nullptr) {
                pad = SDL_GameControllerOpen(event.cdevice.which);
            }
            running = running && event.type != SDL_QUIT;
        }
        if (!menu.Active()) {  // padui
            game.Update(pad, options);
        }
        game.Draw(renderer);
        menu.Draw();  // padui
        SDL_RenderPresent(renderer);
        const Uint64 spent = SDL_GetTicks64() - frameStart;
        SDL_Delay(spent < 16 ? static_cast<Uint32>(16 - spent) : 0);  // 60 frames a second without v-sync
    }
    if (pad != nullptr) {
        SDL_GameControllerClose(pad);
    }
}

}  // namespace

int main(int /*argc*/, char* /*argv*/[])
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_Log("SDL_Init failed: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("pause menu", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer == nullptr) {
        SDL_Log("no window or renderer: %s", SDL_GetError());
        return 1;
    }
    FontSearchPaths.push_back(sdl::ExecutableDirectory() + "fonts");  // padui
    sdl::UseDefaultSounds();                                          // padui
    Play(window, renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
