// SPDX-License-Identifier: Zlib
#pragma once
// One small reader for each format the image decoder takes, which finds the size a file says
// its picture has without decoding it. A reader that finds the size of several pictures in
// one file (frames, layers, icons) gives the largest, since the decoder may make any of them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sdl {

// A file's bytes, read with bounds: nothing past the end is ever looked at.
struct ImageBytes {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::string fileName;  // names a format that has no magic bytes (TGA) by its extension

    bool Has(std::size_t at, std::size_t count) const { return at <= size && count <= size - at; }
    bool Matches(std::size_t at, const char* text, std::size_t count) const;
    std::int64_t BigEndian(std::size_t at, int count) const;
    std::int64_t LittleEndian(std::size_t at, int count) const;
};

// What a reader made of a file it recognised.
enum class HeaderReading {
    Declared,  // the size is in `width` and `height`
    CutShort,  // no size could be read: the decoder cannot read one either and fails on its own
    Unbounded  // the format's size cannot be known before decoding (or is not read here)
};

struct DeclaredPictureSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    // Set when the file holds what the decoder is known to crash on, whatever its size.
    const char* unsafe = nullptr;

    // Keeps the larger of the two sizes: the one the limit refuses, else the one of more pixels.
    void Consider(std::int64_t otherWidth, std::int64_t otherHeight);
};

struct ImageFormatReader {
    const char* name;
    bool (*recognises)(const ImageBytes& bytes);
    HeaderReading (*read)(const ImageBytes& bytes, DeclaredPictureSize& size);
};

// In the order the decoder tries the formats, so that the first that recognises a file is
// the format it is decoded as.
const std::vector<ImageFormatReader>& ImageFormatReaders();

}  // namespace sdl
