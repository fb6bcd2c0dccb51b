#pragma once
// One owner type per native SDL handle the toolkit keeps: each handle is released in exactly
// one place, the deleter here, and only when its holder goes. The native types are only
// declared, so holding a handle pulls no SDL header in.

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

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const noexcept;
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const noexcept;
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const noexcept;
};
struct WindowDeleter {
    void operator()(SDL_Window* window) const noexcept;
};
struct JoystickDeleter {
    void operator()(_SDL_Joystick* joystick) const noexcept;
};
struct FontDeleter {
    void operator()(_TTF_Font* font) const noexcept;
};
struct GameControllerDeleter {
    void operator()(_SDL_GameController* controller) const noexcept;
};
struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const noexcept;
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using NativeTextureHandle = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using JoystickHandle = std::unique_ptr<_SDL_Joystick, JoystickDeleter>;
using FontHandle = std::unique_ptr<_TTF_Font, FontDeleter>;
using ChunkHandle = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using GameControllerHandle = std::unique_ptr<_SDL_GameController, GameControllerDeleter>;

/// Memory from malloc (nanosvg's text copy, pixel buffers handed to SDL surfaces).
struct MallocDeleter {
    void operator()(void* memory) const noexcept;
};
template <typename T>
using MallocHandle = std::unique_ptr<T, MallocDeleter>;

}  // namespace sdl
