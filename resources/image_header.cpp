// SPDX-License-Identifier: Zlib
#include "resources/image_header.h"

#include <cstring>

namespace sdl {

namespace {

std::int64_t BigEndian(const unsigned char* at, int count)
{
    std::int64_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | at[i];
    }
    return value;
}

std::int64_t LittleEndian(const unsigned char* at, int count)
{
    std::int64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | at[i];
    }
    return value;
}

bool StartsWith(const unsigned char* bytes, std::size_t size, const char* magic, std::size_t length)
{
    return size >= length && std::memcmp(bytes, magic, length) == 0;
}

// The first start-of-frame segment carries the size; the segments before it are skipped by
// their lengths.
bool JpegSize(const unsigned char* bytes, std::size_t size, std::int64_t& width, std::int64_t& height)
{
    std::size_t at = 2;
    while (at + 9 <= size) {
        if (bytes[at] != 0xFF) {
            return false;
        }
        const unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            height = BigEndian(bytes + at + 5, 2);
            width = BigEndian(bytes + at + 7, 2);
            return true;
        }
        at += 2 + static_cast<std::size_t>(BigEndian(bytes + at + 2, 2));
    }
    return false;
}

}  // namespace

bool DeclaredImageSize(const unsigned char* bytes, std::size_t size, std::int64_t& width, std::int64_t& height)
{
    if (StartsWith(bytes, size, "\x89PNG\r\n\x1a\n", 8)) {
        if (size < 24) {
            return false;
        }
        width = BigEndian(bytes + 16, 4);
        height = BigEndian(bytes + 20, 4);
        return true;
    }
    if (StartsWith(bytes, size, "\xFF\xD8", 2)) {
        return JpegSize(bytes, size, width, height);
    }
    if (StartsWith(bytes, size, "GIF8", 4) && size >= 10) {
        width = LittleEndian(bytes + 6, 2);
        height = LittleEndian(bytes + 8, 2);
        return true;
    }
    if (StartsWith(bytes, size, "BM", 2) && size >= 26) {
        if (LittleEndian(bytes + 14, 4) == 12) {  // the oldest header: 16-bit sides
            width = LittleEndian(bytes + 18, 2);
            height = LittleEndian(bytes + 20, 2);
            return true;
        }
        width = static_cast<std::int32_t>(LittleEndian(bytes + 18, 4));
        height = static_cast<std::int32_t>(LittleEndian(bytes + 22, 4));
        width = width < 0 ? -width : width;
        height = height < 0 ? -height : height;
        return true;
    }
    return false;
}

}  // namespace sdl
