// SPDX-License-Identifier: Zlib
// SDL2 back end: SDL2's 2D renderer drawing into one window.
// Implements: every IRenderer operation (fills blended by alpha included; rounded rectangles and
// gradients through the shared shape painter; the corners of pictures clipped to rounded
// rectangles as textured triangles); textures from SVG text,
// UTF-8 text and image files; texture renderers that redirect the shared SDL renderer; logged draw
// failures; the frame pacing (display refresh rate, vsync) that animations are timed by.
// Leaves out: sub-pixel positions (floats are truncated toward zero before they reach SDL).

#include "render/sdl2/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/log.h"
#include "render/render_factory.h"
#include "render/rounded_clip.h"
#include "render/sdl2/sdl_texture.h"
#include "render/sdl2/sdl_texture_renderer.h"
#include "render/surface_sources.h"

namespace sdl {

namespace {

// The cast drops the fraction, so 2.9 becomes 2 and -0.5 becomes 0. The value must fit an int,
// since C++ leaves the cast of a larger float undefined.
int Truncate(float value)
{
    return static_cast<int>(value);
}

SDL_Rect ToSdlRect(const Rect& rect)
{
    return SDL_Rect{Truncate(rect.x), Truncate(rect.y), Truncate(rect.w), Truncate(rect.h)};
}

// The cast is unchecked, so a texture of another back end must not get here. The result stays
// owned by the texture and is null when it holds no image.
SDL_Texture* NativeOf(ITexture& texture)
{
    // Textures reach this back end only from this back end (see IRenderer).
    return static_cast<SDLTexture&>(texture).GetNative();
}

// The destination of a whole-texture copy at a position, at the texture's own size.
SDL_Rect DestinationAt(ITexture& texture, const Point& position)
{
    const Rect rect = texture.GetRect();
    // The floats are added before they are truncated, so fractions in the two offsets can still
    // add up to a whole pixel.
    return ToSdlRect(Rect{position.x + rect.x, position.y + rect.y, rect.w, rect.h});
}

}  // namespace

SDLRenderer::SDLRenderer(const Size& size, const std::string& title, bool fullscreen)
{
    // Desktop fullscreen keeps the display's current mode and covers the screen, so the requested
    // size then does not decide the window's size.
    const Uint32 flags = fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_SHOWN;
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Truncate(size.w),
                                  Truncate(size.h), flags));
    if (!window) {
        Log("SDL_CreateWindow failed: %s\n", SDL_GetError());
        std::exit(-1);
    }
    // Index -1 lets SDL take the first driver that fits. Flags of 0 make no demand for vsync, so
    // GetFramePacing reads back what SDL actually chose.
    ownedRenderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    native = ownedRenderer.get();
    if (native == nullptr) {
        Log("SDL_CreateRenderer failed: %s\n", SDL_GetError());
        std::exit(-1);
    }
    LogRendererInfo();
    // SDL reads this hint as each texture is created, so it has to be set before the first one.
    // Setting it fails when something of higher priority, such as an environment variable, already
    // holds it.
    if (SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1") == SDL_FALSE) {
        Log("Warning: linear texture filtering not enabled!\n");
    }
}

// Both owning handles stay empty, so destruction frees no SDL renderer or window.
// SDLTextureRenderer passes null here and fills in native only after SDL accepts its target, which
// is what keeps a refused one from drawing on the screen.
SDLRenderer::SDLRenderer(SDL_Renderer* borrowed) : native(borrowed) {}

SDLRenderer::~SDLRenderer() = default;

void SDLRenderer::LogRendererInfo()
{
    // Zeroed first, so a failed query leaves a null name and no flags, and the report ends after
    // an empty renderer name.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(native, &info);
    Log("SDL rendering info:\n");
    Log("  renderer=%s\n", info.name != nullptr ? info.name : "");
    if (info.flags == 0) {
        return;
    }
    Log("  flags=%s\n", RendererFlagsText(info.flags).c_str());
}

