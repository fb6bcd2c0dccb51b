// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Anti-aliased rounded rectangles and gradients for any renderer that can copy a surface to a
/// texture and draw a texture modulated. The curves come from small coverage textures (one per
/// corner, radius and ring width) computed once on the CPU and kept; straight parts are blended
/// rectangles; a gradient is one strip of pixels stretched across. The back ends draw through
/// the same textures and rectangles, so their pictures agree pixel for pixel.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "irenderer.h"

namespace sdl {

/// Draws the TV look's shapes through a renderer; owns the textures it made there.
class ShapePainter {
public:
    /// Draws through `renderer`, which must outlive the painter (the painter's textures are
    /// the renderer's and go first).
    explicit ShapePainter(IRenderer& renderer) : target(renderer) {}

    /// See IRenderer::FillRoundedRect.
    void FillRoundedRect(const Rect& rect, float radius, const Color& color);
    /// See IRenderer::DrawRoundedRect.
    void DrawRoundedRect(const Rect& rect, float radius, float thickness, const Color& color);
    /// See IRenderer::FillGradient.
    void FillGradient(const Rect& rect, const Color& from, const Color& to, GradientAxis axis);

    /// Textures kept beyond this many are all dropped before the next one is made: an animated
    /// size makes new gradients every frame, a fixed screen reuses a handful.
    static constexpr std::size_t kMaxTextures = 64;

private:
    // radius, ring width (0 fills), corner (0 top left, clockwise) / from, to, length, axis
    using Key = std::tuple<int, std::uint32_t, std::uint32_t, int, int>;

    ITexture* Corner(int radius, int ring, int corner);
    ITexture* Strip(Color from, Color to, int length, GradientAxis axis);
    ITexture* Kept(const Key& key, const std::function<ITexture*()>& make);
    void DrawCorners(const Rect& box, int radius, int ring, const Color& color);

    IRenderer& target;
    std::map<Key, std::unique_ptr<ITexture>> textures;
};

}  // namespace sdl
