// SPDX-License-Identifier: Zlib
#pragma once
// Draws into a texture through the SDL renderer of the window renderer that made it.
// The target is a property of that shared SDL renderer: while this object exists, drawing
// through the window renderer lands in the texture too. Destroy texture renderers in the
// reverse order of their creation; each restores the target that was current before it.

#include "sdl_renderer.h"

struct SDL_Texture;

class SDLTextureRenderer : public sdl::SDLRenderer {
public:
    SDLTextureRenderer(SDL_Renderer* renderer, sdl::ITexture& texture);
    ~SDLTextureRenderer() override;

private:
    SDL_Texture* previousTarget = nullptr;
};
