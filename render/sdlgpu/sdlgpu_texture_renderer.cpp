// SPDX-License-Identifier: Zlib
// SDLGPU back end texture renderer.
// Implements: every IRenderer operation on a target that draws into one image.
// Leaves out: shutting the GPU layer down (only the window renderer does that).

#include "render/sdlgpu/sdlgpu_texture_renderer.h"

#include "platform/gpu/gpu.h"
#include "render/sdlgpu/sdlgpu_texture.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

SDLGPUTextureRenderer::SDLGPUTextureRenderer(sdl::ITexture& texture)
    : sdl::SDLGPURenderer(GPU_LoadTarget(static_cast<sdl::SDLGPUTexture&>(texture).GetImage())), imageTarget(target)
{
    // As for the window: the first clip rectangle handed out is the whole target, so that
    // handing it back draws everywhere again.
    if (target != nullptr) {
        target->clip_rect = GPU_Rect{0.0f, 0.0f, static_cast<float>(target->w), static_cast<float>(target->h)};
    }
}

}  // namespace padui_names
