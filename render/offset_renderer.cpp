// SPDX-License-Identifier: Zlib
#include "render/offset_renderer.h"

namespace sdl {

// Passes each call on to the inner renderer, adding the shift to positions and rectangles on the
// way in and leaving sizes, scales, angles and colours as they are. Creation calls go through
// untouched, so the textures belong to the inner renderer and can be drawn through either object.
// SetClipRect also translates on the way out, because its result is in the inner renderer's
// coordinates while callers here use unshifted ones.
ITexture* OffsetRenderer::CreateTextureFromSVG(const std::string& svg)
{
    return inner.CreateTextureFromSVG(svg);
}

ITexture* OffsetRenderer::CreateTextureFromSVG(const std::string& svg, int width, int height)
{
    return inner.CreateTextureFromSVG(svg, width, height);
}

ITexture* OffsetRenderer::RenderTextToTexture(TTF_Font* font, const std::string& text, const Color& color)
{
    return inner.RenderTextToTexture(font, text, color);
}

ITexture* OffsetRenderer::CreateTextureFromSVG(const std::string& svg, int width, int height, const Color& currentColor)
{
    return inner.CreateTextureFromSVG(svg, width, height, currentColor);
}

ITexture* OffsetRenderer::CreateTextureFromFile(const std::string& path)
{
    return inner.CreateTextureFromFile(path);
}

// Forwarded because the interface's default would return null even where the inner renderer can
// copy surfaces.
ITexture* OffsetRenderer::CopySurfaceToTexture(SDL_Surface& surface)
{
    return inner.CopySurfaceToTexture(surface);
}

ITexture* OffsetRenderer::CreateTexture(const Size& size, const char* format)
{
    return inner.CreateTexture(size, format);
}

ITexture* OffsetRenderer::CreateRenderTargetTexture(const Size& size)
{
    return inner.CreateRenderTargetTexture(size);
}

// The result comes from the inner renderer without the shift: drawing into a texture starts from
// that texture's own corner, wherever the texture is shown later.
IRenderer* OffsetRenderer::CreateTextureRenderer(ITexture& texture)
{
    return inner.CreateTextureRenderer(texture);
}

void OffsetRenderer::DrawTexture(ITexture& texture, const Point& position)
{
    inner.DrawTexture(texture, Moved(position));
}

void OffsetRenderer::RenderTextureRotated(ITexture& texture, const Point& position, float angle)
{
    inner.RenderTextureRotated(texture, Moved(position), angle);
}

void OffsetRenderer::RenderTextureScaled(ITexture& texture, const Point& position, float scaleX, float scaleY)
{
    inner.RenderTextureScaled(texture, Moved(position), scaleX, scaleY);
}

void OffsetRenderer::FillRect(const Rect& rect, const Color& color)
{
    inner.FillRect(Moved(rect), color);
}

void OffsetRenderer::DrawRect(const Rect& rect, const Color& color)
{
    inner.DrawRect(Moved(rect), color);
}

// Without this override the interface's fallback would go through FillRect and lose the inner
// renderer's blending.
void OffsetRenderer::FillRectBlended(const Rect& rect, const Color& color)
{
    inner.FillRectBlended(Moved(rect), color);
}

// An empty rectangle means no clipping at all, wherever it lies: it passes through as it is.
Rect OffsetRenderer::SetClipRect(const Rect& rect)
{
    const bool empty = rect.w <= 0.0f || rect.h <= 0.0f;
    // The inner renderer holds clips in shifted coordinates: with a shift of (10, 0), a clip at x
    // 5 is set at x 15.
    const Rect previous = inner.SetClipRect(empty ? rect : Moved(rect));
    // An empty result means nothing was clipped; it has no place to move back.
    if (previous.w <= 0.0f || previous.h <= 0.0f) {
        return previous;
    }
    // Undoes Moved, so x 15 is reported as 5 and passing that in again sets 15.
    return Rect{previous.x - shift.x, previous.y - shift.y, previous.w, previous.h};
}

// Wipes the inner renderer's whole target, not a shifted part of it.
void OffsetRenderer::Clear()
{
    inner.Clear();
}

void OffsetRenderer::Present()
{
    inner.Present();
}

FramePacing OffsetRenderer::GetFramePacing()
{
    return inner.GetFramePacing();
}

void OffsetRenderer::DrawTextureModulated(ITexture& texture, const Rect& destination, const Color& modulation)
{
    inner.DrawTextureModulated(texture, Moved(destination), modulation);
}

void OffsetRenderer::FillRoundedRect(const Rect& rect, float radius, const Color& color)
{
    inner.FillRoundedRect(Moved(rect), radius, color);
}

void OffsetRenderer::DrawRoundedRect(const Rect& rect, float radius, float thickness, const Color& color)
{
    inner.DrawRoundedRect(Moved(rect), radius, thickness, color);
}

void OffsetRenderer::FillGradient(const Rect& rect, const Color& from, const Color& to, GradientAxis axis)
{
    inner.FillGradient(Moved(rect), from, to, axis);
}

// Position and clip move by the same amount, so the picture keeps its place relative to the
// rounded card.
void OffsetRenderer::DrawTextureInRoundedRect(ITexture& texture, const Point& position, float scaleX, float scaleY,
                                              const Rect& clip, float radius)
{
    inner.DrawTextureInRoundedRect(texture, Moved(position), scaleX, scaleY, Moved(clip), radius);
}

}  // namespace sdl
