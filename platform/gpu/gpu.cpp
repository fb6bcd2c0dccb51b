// SPDX-License-Identifier: Zlib
// GPU-style layer on SDL2's renderer.
// Implements: the window target, images (from surfaces or empty, always blended and
// filtered linearly when scaled), image
// targets (an image made without target access is moved to a target texture on first
// use), anchors, rotated and scaled blits, textured triangles, rectangles, per-target clipping, clear, flip,
// colour and alpha modulation, the nearest or linear filter, pixel updates. Failures are reported on standard output
// when the debug level is 1 or more; a size the records' 16 bits cannot hold is refused so.
// Leaves out: shaders, cameras, blend-mode choices, sub-image source rectangles.

#include "platform/gpu/gpu.h"

#include <cmath>
#include <cstdio>
#include <vector>

// Draws through one SDL renderer, whose current target and clip are remembered in a single
// file-wide record. GPU_Init fills that record with the window, the renderer and the window
// target; images and image targets made later point into it for their context, and GPU_Quit
// empties it. Drawing calls go through Bind, which switches SDL over only when the record says
// something differs, so code that alters the target or clip elsewhere must mark the record stale.
// ReportError prints the text SDL holds for a failure. Nothing here locks, so the calls belong on
// one thread.
inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace {

// The one record behind all calls. The members bound and clipDirty describe what SDL was last
// told, not what the caller wants next; a wrong value there makes Bind skip a switch and the
// drawing lands on another target or under an old clip.
struct LayerState {
    GPU_Context context{};
    // Owned here: GPU_FreeTarget ignores it and GPU_Quit deletes it.
    GPU_Target* window = nullptr;
    GPU_Target* bound = nullptr;  // the target SDL currently draws to, with its clip applied
    // One flag serves all targets. Setting it for a target that is not bound costs no more than
    // one repeated bind.
    bool clipDirty = true;
    float defaultAnchorX = 0.5f;
    float defaultAnchorY = 0.5f;
    int debugLevel = GPU_DEBUG_LEVEL_0;
};

LayerState state;

// Prints whatever SDL_GetError holds, so a check made by this layer itself has to call
// SDL_SetError first, or the line would show an older message.
void ReportError(const char* call)
{
    if (state.debugLevel >= GPU_DEBUG_LEVEL_1) {
        std::printf("%s failed: %s\n", call, SDL_GetError());
        // Flushed so that the line appears at once even when standard output is a buffered pipe or
        // file.
        std::fflush(stdout);
    }
}

// Whether the records' 16-bit sizes hold the size: a larger one would wrap round to a small
// size that shows the wrong part of the pixels, or nothing.
bool FitsRecord(int width, int height, const char* call)
{
    // The largest Uint16. A width of 70000 cast to it would become 70000 - 65536 = 4464. Zero
    // passes this check.
    constexpr int kLargest = 65535;
    if (width >= 0 && height >= 0 && width <= kLargest && height <= kLargest) {
        return true;
    }
    SDL_SetError("%d x %d is larger than an image holds (%d x %d)", width, height, kLargest, kLargest);
    ReportError(call);
    return false;
}

// Points SDL's renderer at the target and applies the target's clip rectangle.
bool Bind(GPU_Target* target)
{
    if (target == nullptr || target->context == nullptr || target->context->renderer == nullptr) {
        SDL_SetError("no target");
        return false;
    }
    // Targets are compared by address, which is why freeing one has to clear state.bound: a new
    // target allocated at the same address would otherwise pass for the bound one.
    if (state.bound == target && !state.clipDirty) {
        return true;
    }
    SDL_Renderer* renderer = target->context->renderer;
    // A null texture is how SDL is told to draw to the window, so the window target is the one
    // without an image.
    SDL_Texture* texture = target->image != nullptr ? target->image->texture : nullptr;
    if (SDL_SetRenderTarget(renderer, texture) != 0) {
        // What SDL draws to is not known after a failure; with null here the next Bind tries the
        // switch again.
        state.bound = nullptr;
        return false;
    }
    if (target->use_clip_rect) {
        // SDL clips in whole pixels, and the casts cut fractions off: an x of 10.9 becomes 10.
        const SDL_Rect clip{static_cast<int>(target->clip_rect.x), static_cast<int>(target->clip_rect.y),
                            static_cast<int>(target->clip_rect.w), static_cast<int>(target->clip_rect.h)};
        SDL_RenderSetClipRect(renderer, &clip);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    state.bound = target;
    state.clipDirty = false;
    return true;
}

// SDL keeps the modulation on the texture, not on the image, so this must run again whenever the
// image gets another texture.
void ApplyColor(GPU_Image* image)
{
    SDL_SetTextureColorMod(image->texture, image->color.r, image->color.g, image->color.b);
    SDL_SetTextureAlphaMod(image->texture, image->color.a);
}

// Takes over the texture: GPU_FreeImage destroys it with the image. The sizes are cast unchecked,
// so callers pass ones that FitsRecord accepted or that were 16 bits wide already. The default
// anchor is copied, so a later GPU_SetDefaultAnchor leaves existing images as they are.
GPU_Image* WrapTexture(SDL_Texture* texture, int width, int height, int format)
{
    auto* image = new GPU_Image{};
    image->w = static_cast<Uint16>(width);
    image->h = static_cast<Uint16>(height);
    image->anchor_x = state.defaultAnchorX;
    image->anchor_y = state.defaultAnchorY;
    image->format = format;
    image->color = SDL_Color{255, 255, 255, 255};
    image->texture = texture;
    image->context = &state.context;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // a GPU samples linearly unless told otherwise
    return image;
}

// Moves an image without target access onto a target texture with the same pixels.
bool EnsureTargetAccess(GPU_Image* image)
{
    int access = 0;
    Uint32 format = 0;
    if (SDL_QueryTexture(image->texture, &format, &access, nullptr, nullptr) != 0) {
        return false;
    }
    if (access == SDL_TEXTUREACCESS_TARGET) {
        return true;
    }
    SDL_Renderer* renderer = image->context->renderer;
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, image->w, image->h);
    // Nothing has been changed so far, so a failure leaves the image usable with its old texture.
    if (copy == nullptr) {
        return false;
    }
    // Remembered so that drawing in progress on another target goes on there after the copy.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    // The pixels must arrive unchanged. With an alpha modulation of 128 left on, an opaque pixel
    // would be stored half transparent, and the same modulation would halve it again at each blit.
    SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(image->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image->texture, 255);
    SDL_SetRenderTarget(renderer, copy);
    // A clip left on would cut off part of the copy.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, image->texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, previous);
    // The clip was changed behind Bind's back; this makes the next Bind apply the target's own
    // again, even if the target is still the bound one.
    state.clipDirty = true;
    SDL_DestroyTexture(image->texture);
    image->texture = copy;
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    // The new texture starts without modulation, so the image's colour is put back from its
    // record.
    ApplyColor(image);
    return true;
}

// Places the image so that its anchor falls on (x, y) and turns it about that point. The anchor is
// a fraction of the scaled size. A 100 x 50 image with anchor 0.5, 0.5 and scales -2 and 1 is 200
// x 50 with its anchor at (100, 25); drawn at (300, 200) its rectangle starts at (200, 175).
void Blit(GPU_Image* image, GPU_Target* target, float x, float y, float scaleX, float scaleY, float degrees)
{
    if (image == nullptr || image->texture == nullptr) {
        SDL_SetError("no image");
        ReportError("GPU_Blit");
        return;
    }
    if (!Bind(target)) {
        ReportError("GPU_Blit");
        return;
    }
    // The sign of a scale only chooses mirroring below; SDL gets a positive size. Mirroring
    // happens inside the rectangle, so an anchor off the centre does not move to the other side.
    const float width = static_cast<float>(image->w) * std::fabs(scaleX);
    const float height = static_cast<float>(image->h) * std::fabs(scaleY);
    const SDL_FPoint anchor{image->anchor_x * width, image->anchor_y * height};
    const SDL_FRect destination{x - anchor.x, y - anchor.y, width, height};
    int flip = SDL_FLIP_NONE;
    flip |= scaleX < 0.0f ? SDL_FLIP_HORIZONTAL : 0;
    flip |= scaleY < 0.0f ? SDL_FLIP_VERTICAL : 0;
    if (SDL_RenderCopyExF(target->context->renderer, image->texture, nullptr, &destination,
                          static_cast<double>(degrees), &anchor, static_cast<SDL_RendererFlip>(flip)) != 0) {
        ReportError("GPU_Blit");
    }
}

void DrawRectangle(GPU_Target* target, float x1, float y1, float x2, float y2, SDL_Color color, bool filled)
{
    if (!Bind(target)) {
        ReportError(filled ? "GPU_RectangleFilled" : "GPU_Rectangle");
        return;
    }
    SDL_Renderer* renderer = target->context->renderer;
    // The corners may come in any order: (30, 40) and (10, 20) give the rectangle at (10, 20), 20
    // wide and 20 high.
    const SDL_FRect rect{std::fmin(x1, x2), std::fmin(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)};
    // An opaque colour covers what is below as blending would, without the per-pixel blend.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    if (filled) {
        SDL_RenderFillRectF(renderer, &rect);
    } else {
        SDL_RenderDrawRectF(renderer, &rect);
    }
}

}  // namespace

