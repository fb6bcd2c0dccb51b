// SPDX-License-Identifier: Zlib
#pragma once
// Draws into one texture through a target of its own; the window renderer is unaffected
// and can go on drawing while this exists. Destroy it before its texture.

#include "sdlgpu_renderer.h"

class SDLGPUTextureRenderer : public sdl::SDLGPURenderer {
public:
    explicit SDLGPUTextureRenderer(sdl::ITexture& texture);
    // Frees only its own target: the window and the GPU layer stay.
    ~SDLGPUTextureRenderer() override = default;

private:
    GpuTargetHandle imageTarget;
};
