// SPDX-License-Identifier: Zlib
#pragma once
// A small GPU-style drawing layer built on SDL2's renderer: one window target from
// GPU_Init, images with anchors, targets that draw into an image, per-target clip
// rectangles, colour and alpha modulation. It provides exactly what the SDLGPU renderer
// back end uses, with the effects that back end relies on; nothing more.
//
// Coordinates are floats and reach SDL unrounded. Blits place the image's anchor (a
// fraction of its size, default top-left after GPU_SetDefaultAnchor(0, 0)) at the given
// position; rotation and scaling happen about the anchor. Drawing into a target made by
// GPU_LoadTarget lands in its image, while the window target keeps drawing to the window.

#include <SDL.h>

#include <cstdint>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

enum GPU_FormatEnum : int {
    GPU_FORMAT_RGBA = 4,
};

enum GPU_FilterEnum : int {
    GPU_FILTER_NEAREST = 0,
    GPU_FILTER_LINEAR = 1,
};

enum GPU_DebugLevelEnum : int {
    GPU_DEBUG_LEVEL_0 = 0,
    GPU_DEBUG_LEVEL_1 = 1,
    GPU_DEBUG_LEVEL_2 = 2,
    GPU_DEBUG_LEVEL_3 = 3,
};

struct GPU_Rect {
    float x;
    float y;
    float w;
    float h;
};

// The window and the SDL renderer behind every target and image.
struct GPU_Context {
    Uint32 windowID;
    SDL_Window* window;
    SDL_Renderer* renderer;
};

struct GPU_Image {
    Uint16 w;
    Uint16 h;
    float anchor_x;
    float anchor_y;
    int format;
    SDL_Color color;       // modulation for blits
    SDL_Texture* texture;  // owned
    GPU_Context* context;  // not owned
};

struct GPU_Target {
    Uint16 w;
    Uint16 h;
    GPU_Rect clip_rect;
    bool use_clip_rect;
    GPU_Image* image;      // null for the window target; not owned
    GPU_Context* context;  // not owned
};

void GPU_SetDebugLevel(GPU_DebugLevelEnum level);
// Opens the one window and returns its target, or null.
GPU_Target* GPU_Init(Uint16 w, Uint16 h, Uint32 SDL_flags);
void GPU_SetDefaultAnchor(float anchor_x, float anchor_y);
// Closes the window and releases everything of this layer.
void GPU_Quit();

GPU_Image* GPU_CopyImageFromSurface(SDL_Surface* surface);
GPU_Image* GPU_CreateImage(Uint16 w, Uint16 h, GPU_FormatEnum format);
void GPU_FreeImage(GPU_Image* image);
GPU_Target* GPU_LoadTarget(GPU_Image* image);
// Frees the target only; its image stays.
void GPU_FreeTarget(GPU_Target* target);

void GPU_GetAnchor(GPU_Image* image, float* anchor_x, float* anchor_y);
void GPU_SetAnchor(GPU_Image* image, float anchor_x, float anchor_y);
void GPU_BlitRotate(GPU_Image* image, GPU_Rect* src_rect, GPU_Target* target, float x, float y, float degrees);
void GPU_BlitScale(GPU_Image* image, GPU_Rect* src_rect, GPU_Target* target, float x, float y, float scale_x,
                   float scale_y);
void GPU_RectangleFilled(GPU_Target* target, float x1, float y1, float x2, float y2, SDL_Color color);
void GPU_Rectangle(GPU_Target* target, float x1, float y1, float x2, float y2, SDL_Color color);
// Restricts drawing on the target and returns the clip rectangle that was set before.
// Triangles of the image: `values` holds x, y, s, t per vertex (s and t from 0 to 1 across the
// image), `indices` three per triangle. The image's colour modulates them.
void GPU_TriangleBatch(GPU_Image* image, GPU_Target* target, unsigned short num_vertices, const float* values,
                       unsigned int num_indices, const unsigned short* indices);
GPU_Rect GPU_SetClipRect(GPU_Target* target, GPU_Rect rect);
void GPU_Clear(GPU_Target* target);
void GPU_Flip(GPU_Target* target);
void GPU_SetRGBA(GPU_Image* image, Uint8 r, Uint8 g, Uint8 b, Uint8 a);
// How the image is sampled where it is not drawn texel for texel (linear when made).
void GPU_SetImageFilter(GPU_Image* image, GPU_FilterEnum filter);
void GPU_UpdateImageBytes(GPU_Image* image, const GPU_Rect* image_rect, const unsigned char* bytes, int bytes_per_row);

}  // namespace padui_names
