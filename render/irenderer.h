// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Everything the toolkit draws goes through this interface; two back ends implement it.
/// Texture-making operations return new objects that the caller owns. A texture may only be
/// passed to the renderer that made it (or a texture renderer made by that renderer), and
/// every texture is destroyed before its renderer.

#include <string>

#include "itexture.h"
#include "render_types.h"

/// SDL_ttf's font, declared so that users of this interface need not include SDL_ttf.
typedef struct _TTF_Font TTF_Font;
/// SDL's surface, declared so that users of this interface need not include SDL.
struct SDL_Surface;

namespace sdl {

/// The drawing back end seen by widgets and the application; the caller owns what it creates.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// The SVG document drawn at the size it declares; a texture without an image when refused.
    virtual ITexture* CreateTextureFromSVG(const std::string& svg) = 0;
    /// The document drawn at width x height pixels, its viewBox fitted whole and centred (as its
    /// preserveAspectRatio asks), rather than scaling a picture drawn at its declared size. An
    /// implementation without it draws at the declared size.
    virtual ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height)
    {
        static_cast<void>(width);
        static_cast<void>(height);
        return CreateTextureFromSVG(svg);
    }
    /// The same, with currentColor standing for `currentColor` (its alpha bits not read) wherever
    /// the document sets no colour of its own: a symbolic icon in the program's foreground
    /// colour. Width and height 0 draw at the declared size. An implementation without it
    /// ignores the colour.
    virtual ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height, const Color& currentColor)
    {
        static_cast<void>(currentColor);
        return CreateTextureFromSVG(svg, width, height);
    }
    /// One line of text in the font and colour, on a transparent background.
    virtual ITexture* RenderTextToTexture(TTF_Font* font, const std::string& text, const Color& color) = 0;
    /// The image file at path, in any format the back end can load.
    virtual ITexture* CreateTextureFromFile(const std::string& path) = 0;
    /// A texture with a copy of the surface's pixels; the caller keeps the surface. An
    /// implementation without it makes none (null), and pictures decoded elsewhere stay unshown.
    virtual ITexture* CopySurfaceToTexture(SDL_Surface& surface)
    {
        static_cast<void>(surface);
        return nullptr;
    }
    /// A blank texture in the named pixel format, to be filled through ITexture::CopyBytes.
    virtual ITexture* CreateTexture(const Size& size, const char* format) = 0;
    /// A texture that a texture renderer can draw into.
    virtual ITexture* CreateRenderTargetTexture(const Size& size) = 0;
    /// A renderer whose drawing lands in texture (made by CreateRenderTargetTexture).
    virtual IRenderer* CreateTextureRenderer(ITexture& texture) = 0;

    /// Copies the whole texture at its own size with its top-left corner at position.
    virtual void DrawTexture(ITexture& texture, const Point& position) = 0;
    /// Draws the texture at its own size, turned by angle degrees clockwise about its centre.
    virtual void RenderTextureRotated(ITexture& texture, const Point& position, float angle) = 0;
    /// Draws the texture stretched by the two factors, its top-left corner at position.
    virtual void RenderTextureScaled(ITexture& texture, const Point& position, float scaleX, float scaleY) = 0;
    /// Fills the rectangle with the colour, opaque: its alpha bits are ignored.
    virtual void FillRect(const Rect& rect, const Color& color) = 0;
    /// Draws the outline of the rectangle in the colour, opaque like FillRect.
    virtual void DrawRect(const Rect& rect, const Color& color) = 0;
    /// Limits drawing to rect. Returns the clip rectangle that was in force; passing it back
    /// restores it.
    virtual Rect SetClipRect(const Rect& rect) = 0;
    /// Starts a frame: wipes the whole target to black.
    virtual void Clear() = 0;
    /// Ends a frame: shows what was drawn since Clear.
    virtual void Present() = 0;

    // Added after the operations above, which keep their places.

    /// Fills the rectangle with the colour blended over what lies below by its alpha bits (0xAARRGGBB):
    /// 0xFF is FillRect, 0 draws nothing. An implementation that cannot blend fills opaquely
    /// (what lies below is then hidden) unless the alpha is 0.
    virtual void FillRectBlended(const Rect& rect, const Color& color)
    {
        if (AlphaOf(color) != 0) {
            FillRect(rect, color);
        }
    }
    /// How frames reach the display: its refresh rate and whether Present waits for vsync. An
    /// implementation that cannot tell reports neither (animations then assume 60 Hz).
    virtual FramePacing GetFramePacing() { return FramePacing{}; }

    // Shapes of the TV look. Colours carry their alpha bits (0xAARRGGBB) as in FillRectBlended:
    // 0xFF covers, 0 draws nothing. Positions and sizes are whole pixels (truncated toward zero),
    // so both back ends place every edge on the same pixel.

    /// Copies the whole texture stretched into destination, its colour multiplied by the red,
    /// green and blue bits of modulation and its alpha by the alpha bits; the texture's own
    /// SetColor is left as it was. An implementation without it modulates through SetColor and
    /// draws with RenderTextureScaled.
    virtual void DrawTextureModulated(ITexture& texture, const Rect& destination, const Color& modulation)
    {
        const Rect own = texture.GetRect();
        if (own.w <= 0.0f || own.h <= 0.0f) {
            return;
        }
        texture.SetColor(modulation);
        RenderTextureScaled(texture, Point{destination.x, destination.y}, destination.w / own.w, destination.h / own.h);
        texture.SetColor(0xffffffff);
    }
    /// Fills the rectangle with corners of the radius (clamped to half the shorter side),
    /// anti-aliased along the curves. An implementation without it fills square corners.
    virtual void FillRoundedRect(const Rect& rect, float radius, const Color& color)
    {
        static_cast<void>(radius);
        FillRectBlended(rect, color);
    }
    /// Draws a ring `thickness` pixels wide inside the rectangle's edge, with rounded corners
    /// like FillRoundedRect (the radius is at least the thickness). An implementation without it
    /// draws `thickness` one-pixel square outlines.
    virtual void DrawRoundedRect(const Rect& rect, float radius, float thickness, const Color& color)
    {
        static_cast<void>(radius);
        Rect ring = rect;
        for (int i = 0; i < static_cast<int>(thickness) && ring.w > 0.0f && ring.h > 0.0f && AlphaOf(color) != 0; ++i) {
            DrawRect(ring, color);
            ring = Rect{ring.x + 1.0f, ring.y + 1.0f, ring.w - 2.0f, ring.h - 2.0f};
        }
    }
    /// Fills the rectangle with colours that run evenly from `from` (top or left edge) to `to`
    /// (bottom or right edge), alpha included. An implementation without it fills one band of
    /// FillRectBlended per row or column.
    virtual void FillGradient(const Rect& rect, const Color& from, const Color& to, GradientAxis axis)
    {
        const bool vertical = axis == GradientAxis::Vertical;
        const int length = static_cast<int>(vertical ? rect.h : rect.w);
        for (int i = 0; i < length; ++i) {
            const Color color = GradientColorAt(from, to, i, length);
            const float at = static_cast<float>(i);
            FillRectBlended(
                vertical ? Rect{rect.x, rect.y + at, rect.w, 1.0f} : Rect{rect.x + at, rect.y, 1.0f, rect.h}, color);
        }
    }
    /// RenderTextureScaled, leaving out what lies outside the rounded rectangle `clip` with
    /// corners of `radius` (snapped as FillRoundedRect snaps its shape), so that a picture keeps
    /// to the rounded card under it; inside it the pixels are RenderTextureScaled's. An
    /// implementation without it draws the whole texture with RenderTextureScaled, square
    /// corners included.
    virtual void DrawTextureInRoundedRect(ITexture& texture, const Point& position, float scaleX, float scaleY,
                                          const Rect& clip, float radius)
    {
        static_cast<void>(clip);
        static_cast<void>(radius);
        RenderTextureScaled(texture, position, scaleX, scaleY);
    }
};

}  // namespace sdl