// The result is never null: a null surface or a failed upload still gives a texture object, only
// without an image. The caller must not use the surface after this call.
ITexture* SDLRenderer::CreateTextureFromSurface(SDL_Surface* surface)
{
    const SurfaceHandle owned(surface);
    SDL_Texture* made = nullptr;
    if (owned) {
        made = SDL_CreateTextureFromSurface(native, owned.get());
        if (made == nullptr) {
            Log("SDLRenderer::CreateTextureFromSurface SDL_CreateTextureFromSurface failed\n");
        }
    }
    return WrapTexture(made);
}

ITexture* SDLRenderer::WrapTexture(SDL_Texture* made)
{
    // This tests whether a flag is attached at all, not what it reads. Without one, the renderer
    // is not a program's and the scale-quality hint has already chosen the filter.
    if (!rendererGone) {
        return new SDLTexture(made);
    }
    if (made != nullptr) {
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    }
    // The texture shares ownership of the flag, so its destructor can still read it after this
    // renderer object is gone.
    return new SDLTexture(made, rendererGone);
}

ITexture* SDLRenderer::CreateTextureFromSVG(const std::string& svg)
{
    return CreateTextureFromSVG(svg, 0, 0);  // no size asked: the document's own
}

ITexture* SDLRenderer::CreateTextureFromSVG(const std::string& svg, int width, int height)
{
    // The callback frees the surface it is given, so TextureFromSvg must hand over ownership and
    // not touch the surface again.
    return TextureFromSvg(svg, SvgOptions(width, height),
                          [this](SDL_Surface* surface) { return CreateTextureFromSurface(surface); });
}

ITexture* SDLRenderer::CreateTextureFromSVG(const std::string& svg, int width, int height, const Color& currentColor)
{
    return TextureFromSvg(svg, SvgOptions(width, height, currentColor),
                          [this](SDL_Surface* surface) { return CreateTextureFromSurface(surface); });
}

ITexture* SDLRenderer::RenderTextToTexture(TTF_Font* font, const std::string& text, const Color& color)
{
    return CreateTextureFromSurface(RenderTextSurface(font, text, color));
}

ITexture* SDLRenderer::CreateTextureFromFile(const std::string& path)
{
    // IMG_Load returns null for a file it cannot read, so the caller gets a texture without an
    // image, not a null pointer.
    return CreateTextureFromSurface(IMG_Load(path.c_str()));
}

ITexture* SDLRenderer::CopySurfaceToTexture(SDL_Surface& surface)
{
    // Unlike in CreateTextureFromSurface, the surface is only read and remains the caller's to
    // free.
    SDL_Texture* made = SDL_CreateTextureFromSurface(native, &surface);
    if (made == nullptr) {
        Log("SDLRenderer::CopySurfaceToTexture: SDL_CreateTextureFromSurface failed, error=%s\n", SDL_GetError());
    }
    return WrapTexture(made);
}

ITexture* SDLRenderer::CreateTexture(const Size& size, const char* format)
{
    // Streaming access is what allows SDLTexture::CopyBytes to lock the texture; SDL refuses to
    // lock other kinds.
    return WrapTexture(SDL_CreateTexture(native, GetSDLPixelFormat(format), SDL_TEXTUREACCESS_STREAMING,
                                         Truncate(size.w), Truncate(size.h)));
}

ITexture* SDLRenderer::CreateRenderTargetTexture(const Size& size)
{
    // Only a texture with target access can be passed to SDL_SetRenderTarget, so textures meant
    // for CreateTextureRenderer come from here.
    return WrapTexture(SDL_CreateTexture(native, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, Truncate(size.w),
                                         Truncate(size.h)));
}

IRenderer* SDLRenderer::CreateTextureRenderer(ITexture& texture)
{
    auto* made = new SDLTextureRenderer(native, texture);
    // Handed over before the caller can make a texture through the new renderer, so those textures
    // get the same guard and filtering. Over a window renderer the flag is empty and stays so.
    static_cast<SDLRenderer*>(made)->rendererGone = rendererGone;  // its textures are this renderer's too
    return made;
}

