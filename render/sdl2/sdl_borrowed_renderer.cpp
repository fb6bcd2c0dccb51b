// SPDX-License-Identifier: Zlib
// SDL2 back end on a program's renderer.
// Implements: every IRenderer operation through the borrowed SDL renderer, the program's
// render state kept across our drawing, noticing the renderer destroyed before our textures.
// Leaves out: Clear and Present (the program's), and the window (the program's).

#include "render/sdl2/sdl_borrowed_renderer.h"

#include <SDL.h>

#include "app/log.h"

namespace sdl {

SDLBorrowedRenderer::SDLBorrowedRenderer(SDL_Window* programWindow, SDL_Renderer* renderer)
    : SDLRenderer(renderer),
      windowId(programWindow != nullptr ? SDL_GetWindowID(programWindow) : 0),
      watched(programWindow != nullptr && renderer != nullptr && SDL_GetRenderer(programWindow) == renderer)
{
    rendererGone = gone;
    if (renderer == nullptr) {
        Log("SDLBorrowedRenderer: no renderer given - nothing is drawn\n");
    } else if (!watched) {
        Log("Warning: SDLBorrowedRenderer: the renderer is not the window's own - if the program destroys it "
            "before the toolkit's textures are gone, that cannot be noticed\n");
    }
}

SDLBorrowedRenderer::~SDLBorrowedRenderer()
{
    if (native != nullptr) {
        RendererAlive();  // the last textures may outlive this object: they must know
    }
}

bool SDLBorrowedRenderer::RendererAlive()
{
    if (native == nullptr) {
        return false;
    }
    if (!watched) {
        return true;
    }
    SDL_Window* shown = SDL_GetWindowFromID(windowId);
    if (shown != nullptr && SDL_GetRenderer(shown) == native) {
        return true;
    }
    Log("Error: SDLBorrowedRenderer: the program's renderer was destroyed before the toolkit let go of its "
        "textures (let the toolkit go first) - they are dropped without being destroyed, and nothing more is "
        "drawn\n");
    *gone = true;
    native = nullptr;
    return false;
}

void SDLBorrowedRenderer::BeginFrame()
{
    SDL_GetRenderDrawColor(native, &kept.r, &kept.g, &kept.b, &kept.a);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(native, &mode);
    kept.blendMode = static_cast<int>(mode);
    kept.clipped = SDL_RenderIsClipEnabled(native) == SDL_TRUE;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(native, &clip);
    kept.clipX = clip.x;
    kept.clipY = clip.y;
    kept.clipW = clip.w;
    kept.clipH = clip.h;
    SDL_RenderSetClipRect(native, nullptr);
    // Our fills are opaque unless asked to blend; the program's blend mode must not change that.
    SDL_SetRenderDrawBlendMode(native, SDL_BLENDMODE_NONE);
}

void SDLBorrowedRenderer::EndFrame()
{
    SDL_SetRenderDrawColor(native, kept.r, kept.g, kept.b, kept.a);
    SDL_SetRenderDrawBlendMode(native, static_cast<SDL_BlendMode>(kept.blendMode));
    const SDL_Rect clip{kept.clipX, kept.clipY, kept.clipW, kept.clipH};
    SDL_RenderSetClipRect(native, kept.clipped ? &clip : nullptr);
}

Size SDLBorrowedRenderer::DrawingSize()
{
    int w = 0;
    int h = 0;
    SDL_RenderGetLogicalSize(native, &w, &h);
    if (w == 0 || h == 0) {
        SDL_GetRendererOutputSize(native, &w, &h);
    }
    return Size{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace sdl
