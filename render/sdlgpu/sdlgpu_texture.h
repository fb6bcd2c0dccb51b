// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A texture of the SDLGPU back end: one GPU image, owned, or none at all.

#include "../../platform/gpu/gpu_handles.h"
#include "../itexture.h"

namespace sdl {

/// The SDLGPU back end's texture: owns its GPU image, so it must go before its renderer.
class SDLGPUTexture : public ITexture {
public:
    /// Takes ownership of the image, which may be null (a texture without an image).
    explicit SDLGPUTexture(GPU_Image* image);
    ~SDLGPUTexture() override = default;
    SDLGPUTexture(const SDLGPUTexture&) = delete;
    SDLGPUTexture& operator=(const SDLGPUTexture&) = delete;

    Rect GetRect() override;
    void SetColor(const Color& color) override;
    void CopyBytes(const void* bytes, std::int32_t bytesPerRow) override;

    /// The GPU image for drawing calls, still owned by this object; null when it holds no image.
    GPU_Image* GetImage() const { return image.get(); }

private:
    GpuImageHandle image;
};

}  // namespace sdl
