// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The renderer back end named "SDLGPU" (the default): draws through the GPU layer, which
/// opens the window and owns the graphics context.

#include <memory>
#include <string>

#include "../../platform/gpu/gpu_handles.h"
#include "../irenderer.h"
#include "../shape_painter.h"

struct SDL_Surface;

namespace sdl {

/// Draws through the GPU layer into the window it opens, or into one image for a texture renderer.
class SDLGPURenderer : public IRenderer {
public:
    /// Opens the window; ends the process with -1 when the GPU layer cannot start.
    SDLGPURenderer(const Size& size, const std::string& title, bool fullscreen);
    /// A window renderer shuts the GPU layer down (closing the window).
    ~SDLGPURenderer() override;
    SDLGPURenderer(const SDLGPURenderer&) = delete;
    SDLGPURenderer& operator=(const SDLGPURenderer&) = delete;

    ITexture* CreateTextureFromSVG(const std::string& svg) override;
    ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height) override;
    ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height, const Color& currentColor) override;
    ITexture* RenderTextToTexture(TTF_Font* font, const std::string& text, const Color& color) override;
    ITexture* CreateTextureFromFile(const std::string& path) override;
    ITexture* CopySurfaceToTexture(SDL_Surface& surface) override;
    ITexture* CreateTexture(const Size& size, const char* format) override;
    ITexture* CreateRenderTargetTexture(const Size& size) override;
    IRenderer* CreateTextureRenderer(ITexture& texture) override;

    void DrawTexture(ITexture& texture, const Point& position) override;
    void RenderTextureRotated(ITexture& texture, const Point& position, float angle) override;
    void RenderTextureScaled(ITexture& texture, const Point& position, float scaleX, float scaleY) override;
    void FillRect(const Rect& rect, const Color& color) override;
    void FillRectBlended(const Rect& rect, const Color& color) override;
    void DrawRect(const Rect& rect, const Color& color) override;
    Rect SetClipRect(const Rect& rect) override;
    void Clear() override;
    void Present() override;
    /// The refresh rate of the window's display, and whether the layer presents with vsync.
    FramePacing GetFramePacing() override;
    void DrawTextureModulated(ITexture& texture, const Rect& destination, const Color& modulation) override;
    void FillRoundedRect(const Rect& rect, float radius, const Color& color) override;
    void DrawRoundedRect(const Rect& rect, float radius, float thickness, const Color& color) override;
    void FillGradient(const Rect& rect, const Color& from, const Color& to, GradientAxis axis) override;
    /// The straight parts copied under clip rectangles, the corners as textured triangles
    /// (see rounded_clip.h).
    void DrawTextureInRoundedRect(ITexture& texture, const Point& position, float scaleX, float scaleY,
                                  const Rect& clip, float radius) override;

protected:
    /// For texture renderers: draws into the given target (which may be null).
    explicit SDLGPURenderer(GPU_Target* imageTarget);

    /// Turns a surface (which may be null) into a texture object and frees the surface.
    static ITexture* CreateTextureFromSurface(SDL_Surface* surface);

    /// What this renderer draws to: the window's target, or, in a texture renderer, the
    /// target of one image (which the texture renderer owns).
    GPU_Target* target = nullptr;

private:
    // A window renderer owns the layer itself: the window goes when the layer shuts down.
    GpuWindowHandle windowTarget;
    // Declared last so that its textures go before the renderer that made them.
    std::unique_ptr<ShapePainter> shapes = std::make_unique<ShapePainter>(*this);
};

/// The creator registered under "SDLGPU".
IRenderer* CreateSDLGPURenderer(const Size& size, const std::string& title, bool fullscreen);

}  // namespace sdl
