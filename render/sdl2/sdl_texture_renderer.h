// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Draws into a texture through the SDL renderer of the window renderer that made it.
/// The target is a property of that shared SDL renderer: while this object exists, drawing
/// through the window renderer lands in the texture too. Destroy texture renderers in the
/// reverse order of their creation; each restores the target that was current before it.

#include "sdl_renderer.h"

struct SDL_Texture;

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// A renderer of the SDL2 back end whose drawing lands in one render-target texture.
class SDLTextureRenderer : public sdl::SDLRenderer {
public:
    /// Makes texture the target of renderer; a texture without an image, or one SDL refuses, is
    /// logged and leaves this renderer drawing nowhere.
    SDLTextureRenderer(SDL_Renderer* renderer, sdl::ITexture& texture);
    /// Gives the shared renderer back the target it had before this one.
    ~SDLTextureRenderer() override;

private:
    SDL_Texture* previousTarget = nullptr;
};

}  // namespace padui_names
