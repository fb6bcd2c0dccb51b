// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// One owner type per native SDL handle the toolkit keeps: each handle is released in exactly
/// one place, the deleter here, and only when its holder goes. The native types are only
/// declared, so holding a handle pulls no SDL header in.

#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Window;
struct _SDL_Joystick;
struct _TTF_Font;
struct Mix_Chunk;
struct _SDL_GameController;

namespace sdl {

/// Releases with SDL_FreeSurface.
struct SurfaceDeleter {
    /// Releases the handle.
    void operator()(SDL_Surface* surface) const noexcept;
};
/// Releases with SDL_DestroyTexture.
struct TextureDeleter {
    /// Releases the handle.
    void operator()(SDL_Texture* texture) const noexcept;
};
/// Releases with SDL_DestroyRenderer.
struct RendererDeleter {
    /// Releases the handle.
    void operator()(SDL_Renderer* renderer) const noexcept;
};
/// Releases with SDL_DestroyWindow.
struct WindowDeleter {
    /// Releases the handle.
    void operator()(SDL_Window* window) const noexcept;
};
/// Releases with SDL_JoystickClose.
struct JoystickDeleter {
    /// Releases the handle.
    void operator()(_SDL_Joystick* joystick) const noexcept;
};
/// Releases with TTF_CloseFont.
struct FontDeleter {
    /// Releases the handle.
    void operator()(_TTF_Font* font) const noexcept;
};
/// Releases with SDL_GameControllerClose.
struct GameControllerDeleter {
    /// Releases the handle.
    void operator()(_SDL_GameController* controller) const noexcept;
};
/// Releases with Mix_FreeChunk.
struct ChunkDeleter {
    /// Releases the handle.
    void operator()(Mix_Chunk* chunk) const noexcept;
};

/// An owned SDL surface.
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
/// An owned SDL texture.
using NativeTextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;
/// An owned SDL renderer.
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;
/// An owned SDL window.
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
/// An opened joystick, closed when it goes.
using JoystickHandle = std::unique_ptr<_SDL_Joystick, JoystickDeleter>;
/// An opened TrueType font, closed when it goes.
using FontHandle = std::unique_ptr<_TTF_Font, FontDeleter>;
/// A loaded sound.
using ChunkHandle = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
/// An opened game controller, closed when it goes.
using GameControllerHandle = std::unique_ptr<_SDL_GameController, GameControllerDeleter>;

/// Memory from malloc (nanosvg's text copy, pixel buffers handed to SDL surfaces).
struct MallocDeleter {
    /// Frees with free().
    void operator()(void* memory) const noexcept;
};
template <typename T>
/// Memory from malloc, freed when it goes.
using MallocHandle = std::unique_ptr<T, MallocDeleter>;

}  // namespace sdl
