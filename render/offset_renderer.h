// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A renderer that draws through another one, everything moved by an offset: how a part of the
/// tree is drawn away from where it is laid out (a list still gliding to its new scroll, a
/// screen sliding in) while its widgets keep their places for focus and input.

#include <string>

#include "irenderer.h"

namespace sdl {

/// Draws through another renderer with every position and clip rectangle moved by an offset.
class OffsetRenderer final : public IRenderer {
public:
    /// Draws through `target`, which must outlive this renderer, moved by `offset`.
    OffsetRenderer(IRenderer& target, const Point& offset) : inner(target), shift(offset) {}

    ITexture* CreateTextureFromSVG(const std::string& svg) override;
    ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height) override;
    ITexture* RenderTextToTexture(TTF_Font* font, const std::string& text, const Color& color) override;
    ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height, const Color& currentColor) override;
    ITexture* CreateTextureFromFile(const std::string& path) override;
    ITexture* CopySurfaceToTexture(SDL_Surface& surface) override;
    ITexture* CreateTexture(const Size& size, const char* format) override;
    ITexture* CreateRenderTargetTexture(const Size& size) override;
    IRenderer* CreateTextureRenderer(ITexture& texture) override;
    void DrawTexture(ITexture& texture, const Point& position) override;
    void RenderTextureRotated(ITexture& texture, const Point& position, float angle) override;
    void RenderTextureScaled(ITexture& texture, const Point& position, float scaleX, float scaleY) override;
    void FillRect(const Rect& rect, const Color& color) override;
    void DrawRect(const Rect& rect, const Color& color) override;
    void FillRectBlended(const Rect& rect, const Color& color) override;
    /// Moves the rectangle; the one returned is moved back, so passing it in again restores it.
    Rect SetClipRect(const Rect& rect) override;
    void Clear() override;
    void Present() override;
    FramePacing GetFramePacing() override;
    void DrawTextureModulated(ITexture& texture, const Rect& destination, const Color& modulation) override;
    void FillRoundedRect(const Rect& rect, float radius, const Color& color) override;
    void DrawRoundedRect(const Rect& rect, float radius, float thickness, const Color& color) override;
    void FillGradient(const Rect& rect, const Color& from, const Color& to, GradientAxis axis) override;
    void DrawTextureInRoundedRect(ITexture& texture, const Point& position, float scaleX, float scaleY,
                                  const Rect& clip, float radius) override;

private:
    Point Moved(const Point& p) const { return Point{p.x + shift.x, p.y + shift.y}; }
    Rect Moved(const Rect& r) const { return Rect{r.x + shift.x, r.y + shift.y, r.w, r.h}; }

    IRenderer& inner;
    Point shift;
};

}  // namespace sdl
