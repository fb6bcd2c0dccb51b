// SPDX-License-Identifier: Zlib
#pragma once
// The pause menu of the example game: a dialog over the frozen game with Resume, Options and
// Quit to desktop, and an options dialog with three rows of choices. Built by the example,
// by its benchmark and by its tests.

#include <cstdint>
#include <functional>

#include "widgets/dialog_widget.h"
#include "widgets/screen_stack.h"

namespace pausemenu {

// What the options change in the game; the rows start at these values and keep them.
struct GameOptions {
    std::int32_t paddleSpeed = 1;  // Slow, Normal, Fast
    std::int32_t ballSpeed = 1;    // Slow, Normal, Fast
    std::int32_t sound = 1;        // Off, On
};

class PauseScreen : public sdl::DialogWidget {
public:
    PauseScreen(sdl::ScreenStack& stack, GameOptions& options, const std::function<void()>& resume);
};

class OptionsScreen : public sdl::DialogWidget {
public:
    OptionsScreen(sdl::ScreenStack& stack, GameOptions& options);
};

// Empties the stack and puts the pause screen on it, so that every pause starts at Resume;
// Back there resumes too. Quit to desktop queues the quit event a window close gives.
void ShowPauseMenu(sdl::ScreenStack& stack, GameOptions& options, const std::function<void()>& resume);

}  // namespace pausemenu
