// SPDX-License-Identifier: Zlib
// SDLGPU back end: draws through the GPU layer into the window it opens.
// Implements: every IRenderer operation (the corners of pictures clipped to rounded rectangles
// as textured triangles); textures from SVG text, UTF-8 text and image
// files; texture renderers with targets of their own; the window title; the frame pacing.
// Leaves out: logging of draw failures (the GPU layer reports them at its debug level).

#include "render/sdlgpu/sdlgpu_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/log.h"
#include "app/native_handles.h"
#include "platform/gpu/gpu.h"
#include "render/render_factory.h"
#include "render/rounded_clip.h"
#include "render/sdl2/sdl_renderer.h"
#include "render/sdlgpu/sdlgpu_texture.h"
#include "render/sdlgpu/sdlgpu_texture_renderer.h"
#include "render/surface_sources.h"

namespace sdl {

namespace {

Uint16 To16Bits(float value)
{
    return static_cast<Uint16>(static_cast<int>(value));
}

SDL_Color OpaqueColor(const Color& color)
{
    return SDL_Color{RedOf(color), GreenOf(color), BlueOf(color), 255};
}

GPU_Image* ImageOf(ITexture& texture)
{
    // Textures reach this back end only from this back end (see IRenderer).
    return static_cast<SDLGPUTexture&>(texture).GetImage();
}

}  // namespace

SDLGPURenderer::SDLGPURenderer(const Size& size, const std::string& title, bool fullscreen)
{
    GPU_SetDebugLevel(GPU_DEBUG_LEVEL_3);
    const Uint32 flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_SHOWN;
    target = GPU_Init(To16Bits(size.w), To16Bits(size.h), flags);
    windowTarget.reset(target);
    if (target == nullptr) {
        Log("GPU_Init failed\n");
        std::exit(-1);
    }
    target->clip_rect.w = static_cast<float>(target->w);
    target->clip_rect.h = static_cast<float>(target->h);
    GPU_SetDefaultAnchor(0.0f, 0.0f);
    // The GPU layer opens an untitled window; a user expects the application's title.
    SDL_SetWindowTitle(SDL_GetWindowFromID(target->context->windowID), title.c_str());
}

SDLGPURenderer::SDLGPURenderer(GPU_Target* imageTarget) : target(imageTarget) {}

SDLGPURenderer::~SDLGPURenderer() = default;

ITexture* SDLGPURenderer::CreateTextureFromSurface(SDL_Surface* surface)
{
    const SurfaceHandle owned(surface);
    GPU_Image* image = nullptr;
    if (owned) {
        image = GPU_CopyImageFromSurface(owned.get());
        if (image == nullptr) {
            Log("SDLGPURenderer::CreateTextureFromSurface GPU_CopyImageFromSurface failed\n");
        }
    }
    return new SDLGPUTexture(image);
}

ITexture* SDLGPURenderer::CreateTextureFromSVG(const std::string& svg)
{
    return CreateTextureFromSVG(svg, 0, 0);  // no size asked: the document's own
}

ITexture* SDLGPURenderer::CreateTextureFromSVG(const std::string& svg, int width, int height)
{
    return TextureFromSvg(svg, SvgOptions(width, height),
                          [](SDL_Surface* surface) { return CreateTextureFromSurface(surface); });
}

ITexture* SDLGPURenderer::CreateTextureFromSVG(const std::string& svg, int width, int height, const Color& currentColor)
{
    return TextureFromSvg(svg, SvgOptions(width, height, currentColor),
                          [](SDL_Surface* surface) { return CreateTextureFromSurface(surface); });
}

ITexture* SDLGPURenderer::RenderTextToTexture(TTF_Font* font, const std::string& text, const Color& color)
{
    return CreateTextureFromSurface(RenderTextSurface(font, text, color));
}

ITexture* SDLGPURenderer::CreateTextureFromFile(const std::string& path)
{
    return CreateTextureFromSurface(IMG_Load(path.c_str()));
}

ITexture* SDLGPURenderer::CopySurfaceToTexture(SDL_Surface& surface)
{
    GPU_Image* image = GPU_CopyImageFromSurface(&surface);
    if (image == nullptr) {
        Log("SDLGPURenderer::CopySurfaceToTexture: GPU_CopyImageFromSurface failed\n");
    }
    return new SDLGPUTexture(image);
}

ITexture* SDLGPURenderer::CreateTexture(const Size& size, const char* format)
{
    return new SDLGPUTexture(
        GPU_CreateImage(To16Bits(size.w), To16Bits(size.h), static_cast<GPU_FormatEnum>(GetGPUFormat(format))));
}

ITexture* SDLGPURenderer::CreateRenderTargetTexture(const Size& size)
{
    return new SDLGPUTexture(GPU_CreateImage(To16Bits(size.w), To16Bits(size.h), GPU_FORMAT_RGBA));
}

IRenderer* SDLGPURenderer::CreateTextureRenderer(ITexture& texture)
{
    return new SDLGPUTextureRenderer(texture);
}

void SDLGPURenderer::DrawTexture(ITexture& texture, const Point& position)
{
    RenderTextureRotated(texture, position, 0.0f);
}

// Rotates about the image's centre, then puts its previous anchor back.
void SDLGPURenderer::RenderTextureRotated(ITexture& texture, const Point& position, float angle)
{
    GPU_Image* image = ImageOf(texture);
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    GPU_GetAnchor(image, &anchorX, &anchorY);
    GPU_SetAnchor(image, 0.5f, 0.5f);
    const Rect rect = texture.GetRect();
    GPU_BlitRotate(image, nullptr, target, position.x + rect.w * 0.5f, position.y + rect.h * 0.5f, angle);
    GPU_SetAnchor(image, anchorX, anchorY);
}

void SDLGPURenderer::RenderTextureScaled(ITexture& texture, const Point& position, float scaleX, float scaleY)
{
    GPU_BlitScale(ImageOf(texture), nullptr, target, position.x, position.y, scaleX, scaleY);
}

void SDLGPURenderer::FillRect(const Rect& rect, const Color& color)
{
    GPU_RectangleFilled(target, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, OpaqueColor(color));
}

// The GPU layer blends a rectangle whose colour is not opaque.
void SDLGPURenderer::FillRectBlended(const Rect& rect, const Color& color)
{
    GPU_RectangleFilled(target, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h,
                        SDL_Color{RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color)});
}