void SDLRenderer::DrawTexture(ITexture& texture, const Point& position)
{
    const SDL_Rect destination = DestinationAt(texture, position);
    if (SDL_RenderCopy(native, NativeOf(texture), nullptr, &destination) != 0) {
        Log("SDLRenderer::DrawTexture: SDL_RenderCopy failed, error=%s\n", SDL_GetError());
    }
}

void SDLRenderer::RenderTextureRotated(ITexture& texture, const Point& position, float angle)
{
    const SDL_Rect destination = DestinationAt(texture, position);
    // The angle is in degrees, clockwise, and the null centre makes SDL turn the picture about the
    // middle of its destination.
    if (SDL_RenderCopyEx(native, NativeOf(texture), nullptr, &destination, static_cast<double>(angle), nullptr,
                         SDL_FLIP_NONE) != 0) {
        Log("SDLRenderer::RenderTextureRotated: SDL_RenderCopyEx failed, error=%s\n", SDL_GetError());
    }
}

void SDLRenderer::RenderTextureScaled(ITexture& texture, const Point& position, float scaleX, float scaleY)
{
    const Rect rect = texture.GetRect();
    SDL_Rect destination = ToSdlRect(Rect{position.x + rect.x, position.y + rect.y, 0.0f, 0.0f});
    // The size is truncated once before scaling and once after: a width of 15 at scale 1.5 gives
    // 22.5 and then 22. The position is not scaled.
    destination.w = Truncate(static_cast<float>(Truncate(rect.w)) * scaleX);
    destination.h = Truncate(static_cast<float>(Truncate(rect.h)) * scaleY);
    if (SDL_RenderCopy(native, NativeOf(texture), nullptr, &destination) != 0) {
        Log("SDLRenderer::RenderTextureScaled: SDL_RenderCopy failed, error=%s\n", SDL_GetError());
    }
}

void SDLRenderer::FillRect(const Rect& rect, const Color& color)
{
    const SDL_Rect area = ToSdlRect(rect);
    // The colour's own alpha is ignored here; FillRectBlended is the one that uses it. The draw
    // colour stays changed afterwards.
    SDL_SetRenderDrawColor(native, RedOf(color), GreenOf(color), BlueOf(color), 255);
    SDL_RenderFillRect(native, &area);
}

// Blends whatever blend mode the renderer was left in (a program's own renderer keeps its own).
void SDLRenderer::FillRectBlended(const Rect& rect, const Color& color)
{
    const SDL_Rect area = ToSdlRect(rect);
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    // Only the blend mode is kept and put back, so later fills behave as before; the draw colour
    // is left at this one.
    SDL_GetRenderDrawBlendMode(native, &previous);
    SDL_SetRenderDrawBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(native, RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color));
    SDL_RenderFillRect(native, &area);
    SDL_SetRenderDrawBlendMode(native, previous);
}

void SDLRenderer::DrawRect(const Rect& rect, const Color& color)
{
    const SDL_Rect area = ToSdlRect(rect);
    SDL_SetRenderDrawColor(native, RedOf(color), GreenOf(color), BlueOf(color), 255);
    SDL_RenderDrawRect(native, &area);
}

// Returns the clip that was set before, so callers can nest clips by passing the result back. SDL
// reports an empty rectangle when no clip is set, and an empty rectangle passed in lifts the clip,
// so that case restores correctly too.
Rect SDLRenderer::SetClipRect(const Rect& rect)
{
    SDL_Rect previous{};
    SDL_RenderGetClipRect(native, &previous);
    if (rect.w <= 0.0f || rect.h <= 0.0f) {
        if (SDL_RenderSetClipRect(native, nullptr) < 0) {
            Log("SDLRenderer::SetClipRect: SDL_RenderSetClipRect (nullptr) failed, error=%s\n", SDL_GetError());
        }
    } else {
        const SDL_Rect clip = ToSdlRect(rect);
        if (SDL_RenderSetClipRect(native, &clip) < 0) {
            Log("SDLRenderer::SetClipRect: SDL_RenderSetClipRect failed, error=%s\n", SDL_GetError());
        }
    }
    return Rect{static_cast<float>(previous.x), static_cast<float>(previous.y), static_cast<float>(previous.w),
                static_cast<float>(previous.h)};
}

