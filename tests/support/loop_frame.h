// SPDX-License-Identifier: Zlib
#pragma once
// One frame drawn by the event loop, as a RedrawEvent makes it, for tests that check what a
// frame sees without running the loop.

#include <SDL.h>

#include <algorithm>

#include "events/event_manager.h"
#include "render/irenderer.h"
#include "widgets/widget.h"

namespace padui_test {

inline void DrawLoopFrame(sdl::Widget& root, sdl::IRenderer& renderer)
{
    sdl::CurrentRenderer = &renderer;
    sdl::RunningWidgets.push_back(&root);
    SDL_Event redraw{};
    redraw.type = sdl::RedrawEvent;
    sdl::EventManager loop;
    loop.Dispatch(redraw, root);
    sdl::RunningWidgets.erase(std::find(sdl::RunningWidgets.begin(), sdl::RunningWidgets.end(), &root));
    sdl::CurrentRenderer = nullptr;
}

}  // namespace padui_test
