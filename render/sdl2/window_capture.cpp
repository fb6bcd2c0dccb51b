// SPDX-License-Identifier: Zlib
// Window read-back for both back ends.
// Implements: reading the window renderer's output into a surface.
// Leaves out: texture targets (the window's own output only).

#include "render/sdl2/window_capture.h"

#include <SDL.h>

#include "app/log.h"

namespace sdl {

// Finds the program's window by probing SDL window IDs from 1 upward, and copies what its renderer
// has drawn into a new surface. CaptureWindowPixels starts from ProgramWindow, takes the renderer
// SDL has attached to that window, and hands back an owning handle that is empty on each failure
// path.
SDL_Window* ProgramWindow()
{
    constexpr Uint32 kIdsLookedAt = 64;
    // A destroyed window leaves a gap in the IDs, so a miss moves on to the next one.
    for (Uint32 id = 1; id <= kIdsLookedAt; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            return window;
        }
    }
    return nullptr;
}

SurfaceHandle CaptureWindowPixels()
{
    SDL_Window* window = ProgramWindow();
    SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
    if (renderer == nullptr) {
        Log("CaptureWindowPixels: no window with a renderer\n");
        return SurfaceHandle();
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log("CaptureWindowPixels: SDL_CreateRGBSurfaceWithFormat failed, error=%s\n", SDL_GetError());
        return SurfaceHandle();
    }
    // Pixels are read from the current target, so a bound texture is set aside first. It is bound
    // again before the result is checked, so a failed read restores it too.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    const int result =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer, previous);
    if (result != 0) {
        Log("CaptureWindowPixels: SDL_RenderReadPixels failed, error=%s\n", SDL_GetError());
        return SurfaceHandle();
    }
    return surface;
}

}  // namespace sdl