void SDLRenderer::Clear()
{
    // SDL_RenderClear fills with the current draw colour, which earlier fills have changed, so
    // black must be set each time. It covers the whole target whatever the clip.
    SDL_SetRenderDrawColor(native, 0, 0, 0, 255);
    SDL_RenderClear(native);
}

void SDLRenderer::Present()
{
    SDL_RenderPresent(native);
}

FramePacing SDLRenderer::GetFramePacing()
{
    return FramePacingOf(native);
}

void SDLRenderer::DrawTextureModulated(ITexture& texture, const Rect& destination, const Color& modulation)
{
    SDL_Texture* native_texture = NativeOf(texture);
    Uint8 red = 255;
    Uint8 green = 255;
    Uint8 blue = 255;
    Uint8 alpha = 255;
    SDL_GetTextureColorMod(native_texture, &red, &green, &blue);
    SDL_GetTextureAlphaMod(native_texture, &alpha);
    // The modulation replaces the one set by SetColor instead of multiplying with it: a texture
    // set to alpha 128 and drawn here with alpha 255 does not fade. The old values return after
    // the copy.
    SDL_SetTextureColorMod(native_texture, RedOf(modulation), GreenOf(modulation), BlueOf(modulation));
    SDL_SetTextureAlphaMod(native_texture, AlphaOf(modulation));
    // A texture without alpha of its own (CreateTexture's "RGBA") still fades by the modulation.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(native_texture, &blend);
    SDL_SetTextureBlendMode(native_texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect area = ToSdlRect(destination);
    if (SDL_RenderCopy(native, native_texture, nullptr, &area) != 0) {
        Log("SDLRenderer::DrawTextureModulated: SDL_RenderCopy failed, error=%s\n", SDL_GetError());
    }
    SDL_SetTextureBlendMode(native_texture, blend);
    SDL_SetTextureColorMod(native_texture, red, green, blue);
    SDL_SetTextureAlphaMod(native_texture, alpha);
}

// The corners carry the texture's own colour and alpha modulation in their vertices: SDL's
// geometry ignores the texture's.
void SDLRenderer::DrawTextureInRoundedRect(ITexture& texture, const Point& position, float scaleX, float scaleY,
                                           const Rect& clip, float radius)
{
    SDL_Texture* native_texture = NativeOf(texture);
    // SDL_RenderGeometry takes a null texture to mean plain coloured triangles, so without this
    // return the corners would be painted solid.
    if (native_texture == nullptr) {
        return;
    }
    const Rect own = texture.GetRect();
    // The corners are cut from this rectangle while RenderTextureScaled places the bands, so both
    // must round to the same pixels or seams would show between them.
    const Rect destination =
        WholePixelDestination(Point{position.x + own.x, position.y + own.y}, Size{own.w, own.h}, scaleX, scaleY);
    const RoundedClip pieces = RoundedClipPieces(destination, clip, radius);
    DrawInEachBand(*this, pieces.bands, [&] { RenderTextureScaled(texture, position, scaleX, scaleY); });
    SDL_Color color{255, 255, 255, 255};
    SDL_GetTextureColorMod(native_texture, &color.r, &color.g, &color.b);
    SDL_GetTextureAlphaMod(native_texture, &color.a);
    // Texel for texel, a copy takes each texel as it is; the triangles' sampling points carry
    // rounding, which a linear filter would turn into a blend of neighbours.
    SDL_ScaleMode filter = SDL_ScaleModeNearest;
    // The filter belongs to the texture and not to this draw, so it is read here and put back
    // after the corners, even when drawing them failed. Scaled pictures keep it throughout.
    SDL_GetTextureScaleMode(native_texture, &filter);
    const bool unscaled = scaleX == 1.0f && scaleY == 1.0f;
    if (unscaled) {
        SDL_SetTextureScaleMode(native_texture, SDL_ScaleModeNearest);
    }
    DrawCorners(native_texture, pieces.corners, color);
    SDL_SetTextureScaleMode(native_texture, filter);
}

void SDLRenderer::DrawCorners(SDL_Texture* native_texture, const std::vector<std::vector<ClipVertex>>& corners,
                              const SDL_Color& color)
{
    for (const std::vector<ClipVertex>& corner : corners) {
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(corner.size());
        for (const ClipVertex& v : corner) {
            vertices.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, color, SDL_FPoint{v.u, v.v}});
        }
        std::vector<int> indices;
        // A polygon of n vertices makes n - 2 triangles. The subtraction is unsigned, so each
        // corner must have at least two vertices or the count wraps round.
        indices.reserve(3 * (corner.size() - 2));
        // The triangles fan out from vertex 0: five vertices give 0 1 2, 0 2 3 and 0 3 4. This
        // covers the piece exactly only if it is convex.
        for (int i = 1; i + 1 < static_cast<int>(corner.size()); ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
        if (SDL_RenderGeometry(native, native_texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size())) != 0) {
            Log("SDLRenderer::DrawTextureInRoundedRect: SDL_RenderGeometry failed, error=%s\n", SDL_GetError());
            // One failure ends the whole call, so the remaining corners are left undrawn and one
            // line is logged, not one for each.
            return;
        }
    }
}

