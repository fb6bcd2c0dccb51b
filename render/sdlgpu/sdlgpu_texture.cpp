// SPDX-License-Identifier: Zlib
// SDLGPU back end texture.
// Implements: size from the image record, colour and alpha modulation, pixel updates.
// Leaves out: logging; the GPU layer reports its own errors.

#include "render/sdlgpu/sdlgpu_texture.h"

#include "platform/gpu/gpu.h"

namespace sdl {

SDLGPUTexture::SDLGPUTexture(GPU_Image* gpuImage) : image(gpuImage) {}

Rect SDLGPUTexture::GetRect()
{
    if (!image) {
        return Rect{};
    }
    return Rect{0.0f, 0.0f, static_cast<float>(image->w), static_cast<float>(image->h)};
}

void SDLGPUTexture::SetColor(const Color& color)
{
    GPU_SetRGBA(image.get(), RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color));
}

void SDLGPUTexture::CopyBytes(const void* bytes, std::int32_t bytesPerRow)
{
    GPU_UpdateImageBytes(image.get(), nullptr, static_cast<const unsigned char*>(bytes), bytesPerRow);
}

}  // namespace sdl
