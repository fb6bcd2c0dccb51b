// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The pixels of the program's window as the last frame left them, for tests of a program's
/// screens. Both back ends draw through an SDL renderer on one window, which this reads back.

#include "../../app/native_handles.h"

struct SDL_Window;

namespace sdl {

/// The program's one window: the first that SDL knows; null before it is made.
SDL_Window* ProgramWindow();

/// A 32-bit ARGB8888 surface of the window's output size, or empty (no window, or SDL refused;
/// logged).
SurfaceHandle CaptureWindowPixels();

}  // namespace sdl