void SDLRenderer::FillRoundedRect(const Rect& rect, float radius, const Color& color)
{
    // The painter was built on this renderer, so in a texture renderer the shape lands in the
    // texture.
    shapes->FillRoundedRect(rect, radius, color);
}

void SDLRenderer::DrawRoundedRect(const Rect& rect, float radius, float thickness, const Color& color)
{
    shapes->DrawRoundedRect(rect, radius, thickness, color);
}

void SDLRenderer::FillGradient(const Rect& rect, const Color& from, const Color& to, GradientAxis axis)
{
    shapes->FillGradient(rect, from, to, axis);
}

// Each query that fails leaves its field at the default, so the two answers are independent. A
// null renderer is accepted, as a texture renderer without a valid target has one.
FramePacing FramePacingOf(SDL_Renderer* renderer)
{
    FramePacing pacing;
    SDL_RendererInfo info{};
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        pacing.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    SDL_DisplayMode mode{};
    SDL_Window* window = renderer != nullptr ? SDL_RenderGetWindow(renderer) : nullptr;
    // SDL gives a refresh rate of 0 when it is unspecified, so only a positive rate is taken over.
    if (window != nullptr && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) {
        pacing.refreshRate = static_cast<float>(mode.refresh_rate);
    }
    return pacing;
}

// The words follow the table's order, not the bits' order of arrival, and bits outside the table
// are skipped. Accelerated plus target texture gives "accelerated, render to texture"; 0 gives an
// empty string.
std::string RendererFlagsText(std::uint32_t flags)
{
    static const struct {
        Uint32 flag;
        const char* word;
    } kFlagWords[] = {
        {SDL_RENDERER_SOFTWARE, "software"},
        {SDL_RENDERER_ACCELERATED, "accelerated"},
        {SDL_RENDERER_PRESENTVSYNC, "present v-sync"},
        {SDL_RENDERER_TARGETTEXTURE, "render to texture"},
    };
    std::string text;
    for (const auto& entry : kFlagWords) {
        if ((flags & entry.flag) == 0) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += entry.word;
    }
    return text;
}

IRenderer* CreateSDLRenderer(const Size& size, const std::string& title, bool fullscreen)
{
    // The caller owns the result. No null check is needed, because the constructor ends the
    // process when the window or renderer cannot be made.
    return new SDLRenderer(size, title, fullscreen);
}

}  // namespace sdl
