// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Loading image files into textures, and drawing a texture fitted into a rectangle.

#include <cstdint>
#include <optional>
#include <string>

#include "../render/render_types.h"

namespace sdl {
class IRenderer;
class ITexture;
}  // namespace sdl

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// How an SVG image file is drawn when it is not simply loaded at the size it declares.
struct SvgLook {
    int width = 0;   ///< pixels across; 0 with height 0: the declared size
    int height = 0;  ///< pixels down
    /// The colour currentColor stands for where the document sets none (a symbolic icon in
    /// the program's foreground colour); empty: the document's own default, black.
    std::optional<sdl::Color> currentColor;
};

namespace Draw {
/// Finds the file through ImageSearchPaths; a new texture the caller owns, or null. A file
/// whose header declares a picture beyond the size limit (see resources/image_header.h), or
/// one whose size cannot be known before decoding, is not decoded: one logged line, and a
/// texture holding nothing, as for a file that cannot be decoded.
sdl::ITexture* LoadTexture(sdl::IRenderer& renderer, const std::string& name);
/// The same for an SVG file, drawn by the renderer's own SVG path as `look` asks. Null, with
/// the line LoadTexture logs, when the file is not found, and with a line of its own when it
/// cannot be read.
sdl::ITexture* LoadTexture(sdl::IRenderer& renderer, const std::string& name, const SvgLook& look);
/// Finds the file through ImageSearchPaths as LoadTexture does, with the line it logs when the
/// file is not there, and counts it as opened: for a caller that reads the file elsewhere.
bool FindImageFile(const std::string& name, std::string& path);
/// True for a name ending in ".svg", in any case: a file the renderer can draw at any size.
bool IsSvgName(const std::string& name);
/// The image cache's key for an SVG file drawn as `look` asks: the name, then the size and
/// colour after a NUL byte, which no file name holds, so that it meets no other file's key.
std::string SvgCacheKey(const std::string& name, const SvgLook& look);
/// How many image files LoadTexture has found and handed to a renderer since the process
/// started: what benchmarks and tests read to see that a frame opened no file.
std::int64_t FilesOpened();
}  // namespace Draw

/// As large as fits into the target with its proportions kept, centred.
void DrawTextureFitted(sdl::IRenderer& renderer, sdl::ITexture& texture, const sdl::Rect& target);
/// How DrawTextureFitted draws the texture in `target`: the factor that makes it as large as
/// fits, and in `corner` its top-left corner, centred.
float FitTexture(sdl::ITexture& texture, const sdl::Rect& target, sdl::Point& corner);

}  // namespace padui_names
