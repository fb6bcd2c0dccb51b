// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The renderer back end named "SDL2": SDL2's own 2D renderer drawing into a window it opens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../app/native_handles.h"
#include "../irenderer.h"
#include "../rounded_clip.h"
#include "../shape_painter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;
struct SDL_Window;

namespace sdl {

/// Draws through SDL2's 2D renderer into its own window, or into a texture for a texture renderer.
class SDLRenderer : public IRenderer {
public:
    /// Opens the window and its renderer; ends the process with -1 when either cannot be made.
    SDLRenderer(const Size& size, const std::string& title, bool fullscreen);
    ~SDLRenderer() override;
    SDLRenderer(const SDLRenderer&) = delete;
    SDLRenderer& operator=(const SDLRenderer&) = delete;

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
    /// The refresh rate of the window's display, and whether SDL's renderer presents with vsync.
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
    /// For texture renderers: draws through a renderer that someone else owns; no window.
    explicit SDLRenderer(SDL_Renderer* borrowed);

    /// Turns a surface (which may be null) into a texture object and frees the surface.
    ITexture* CreateTextureFromSurface(SDL_Surface* surface);
    /// Every texture this renderer, and each texture renderer made from it, makes becomes a
    /// texture object here (`made` may be null): the one place where a renderer that a program
    /// owns gets its textures guarded and linearly filtered.
    ITexture* WrapTexture(SDL_Texture* made);

    /// What this renderer draws through: its own renderer, or one borrowed by a texture renderer.
    SDL_Renderer* native = nullptr;
    /// Set only over a program's renderer: reads true once that renderer is found destroyed, and
    /// its textures then let their native textures go without touching SDL. Those textures are
    /// set to linear filtering one by one, since the scale-quality hint is the program's.
    std::shared_ptr<const bool> rendererGone;

private:
    void LogRendererInfo();
    /// The curved parts of DrawTextureInRoundedRect, as textured triangles in `color`.
    void DrawCorners(SDL_Texture* native_texture, const std::vector<std::vector<ClipVertex>>& corners,
                     const SDL_Color& color);

    // Only a window renderer owns these; the renderer goes before its window.
    WindowHandle window;
    RendererHandle ownedRenderer;
    // Declared last so that its textures go before the renderer that made them.
    std::unique_ptr<ShapePainter> shapes = std::make_unique<ShapePainter>(*this);
};

/// The flag words of the renderer report, e.g. "software, render to texture".
std::string RendererFlagsText(std::uint32_t flags);

/// How an SDL renderer's frames reach the display: the refresh rate of its window's display
/// (0 when SDL does not know it) and whether it presents with vsync.
FramePacing FramePacingOf(SDL_Renderer* renderer);

/// The creator registered under "SDL2".
IRenderer* CreateSDLRenderer(const Size& size, const std::string& title, bool fullscreen);

}  // namespace sdl
