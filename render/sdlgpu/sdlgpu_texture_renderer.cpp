// SDLGPU back end texture renderer.
// Implements: every IRenderer operation on a target that draws into one image.
// Leaves out: shutting the GPU layer down (only the window renderer does that).

#include "render/sdlgpu/sdlgpu_texture_renderer.h"

#include "platform/gpu/gpu.h"
#include "render/sdlgpu/sdlgpu_texture.h"

SDLGPUTextureRenderer::SDLGPUTextureRenderer(sdl::ITexture& texture)
    : sdl::SDLGPURenderer(GPU_LoadTarget(static_cast<sdl::SDLGPUTexture&>(texture).GetImage()))
{
}

SDLGPUTextureRenderer::~SDLGPUTextureRenderer()
{
    if (target != nullptr) {
        GPU_FreeTarget(target);
        target = nullptr;
    }
}
