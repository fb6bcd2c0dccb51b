// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Loading image files into textures, and drawing a texture fitted into a rectangle.

#include <cstdint>
#include <string>

#include "../render/render_types.h"

namespace sdl {
class IRenderer;
class ITexture;
}  // namespace sdl

namespace Draw {
/// Finds the file through ImageSearchPaths; a new texture the caller owns, or null.
sdl::ITexture* LoadTexture(sdl::IRenderer& renderer, const std::string& name);
/// How many image files LoadTexture has found and handed to a renderer since the process
/// started: what benchmarks and tests read to see that a frame opened no file.
std::int64_t FilesOpened();
}  // namespace Draw

/// As large as fits into the target with its proportions kept, centred.
void DrawTextureFitted(sdl::IRenderer& renderer, sdl::ITexture& texture, const sdl::Rect& target);
