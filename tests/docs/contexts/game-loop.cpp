// SPDX-License-Identifier: Zlib
// Statements in a game's own function that runs its loop: `window` and `renderer` are the
// game's, `options` what the pause menu's options change (examples/pause-menu/main.cpp).
#include "padui_all_headers.h"

[[maybe_unused]] static void DocBlock(SDL_Window* window, SDL_Renderer* renderer)
{
    pausemenu::GameOptions options;
    // @BLOCK@
}
