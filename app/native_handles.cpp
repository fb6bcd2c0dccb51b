// SPDX-License-Identifier: Zlib
#include "app/native_handles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace sdl {

// Maps each owning handle to the library call that releases it; unique_ptr runs these only for
// non-null pointers.
void SurfaceDeleter::operator()(SDL_Surface* surface) const noexcept
{
    SDL_FreeSurface(surface);
}

void TextureDeleter::operator()(SDL_Texture* texture) const noexcept
{
    SDL_DestroyTexture(texture);
}

// SDL also frees the textures a renderer still has, so texture handles must go before their
// renderer.
void RendererDeleter::operator()(SDL_Renderer* renderer) const noexcept
{
    SDL_DestroyRenderer(renderer);
}

void WindowDeleter::operator()(SDL_Window* window) const noexcept
{
    SDL_DestroyWindow(window);
}

// SDL counts opens of a joystick, so this undoes one open.
void JoystickDeleter::operator()(_SDL_Joystick* joystick) const noexcept
{
    SDL_JoystickClose(joystick);
}

void FontDeleter::operator()(_TTF_Font* font) const noexcept
{
    TTF_CloseFont(font);
}

void GameControllerDeleter::operator()(_SDL_GameController* controller) const noexcept
{
    SDL_GameControllerClose(controller);
}

// SDL_mixer halts channels still playing the chunk before freeing it.
void ChunkDeleter::operator()(Mix_Chunk* chunk) const noexcept
{
    Mix_FreeChunk(chunk);
}

// Only for malloc-family memory, not for new or SDL_malloc.
void MallocDeleter::operator()(void* memory) const noexcept
{
    std::free(memory);
}

}  // namespace sdl