void GPU_SetDebugLevel(GPU_DebugLevelEnum level)
{
    state.debugLevel = level;
}

// Creates the window, its renderer and the window target, and returns that target, which the layer
// keeps. While one exists another call fails and leaves it untouched; after GPU_Quit it can be
// called again.
GPU_Target* GPU_Init(Uint16 w, Uint16 h, Uint32 SDL_flags)
{
    if (state.window != nullptr) {
        SDL_SetError("already initialised");
        ReportError("GPU_Init");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ReportError("GPU_Init");
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_flags);
    if (window == nullptr) {
        ReportError("GPU_Init");
        return nullptr;
    }
    // Without this flag SDL might pick a renderer that cannot draw to textures, which image
    // targets depend on.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        ReportError("GPU_Init");
        SDL_DestroyWindow(window);
        return nullptr;
    }
    state.context = GPU_Context{SDL_GetWindowID(window), window, renderer};
    int outputWidth = w;
    int outputHeight = h;
    // On a high-density display the renderer can have more pixels than the window size asked for.
    // The target takes the renderer's size, since drawing is measured in those pixels.
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    if (!FitsRecord(outputWidth, outputHeight, "GPU_Init")) {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    state.window = new GPU_Target{static_cast<Uint16>(outputWidth),
                                  static_cast<Uint16>(outputHeight),
                                  GPU_Rect{0.0f, 0.0f, 0.0f, 0.0f},
                                  false,
                                  nullptr,
                                  &state.context};
    state.bound = nullptr;
    state.clipDirty = true;
    return state.window;
}

