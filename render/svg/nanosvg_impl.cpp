// SPDX-License-Identifier: Zlib
// The one translation unit that compiles nanosvg's parser and rasteriser.
// The copy that ships with SDL2_image marks a callback SDLCALL, so SDL's headers come first.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define NANOSVG_IMPLEMENTATION
#define NANOSVGRAST_IMPLEMENTATION
#include <nanosvg.h>
#include <nanosvgrast.h>
