// SPDX-License-Identifier: Zlib
#pragma once
// Everything the toolkit draws goes through this interface; two back ends implement it.
// Texture-making operations return new objects that the caller owns. A texture may only be
// passed to the renderer that made it (or a texture renderer made by that renderer), and
// every texture is destroyed before its renderer.

#include <string>

#include "itexture.h"
#include "render_types.h"

typedef struct _TTF_Font TTF_Font;

namespace sdl {

class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual ITexture* CreateTextureFromSVG(const std::string& svg) = 0;
    // The document drawn at width x height pixels, its viewBox fitted whole and centred (as its
    // preserveAspectRatio asks), rather than scaling a picture drawn at its declared size. An
    // implementation without it draws at the declared size.
    virtual ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height)
    {
        static_cast<void>(width);
        static_cast<void>(height);
        return CreateTextureFromSVG(svg);
    }
    virtual ITexture* RenderTextToTexture(TTF_Font* font, const std::string& text, const Color& color) = 0;
    virtual ITexture* CreateTextureFromFile(const std::string& path) = 0;
    virtual ITexture* CreateTexture(const Size& size, const char* format) = 0;
    virtual ITexture* CreateRenderTargetTexture(const Size& size) = 0;
    virtual IRenderer* CreateTextureRenderer(ITexture& texture) = 0;

    virtual void DrawTexture(ITexture& texture, const Point& position) = 0;
    virtual void RenderTextureRotated(ITexture& texture, const Point& position, float angle) = 0;
    virtual void RenderTextureScaled(ITexture& texture, const Point& position, float scaleX, float scaleY) = 0;
    virtual void FillRect(const Rect& rect, const Color& color) = 0;
    virtual void DrawRect(const Rect& rect, const Color& color) = 0;
    // Returns the clip rectangle that was in force; passing it back restores it.
    virtual Rect SetClipRect(const Rect& rect) = 0;
    virtual void Clear() = 0;
    virtual void Present() = 0;
};

}  // namespace sdl