void GPU_SetDefaultAnchor(float anchor_x, float anchor_y)
{
    state.defaultAnchorX = anchor_x;
    state.defaultAnchorY = anchor_y;
}

// Destroys the renderer before its window. SDL frees the renderer's textures along with it, so
// images left over hold no usable texture afterwards, though their records still need
// GPU_FreeImage.
void GPU_Quit()
{
    if (state.context.renderer != nullptr) {
        SDL_DestroyRenderer(state.context.renderer);
    }
    if (state.context.window != nullptr) {
        SDL_DestroyWindow(state.context.window);
    }
    delete state.window;
    // Also puts the debug level and the default anchor back to their initial values, so both must
    // be set again after a new GPU_Init.
    state = LayerState{};
}

// Copies the pixels: the surface stays the caller's and can be freed afterwards. Its sizes are
// plain ints, hence the check before they are narrowed.
GPU_Image* GPU_CopyImageFromSurface(SDL_Surface* surface)
{
    if (surface == nullptr || state.context.renderer == nullptr) {
        SDL_SetError(surface == nullptr ? "no surface" : "not initialised");
        ReportError("GPU_CopyImageFromSurface");
        return nullptr;
    }
    if (!FitsRecord(surface->w, surface->h, "GPU_CopyImageFromSurface")) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(state.context.renderer, surface);
    if (texture == nullptr) {
        ReportError("GPU_CopyImageFromSurface");
        return nullptr;
    }
    return WrapTexture(texture, surface->w, surface->h, GPU_FORMAT_RGBA);
}