void SDLGPURenderer::DrawRect(const Rect& rect, const Color& color)
{
    GPU_Rectangle(target, rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, OpaqueColor(color));
}

void SDLGPURenderer::DrawTextureModulated(ITexture& texture, const Rect& destination, const Color& modulation)
{
    GPU_Image* image = ImageOf(texture);
    if (image == nullptr || image->w == 0 || image->h == 0) {
        return;
    }
    const SDL_Color previous = image->color;
    GPU_SetRGBA(image, RedOf(modulation), GreenOf(modulation), BlueOf(modulation), AlphaOf(modulation));
    // Whole pixels, as the other back end draws them.
    const Rect area{std::trunc(destination.x), std::trunc(destination.y), std::trunc(destination.w),
                    std::trunc(destination.h)};
    GPU_BlitScale(image, nullptr, target, area.x, area.y, area.w / static_cast<float>(image->w),
                  area.h / static_cast<float>(image->h));
    GPU_SetRGBA(image, previous.r, previous.g, previous.b, previous.a);
}

void SDLGPURenderer::DrawTextureInRoundedRect(ITexture& texture, const Point& position, float scaleX, float scaleY,
                                              const Rect& clip, float radius)
{
    GPU_Image* image = ImageOf(texture);
    if (image == nullptr) {
        return;
    }
    // Where GPU_BlitScale puts the image (anchored at its top left) on SDL's software renderer,
    // and within a pixel elsewhere.
    const Rect destination = WholePixelDestination(
        position, Size{static_cast<float>(image->w), static_cast<float>(image->h)}, scaleX, scaleY);
    const RoundedClip pieces = RoundedClipPieces(destination, clip, radius);
    DrawInEachBand(*this, pieces.bands, [&] { RenderTextureScaled(texture, position, scaleX, scaleY); });
    // Texel for texel, a blit takes each texel as it is; the triangles' sampling points carry
    // rounding, which the linear filter would turn into a blend of neighbours.
    const bool unscaled = scaleX == 1.0f && scaleY == 1.0f;
    if (unscaled) {
        GPU_SetImageFilter(image, GPU_FILTER_NEAREST);
    }
    for (const std::vector<ClipVertex>& corner : pieces.corners) {
        std::vector<float> values;
        values.reserve(4 * corner.size());
        for (const ClipVertex& v : corner) {
            values.insert(values.end(), {v.x, v.y, v.u, v.v});
        }
        std::vector<unsigned short> indices;
        indices.reserve(3 * (corner.size() - 2));
        for (size_t i = 1; i + 1 < corner.size(); ++i) {
            indices.insert(indices.end(), {0, static_cast<unsigned short>(i), static_cast<unsigned short>(i + 1)});
        }
        GPU_TriangleBatch(image, target, static_cast<unsigned short>(corner.size()), values.data(),
                          static_cast<unsigned int>(indices.size()), indices.data());
    }
    if (unscaled) {
        GPU_SetImageFilter(image, GPU_FILTER_LINEAR);
    }
}

void SDLGPURenderer::FillRoundedRect(const Rect& rect, float radius, const Color& color)
{
    shapes->FillRoundedRect(rect, radius, color);
}

void SDLGPURenderer::DrawRoundedRect(const Rect& rect, float radius, float thickness, const Color& color)
{
    shapes->DrawRoundedRect(rect, radius, thickness, color);
}

void SDLGPURenderer::FillGradient(const Rect& rect, const Color& from, const Color& to, GradientAxis axis)
{
    shapes->FillGradient(rect, from, to, axis);
}

Rect SDLGPURenderer::SetClipRect(const Rect& rect)
{
    if (target == nullptr) {
        return Rect{};
    }
    const GPU_Rect previous = GPU_SetClipRect(target, GPU_Rect{rect.x, rect.y, rect.w, rect.h});
    return Rect{previous.x, previous.y, previous.w, previous.h};
}

void SDLGPURenderer::Clear()
{
    GPU_Clear(target);
}

void SDLGPURenderer::Present()
{
    GPU_Flip(target);
}

// The layer draws through an SDL renderer of its own, so its pacing is that renderer's.
FramePacing SDLGPURenderer::GetFramePacing()
{
    return target != nullptr && target->context != nullptr ? FramePacingOf(target->context->renderer) : FramePacing{};
}

IRenderer* CreateSDLGPURenderer(const Size& size, const std::string& title, bool fullscreen)
{
    return new SDLGPURenderer(size, title, fullscreen);
}

}  // namespace sdl
