// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The SDL2 back end drawing through an SDL renderer that a program owns, into the program's
/// window, between the program's own clear and present.

#include <cstdint>
#include <memory>

#include "sdl_renderer.h"

struct SDL_Window;

namespace sdl {

/// Draws through a program's SDL renderer: no window of its own, and Clear and Present do
/// nothing (the frames are the program's). Between BeginFrame and EndFrame it draws with no
/// clip; EndFrame gives the program its draw colour, blend mode and clip rectangle back.
///
/// Its textures must be destroyed before the program destroys the renderer. Should the
/// renderer (or its window, or SDL's video) go first, RendererAlive notices it, by asking the
/// window for its renderer, logs it once, and from then on every texture made here lets go
/// of its native texture without touching SDL, and drawing reaches no renderer.
/// Texture renderers made from it must go before the renderer, as SDL's own textures do.
class SDLBorrowedRenderer : public SDLRenderer {
public:
    /// `renderer` is the program's, drawing into `programWindow`; neither is ever destroyed here.
    SDLBorrowedRenderer(SDL_Window* programWindow, SDL_Renderer* renderer);
    ~SDLBorrowedRenderer() override;
    SDLBorrowedRenderer(const SDLBorrowedRenderer&) = delete;
    SDLBorrowedRenderer& operator=(const SDLBorrowedRenderer&) = delete;

    /// True while the program's renderer exists. The first time it is found gone, logs one
    /// error line and lets every texture made here go without destroying it.
    bool RendererAlive();
    /// Keeps the program's draw colour, blend mode and clip, and lifts the clip.
    void BeginFrame();
    /// Gives the program back what BeginFrame kept.
    void EndFrame();
    /// The size drawing is laid out in: the renderer's logical size when the program set one,
    /// else its output size in pixels; 0 by 0 once the renderer is gone.
    Size DrawingSize();

    /// Nothing: the program clears its own frames.
    void Clear() override {}
    /// Nothing: the program presents its own frames.
    void Present() override {}

private:
    std::uint32_t windowId = 0;
    bool watched = false;  ///< the window names the renderer as its own: its going can be seen
    std::shared_ptr<bool> gone = std::make_shared<bool>(false);
    struct Kept {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        int blendMode = 0;
        bool clipped = false;
        int clipX = 0, clipY = 0, clipW = 0, clipH = 0;
    } kept;
};

}  // namespace sdl
