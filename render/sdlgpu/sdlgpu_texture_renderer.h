// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Draws into one texture through a target of its own; the window renderer is unaffected
/// and can go on drawing while this exists. Destroy it before its texture.

#include "sdlgpu_renderer.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// A renderer of the SDLGPU back end whose drawing lands in one texture's image.
class SDLGPUTextureRenderer : public sdl::SDLGPURenderer {
public:
    /// Opens a target on the texture's image, clipped to the whole image at first; a texture
    /// without an image gives a renderer that draws nowhere.
    explicit SDLGPUTextureRenderer(sdl::ITexture& texture);
    /// Frees only its own target: the window and the GPU layer stay.
    ~SDLGPUTextureRenderer() override = default;

private:
    GpuTargetHandle imageTarget;
};

}  // namespace padui_names
