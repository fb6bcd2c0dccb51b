// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The size an image file says it has, read from its header before anything is decoded, so
/// that a file declaring a picture too large to hold is refused before a byte is allocated.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sdl {

/// The most pixels along one side, and in all, that a decoded picture may have.
constexpr std::int64_t kMaxImageSide = 16384;
/// The most pixels of a decoded picture in all (256 MiB at 4 bytes a pixel).
constexpr std::int64_t kMaxImagePixels = std::int64_t{1} << 26;

/// Width and height as the header of a file in memory declares them, for every format the
/// image decoder reads (a BMP's height without its sign; of several pictures in one file,
/// the largest); false for other formats and for a header cut short.
bool DeclaredImageSize(const unsigned char* bytes, std::size_t size, std::int64_t& width, std::int64_t& height);

/// True when a picture of this size may be decoded: at most kMaxImageSide a side and
/// kMaxImagePixels in all.
bool ImageSizeFits(std::int64_t width, std::int64_t height);

/// Empty when the file in memory may be decoded, else why not: its header declares a size
/// beyond the limit, or it is in a format whose size cannot be known before decoding (an SVG
/// that declares none, AVIF, JPEG XL), or it holds what the decoder is known to crash on (a
/// GIF frame of a code size below 2; any XCF file). `fileName` names the formats known only by
/// their extension. Bytes of no format read here, or a header cut short, are left to the decoder, which fails on them
/// without allocating a picture.
std::string RefusedImageSize(const unsigned char* bytes, std::size_t size, const std::string& fileName);

}  // namespace sdl
