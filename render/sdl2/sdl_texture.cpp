// SPDX-License-Identifier: Zlib
// SDL2 back end texture.
// Implements: size query, colour and alpha modulation, pixel upload into streaming textures.
// Leaves out: pixel upload into static or target textures (SDL cannot lock them; logged).

#include "render/sdl2/sdl_texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/log.h"

namespace sdl {

SDLTexture::SDLTexture(SDL_Texture* nativeTexture) : native(nativeTexture) {}

SDLTexture::SDLTexture(SDL_Texture* nativeTexture, std::shared_ptr<const bool> gone)
    : native(nativeTexture), rendererGone(std::move(gone))
{
}

SDLTexture::~SDLTexture()
{
    if (rendererGone && *rendererGone) {
        static_cast<void>(native.release());  // freed already, with its renderer
    }
}

Rect SDLTexture::GetRect()
{
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(native.get(), nullptr, nullptr, &width, &height) != 0) {
        Log("SDLTexture::GetRect: SDL_QueryTexture failed, error=%s\n", SDL_GetError());
        return Rect{};
    }
    return Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void SDLTexture::SetColor(const Color& color)
{
    SDL_SetTextureColorMod(native.get(), RedOf(color), GreenOf(color), BlueOf(color));
    SDL_SetTextureAlphaMod(native.get(), AlphaOf(color));
}

// The caller's rows and SDL's rows may differ in length: each row copies no more than the
// shorter of the two, so neither the source nor the texture is overrun.
void SDLTexture::CopyBytes(const void* bytes, std::int32_t bytesPerRow)
{
    const Rect rect = GetRect();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(native.get(), nullptr, &pixels, &pitch) != 0) {
        Log("SDLTexture::CopyBytes: SDL_LockTexture failed: %s\n", SDL_GetError());
        return;
    }
    const int rows = static_cast<int>(rect.h);
    if (bytes != nullptr && bytesPerRow > 0) {
        const auto* source = static_cast<const unsigned char*>(bytes);
        auto* destination = static_cast<unsigned char*>(pixels);
        if (bytesPerRow == pitch) {
            std::memcpy(destination, source, static_cast<size_t>(pitch) * static_cast<size_t>(rows));
        } else {
            const auto rowBytes = static_cast<size_t>(std::min(bytesPerRow, pitch));
            for (int row = 0; row < rows; ++row) {
                std::memcpy(destination + static_cast<size_t>(row) * static_cast<size_t>(pitch),
                            source + static_cast<size_t>(row) * static_cast<size_t>(bytesPerRow), rowBytes);
            }
        }
    }
    SDL_UnlockTexture(native.get());
}

}  // namespace sdl