// The texture can be drawn to from the start, so GPU_LoadTarget has nothing to move. SDL does not
// define its first contents: clear or update it before showing it.
GPU_Image* GPU_CreateImage(Uint16 w, Uint16 h, GPU_FormatEnum format)
{
    if (state.context.renderer == nullptr || format != GPU_FORMAT_RGBA) {
        SDL_SetError(format != GPU_FORMAT_RGBA ? "unsupported format" : "not initialised");
        ReportError("GPU_CreateImage");
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(state.context.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (texture == nullptr) {
        ReportError("GPU_CreateImage");
        return nullptr;
    }
    return WrapTexture(texture, w, h, format);
}

void GPU_FreeImage(GPU_Image* image)
{
    if (image == nullptr) {
        return;
    }
    // The texture SDL draws to is about to go, so the next Bind must set a target anew. Targets
    // made from this image keep a plain pointer to it and must not be drawn to after this.
    if (state.bound != nullptr && state.bound->image == image) {
        state.bound = nullptr;
    }
    // Once GPU_Quit has run, the texture went with its renderer and only the record is left to
    // delete.
    if (image->texture != nullptr && state.context.renderer != nullptr) {
        SDL_DestroyTexture(image->texture);
    }
    delete image;
}

// Each call makes a new target, without a clip, that the caller hands to GPU_FreeTarget. The
// target does not own the image, which has to outlive its use.
GPU_Target* GPU_LoadTarget(GPU_Image* image)
{
    if (image == nullptr || image->texture == nullptr || !EnsureTargetAccess(image)) {
        if (image == nullptr) {
            SDL_SetError("no image");
        }
        ReportError("GPU_LoadTarget");
        return nullptr;
    }
    return new GPU_Target{image->w, image->h, GPU_Rect{0.0f, 0.0f, 0.0f, 0.0f}, false, image, image->context};
}

void GPU_FreeTarget(GPU_Target* target)
{
    if (target == nullptr || target == state.window) {
        return;
    }
    if (state.bound == target) {
        state.bound = nullptr;
    }
    // The image and its texture stay; only the target's record goes.
    delete target;
}

// Either output may be null if it is not wanted. Without an image both are left as they were, so
// the caller should set them beforehand.
void GPU_GetAnchor(GPU_Image* image, float* anchor_x, float* anchor_y)
{
    if (image == nullptr) {
        return;
    }
    if (anchor_x != nullptr) {
        *anchor_x = image->anchor_x;
    }
    if (anchor_y != nullptr) {
        *anchor_y = image->anchor_y;
    }
}

void GPU_SetAnchor(GPU_Image* image, float anchor_x, float anchor_y)
{
    if (image != nullptr) {
        image->anchor_x = anchor_x;
        image->anchor_y = anchor_y;
    }
}

void GPU_BlitRotate(GPU_Image* image, GPU_Rect* /*src_rect*/, GPU_Target* target, float x, float y, float degrees)
{
    // SDL turns clockwise for positive degrees, about the image's anchor.
    Blit(image, target, x, y, 1.0f, 1.0f, degrees);
}

void GPU_BlitScale(GPU_Image* image, GPU_Rect* /*src_rect*/, GPU_Target* target, float x, float y, float scale_x,
                   float scale_y)
{
    Blit(image, target, x, y, scale_x, scale_y, 0.0f);
}

void GPU_RectangleFilled(GPU_Target* target, float x1, float y1, float x2, float y2, SDL_Color color)
{
    DrawRectangle(target, x1, y1, x2, y2, color, true);
}

void GPU_Rectangle(GPU_Target* target, float x1, float y1, float x2, float y2, SDL_Color color)
{
    DrawRectangle(target, x1, y1, x2, y2, color, false);
}

void GPU_TriangleBatch(GPU_Image* image, GPU_Target* target, unsigned short num_vertices, const float* values,
                       unsigned int num_indices, const unsigned short* indices)
{
    if (image == nullptr || image->texture == nullptr || values == nullptr || indices == nullptr) {
        SDL_SetError("no image or no vertices");
        ReportError("GPU_TriangleBatch");
        return;
    }
    if (!Bind(target)) {
        ReportError("GPU_TriangleBatch");
        return;
    }
    // Each vertex takes four floats: position x and y, then texture coordinates as fractions of
    // the image from 0 to 1. Vertex 3 therefore reads values[12] to values[15].
    std::vector<SDL_Vertex> vertices(num_vertices);
    for (unsigned short i = 0; i < num_vertices; ++i) {
        const float* v = values + static_cast<size_t>(4) * i;
        // SDL_RenderGeometry colours by vertex, so the image's colour is given to each one here.
        vertices[i] = SDL_Vertex{SDL_FPoint{v[0], v[1]}, image->color, SDL_FPoint{v[2], v[3]}};
    }
    // SDL wants the indices as int, so the 16-bit ones are widened into a copy.
    std::vector<int> order(indices, indices + num_indices);
    if (SDL_RenderGeometry(target->context->renderer, image->texture, vertices.data(), static_cast<int>(num_vertices),
                           order.data(), static_cast<int>(num_indices)) != 0) {
        ReportError("GPU_TriangleBatch");
    }
}

// Takes effect at the next Bind of the target, not at once. The rectangle returned is all zeros
// when none was set before.
GPU_Rect GPU_SetClipRect(GPU_Target* target, GPU_Rect rect)
{
    if (target == nullptr) {
        return GPU_Rect{0.0f, 0.0f, 0.0f, 0.0f};
    }
    const GPU_Rect previous = target->clip_rect;
    target->clip_rect = rect;
    target->use_clip_rect = true;
    state.clipDirty = true;
    return previous;
}

void GPU_Clear(GPU_Target* target)
{
    if (!Bind(target)) {
        ReportError("GPU_Clear");
        return;
    }
    SDL_Renderer* renderer = target->context->renderer;
    // Transparent black, so a cleared image target lets what lies below show through when it is
    // blitted. SDL clears the whole target, regardless of its clip.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
}

void GPU_Flip(GPU_Target* target)
{
    if (target == nullptr || target->image != nullptr || target->context == nullptr ||
        target->context->renderer == nullptr) {
        return;  // only the window target has something to show
    }
    // Drawing may last have gone to an image; the window has to be SDL's target again before it is
    // presented.
    if (Bind(target)) {
        SDL_RenderPresent(target->context->renderer);
    }
}

void GPU_SetImageFilter(GPU_Image* image, GPU_FilterEnum filter)
{
    if (image != nullptr && image->texture != nullptr) {
        SDL_SetTextureScaleMode(image->texture,
                                filter == GPU_FILTER_NEAREST ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
}

void GPU_SetRGBA(GPU_Image* image, Uint8 r, Uint8 g, Uint8 b, Uint8 a)
{
    if (image == nullptr) {
        return;
    }
    // Kept in the record as well as on the texture, because GPU_TriangleBatch reads it from here
    // and a move to a target texture restores it from here.
    image->color = SDL_Color{r, g, b, a};
    if (image->texture != nullptr) {
        ApplyColor(image);
    }
}

void GPU_UpdateImageBytes(GPU_Image* image, const GPU_Rect* /*image_rect*/, const unsigned char* bytes,
                          int bytes_per_row)
{
    if (image == nullptr || image->texture == nullptr || bytes == nullptr) {
        SDL_SetError("no image or no bytes");
        ReportError("GPU_UpdateImageBytes");
        return;
    }
    // Shorter rows than the image's would make SDL read past the caller's data.
    if (bytes_per_row < static_cast<int>(image->w) * 4) {
        SDL_SetError("rows of %d bytes are shorter than the image's %d", bytes_per_row, image->w * 4);
        ReportError("GPU_UpdateImageBytes");
        return;
    }
    // The null rectangle means the whole image, so the bytes must cover all its rows. An image 100
    // wide needs at least 400 bytes a row; longer rows are fine, and SDL skips their padding.
    if (SDL_UpdateTexture(image->texture, nullptr, bytes, bytes_per_row) != 0) {
        ReportError("GPU_UpdateImageBytes");
    }
}

}  // namespace padui_names
