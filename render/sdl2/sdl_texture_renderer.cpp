// SPDX-License-Identifier: Zlib
// SDL2 back end texture renderer: redirects the shared SDL renderer into one texture.
// Implements: every IRenderer operation through the borrowed SDL renderer.
// Leaves out: a window of its own; the borrowed renderer is never destroyed here.

#include "render/sdl2/sdl_texture_renderer.h"

#include <SDL.h>

#include "app/log.h"
#include "render/sdl2/sdl_texture.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

SDLTextureRenderer::SDLTextureRenderer(SDL_Renderer* renderer, sdl::ITexture& texture)
    : sdl::SDLRenderer(nullptr), previousTarget(SDL_GetRenderTarget(renderer))
{
    SDL_Texture* target = static_cast<sdl::SDLTexture&>(texture).GetNative();
    // A null target would mean "the window" to SDL: a texture without an image must fail
    // here instead of silently drawing onto the screen.
    if (target == nullptr) {
        SDL_SetError("the texture holds no image");
    }
    if (target == nullptr || SDL_SetRenderTarget(renderer, target) != 0) {
        Log("SDLTextureRenderer::SDLTextureRenderer SDL_SetRenderTarget failed: %s\n", SDL_GetError());
        return;
    }
    native = renderer;
}

SDLTextureRenderer::~SDLTextureRenderer()
{
    SDL_SetRenderTarget(native, previousTarget);
}

}  // namespace padui_names
