// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A texture of the SDL2 back end: one SDL texture, owned, or none at all.

#include <memory>

#include "../../app/native_handles.h"
#include "../itexture.h"

struct SDL_Texture;

namespace sdl {

/// The SDL2 back end's texture: owns its SDL texture, so it must go before its renderer.
class SDLTexture : public ITexture {
public:
    /// Takes ownership of the native texture, which may be null (a texture without an image).
    explicit SDLTexture(SDL_Texture* native);
    /// As above, for a renderer that a program owns: once `rendererGone` reads true, the
    /// renderer has destroyed the native texture with itself, and this object lets it go
    /// without touching SDL.
    SDLTexture(SDL_Texture* native, std::shared_ptr<const bool> rendererGone);
    /// Destroys the native texture, unless its renderer is known to have done so.
    ~SDLTexture() override;
    SDLTexture(const SDLTexture&) = delete;
    SDLTexture& operator=(const SDLTexture&) = delete;

    Rect GetRect() override;
    void SetColor(const Color& color) override;
    void CopyBytes(const void* bytes, std::int32_t bytesPerRow) override;

    /// The SDL texture for drawing calls, still owned by this object; null when it holds no image.
    SDL_Texture* GetNative() const { return native.get(); }

private:
    NativeTextureHandle native;
    std::shared_ptr<const bool> rendererGone;  ///< null when the renderer outlives its textures
};

}  // namespace sdl
