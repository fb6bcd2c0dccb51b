// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The size an image file says it has, read from its header before anything is decoded, so
/// that a file declaring a picture too large to hold is refused before a byte is allocated.

#include <cstddef>
#include <cstdint>

namespace sdl {

/// The most pixels along one side, and in all, that a decoded picture may have.
constexpr std::int64_t kMaxImageSide = 16384;
/// The most pixels of a decoded picture in all (256 MiB at 4 bytes a pixel).
constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 26;

/// Width and height as the header of a PNG, JPEG, GIF or BMP file in memory declares them
/// (a BMP's height without its sign); false for other formats and for a header cut short.
bool DeclaredImageSize(const unsigned char* bytes, std::size_t size, std::int64_t& width, std::int64_t& height);

}  // namespace sdl
