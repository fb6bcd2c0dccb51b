// SPDX-License-Identifier: Zlib
#pragma once
// A texture of the SDL2 back end: one SDL texture, owned, or none at all.

#include "../../app/native_handles.h"
#include "../itexture.h"

struct SDL_Texture;

namespace sdl {

class SDLTexture : public ITexture {
public:
    // Takes ownership of the native texture, which may be null (a texture without an image).
    explicit SDLTexture(SDL_Texture* native);
    ~SDLTexture() override = default;
    SDLTexture(const SDLTexture&) = delete;
    SDLTexture& operator=(const SDLTexture&) = delete;

    Rect GetRect() override;
    void SetColor(const Color& color) override;
    void CopyBytes(const void* bytes, std::int32_t bytesPerRow) override;

    SDL_Texture* GetNative() const { return native.get(); }

private:
    NativeTextureHandle native;
};

}  // namespace sdl
