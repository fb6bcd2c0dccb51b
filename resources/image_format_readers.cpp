// SPDX-License-Identifier: Zlib
#include "resources/image_format_readers.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "resources/image_header.h"
#include "resources/image_text_formats.h"

namespace sdl {

bool ImageBytes::Matches(std::size_t at, const char* text, std::size_t count) const
{
    return Has(at, count) && std::memcmp(data + at, text, count) == 0;
}

std::int64_t ImageBytes::BigEndian(std::size_t at, int count) const
{
    std::int64_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | data[at + static_cast<std::size_t>(i)];
    }
    return value;
}

std::int64_t ImageBytes::LittleEndian(std::size_t at, int count) const
{
    std::int64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | data[at + static_cast<std::size_t>(i)];
    }
    return value;
}

namespace {

// Pixels in all, for comparing: sides are clamped (a header may declare 2^32 each), so that
// the product never overflows; no picture means none.
std::int64_t Area(std::int64_t width, std::int64_t height)
{
    constexpr std::int64_t kLongestSide = std::int64_t{1} << 31;
    return width <= 0 || height <= 0 ? 0 : std::min(width, kLongestSide) * std::min(height, kLongestSide);
}

}  // namespace

void DeclaredPictureSize::Consider(std::int64_t otherWidth, std::int64_t otherHeight)
{
    const bool otherRefused = !ImageSizeFits(otherWidth, otherHeight);
    const bool refused = !ImageSizeFits(width, height);
    if (otherRefused != refused ? otherRefused : Area(otherWidth, otherHeight) > Area(width, height)) {
        width = otherWidth;
        height = otherHeight;
    }
}

namespace {

std::int64_t Signed32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int64_t Magnitude(std::int64_t value)
{
    return value < 0 ? -value : value;
}

HeaderReading Declare(DeclaredPictureSize& size, std::int64_t width, std::int64_t height)
{
    size.width = width;
    size.height = height;
    return HeaderReading::Declared;
}

// The decoder takes a file as TGA only by its name; the header has no magic bytes.
bool IsTga(const ImageBytes& bytes)
{
    const std::string& name = bytes.fileName;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.size() - dot != 4) {
        return false;
    }
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "tga";
}

HeaderReading TgaSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    if (!bytes.Has(12, 4)) {
        return HeaderReading::CutShort;
    }
    return Declare(size, bytes.LittleEndian(12, 2), bytes.LittleEndian(14, 2));
}

// An ISO media file whose brand is AVIF, or a JPEG XL code stream or container.
bool IsAvif(const ImageBytes& bytes)
{
    return bytes.Matches(4, "ftyp", 4) && (bytes.Matches(8, "avif", 4) || bytes.Matches(8, "avis", 4));
}

bool IsJxl(const ImageBytes& bytes)
{
    return bytes.Matches(0, "\xFF\x0A", 2) || bytes.Matches(0, "\0\0\0\x0CJXL \r\n\x87\n", 12);
}

HeaderReading NotRead(const ImageBytes& /*bytes*/, DeclaredPictureSize& /*size*/)
{
    return HeaderReading::Unbounded;
}

bool IsIconDirectory(const ImageBytes& bytes, int type)
{
    return bytes.Has(0, 6) && bytes.LittleEndian(0, 2) == 0 && bytes.LittleEndian(2, 2) == type &&
           bytes.LittleEndian(4, 2) > 0;
}

bool IsCur(const ImageBytes& bytes)
{
    return IsIconDirectory(bytes, 2);
}

bool IsIco(const ImageBytes& bytes)
{
    return IsIconDirectory(bytes, 1);
}

// Every entry's bitmap header: the directory's own one-byte sides say nothing of what follows.
HeaderReading IconSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    const std::int64_t count = bytes.LittleEndian(4, 2);
    bool found = false;
    for (std::int64_t i = 0; i < count && bytes.Has(6 + 16 * static_cast<std::size_t>(i), 16); ++i) {
        const auto offset = static_cast<std::size_t>(bytes.LittleEndian(6 + 16 * static_cast<std::size_t>(i) + 12, 4));
        if (!bytes.Has(offset, 12) || bytes.LittleEndian(offset, 4) != 40) {
            continue;  // the decoder reads only this header
        }
        size.Consider(Magnitude(Signed32(bytes.LittleEndian(offset + 4, 4))),
                      Magnitude(Signed32(bytes.LittleEndian(offset + 8, 4))));
        found = true;
    }
    return found ? HeaderReading::Declared : HeaderReading::CutShort;
}

bool IsBmp(const ImageBytes& bytes)
{
    return bytes.Matches(0, "BM", 2);
}

HeaderReading BmpSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    if (!bytes.Has(14, 8)) {
        return HeaderReading::CutShort;
    }
    if (bytes.LittleEndian(14, 4) == 12) {  // the oldest header: 16-bit sides
        return Declare(size, bytes.LittleEndian(18, 2), bytes.LittleEndian(20, 2));
    }
    if (!bytes.Has(18, 8)) {
        return HeaderReading::CutShort;
    }
    return Declare(size, Magnitude(Signed32(bytes.LittleEndian(18, 4))),
                   Magnitude(Signed32(bytes.LittleEndian(22, 4))));
}

bool IsGif(const ImageBytes& bytes)
{
    return bytes.Matches(0, "GIF8", 4);
}

// Past a run of data sub-blocks (each a length byte, then the bytes) and its empty end block;
// the file's size when it ends first.
std::size_t SkipSubBlocks(const ImageBytes& bytes, std::size_t at)
{
    while (bytes.Has(at, 1) && bytes.data[at] != 0) {
        at += 1 + bytes.data[at];
    }
    return std::min(at + 1, bytes.size);
}

// Past a colour table of 3 x 2^(n+1) bytes when the packed field's top bit says there is one.
std::size_t SkipColourTable(std::size_t at, unsigned char packed)
{
    return (packed & 0x80) != 0 ? at + 3 * (std::size_t{2} << (packed & 0x07)) : at;
}

// The decoder gives up on a frame whose code size is beyond 12 bits and reads on from the
// byte after that size, taking what it finds there for blocks; a frame it can decode is
// made at its own size, whatever the screen says.
constexpr unsigned char kLargestCodeSize = 12;
// Below the smallest code size a GIF may have (2), the decoder's code table goes wrong: a
// frame of code size 1 crashes it.
constexpr unsigned char kSmallestCodeSize = 2;

// The blocks that follow the one at `at`: the next block, and, after a frame the decoder
// gives up on, also the byte it reads on from.
void GifBlock(const ImageBytes& bytes, std::size_t at, DeclaredPictureSize& size, std::vector<std::size_t>& next)
{
    const unsigned char block = bytes.data[at];
    if (block == 0x21) {  // extension: a label, then sub-blocks
        next.push_back(SkipSubBlocks(bytes, at + 2));
    } else if (block == 0x2C && bytes.Has(at, 10)) {
        size.Consider(bytes.LittleEndian(at + 5, 2), bytes.LittleEndian(at + 7, 2));
        const std::size_t codeSize = SkipColourTable(at + 10, bytes.data[at + 9]);
        if (bytes.Has(codeSize, 1)) {
            next.push_back(SkipSubBlocks(bytes, codeSize + 1));
            if (bytes.data[codeSize] > kLargestCodeSize) {
                next.push_back(codeSize + 1);
            } else if (bytes.data[codeSize] < kSmallestCodeSize) {
                size.unsafe = "a frame's code size is below 2";
            }
        }
    } else if (block != 0x3B && block != 0x2C) {
        next.push_back(at + 1);  // a stray byte, which the decoder skips too
    }
}

// The logical screen and every image descriptor the decoder may reach, each byte at most
// once: a frame may be far larger than the screen.
HeaderReading GifSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    if (!bytes.Has(0, 13)) {
        return HeaderReading::CutShort;
    }
    size.Consider(bytes.LittleEndian(6, 2), bytes.LittleEndian(8, 2));
    std::vector<bool> seen(bytes.size, false);
    std::vector<std::size_t> waiting{SkipColourTable(13, bytes.data[10])};
    while (!waiting.empty()) {
        const std::size_t at = waiting.back();
        waiting.pop_back();
        if (bytes.Has(at, 1) && !seen[at]) {
            seen[at] = true;
            GifBlock(bytes, at, size, waiting);
        }
    }
    return HeaderReading::Declared;
}

bool IsJpeg(const ImageBytes& bytes)
{
    return bytes.Matches(0, "\xFF\xD8", 2);
}

bool IsFrameMarker(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The first start-of-frame segment carries the size. Segments before it are skipped by their
// lengths; stray bytes between them are skipped as the decoder skips them, to the next marker.
HeaderReading JpegSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    std::size_t at = 2;
    while (bytes.Has(at, 2)) {
        const unsigned char marker = bytes.data[at + 1];
        if (bytes.data[at] != 0xFF || marker == 0xFF) {
            ++at;
        } else if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;  // a stuffed zero, or a marker with no segment
        } else if (!bytes.Has(at + 2, 2)) {
            break;
        } else if (IsFrameMarker(marker)) {
            return bytes.Has(at, 9) ? Declare(size, bytes.BigEndian(at + 7, 2), bytes.BigEndian(at + 5, 2))
                                    : HeaderReading::CutShort;
        } else {
            at += 2 + static_cast<std::size_t>(bytes.BigEndian(at + 2, 2));
        }
    }
    return HeaderReading::CutShort;
}

bool IsLbm(const ImageBytes& bytes)
{
    return bytes.Matches(0, "FORM", 4) && (bytes.Matches(8, "PBM ", 4) || bytes.Matches(8, "ILBM", 4));
}

// Every bitmap header chunk before the body (the decoder keeps the last), found by walking
// the chunks, each padded to an even length.
HeaderReading LbmSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    bool found = false;
    for (std::size_t at = 12; bytes.Has(at, 8) && !bytes.Matches(at, "BODY", 4);) {
        const auto length = static_cast<std::size_t>(bytes.BigEndian(at + 4, 4));
        if (bytes.Matches(at, "BMHD", 4) && bytes.Has(at + 8, 4)) {
            size.Consider(bytes.BigEndian(at + 8, 2), bytes.BigEndian(at + 10, 2));
            found = true;
        }
        at += 8 + length + (length & 1);
    }
    return found ? HeaderReading::Declared : HeaderReading::CutShort;
}

bool IsPcx(const ImageBytes& bytes)
{
    return bytes.Has(0, 3) && bytes.data[0] == 0x0A && bytes.data[2] == 1;
}

HeaderReading PcxSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    if (!bytes.Has(0, 12)) {
        return HeaderReading::CutShort;
    }
    return Declare(size, bytes.LittleEndian(8, 2) - bytes.LittleEndian(4, 2) + 1,
                   bytes.LittleEndian(10, 2) - bytes.LittleEndian(6, 2) + 1);
}

bool IsPng(const ImageBytes& bytes)
{
    return bytes.Matches(0, "\x89PNG\r\n\x1a\n", 8);
}

HeaderReading PngSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    if (!bytes.Has(16, 8)) {
        return HeaderReading::CutShort;
    }
    return Declare(size, bytes.BigEndian(16, 4), bytes.BigEndian(20, 4));
}

bool IsTiff(const ImageBytes& bytes)
{
    return bytes.Matches(0, "II*\0", 4) || bytes.Matches(0, "MM\0*", 4);
}

// ImageWidth (256) and ImageLength (257) of the first directory, the one the decoder reads
// (of a tag given twice, the larger): a SHORT value sits in the first two bytes of the value
// field in the file's byte order, a LONG8 one where the field points.
template <typename Number>
std::int64_t TiffValue(const ImageBytes& bytes, std::size_t entry, const Number& number)
{
    const std::int64_t type = number(entry + 2, 2);
    if (type == 16 || type == 17) {  // LONG8, SLONG8: eight bytes elsewhere; more than 2^32 is refused
        const auto at = static_cast<std::size_t>(number(entry + 8, 4));
        return bytes.Has(at, 8) ? std::max(number(at, 4), number(at + 4, 4)) : -1;
    }
    return number(entry + 8, type == 3 || type == 8 ? 2 : 4);
}

HeaderReading TiffSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    const bool little = bytes.data[0] == 'I';
    const auto number = [&](std::size_t at, int count) {
        return little ? bytes.LittleEndian(at, count) : bytes.BigEndian(at, count);
    };
    if (!bytes.Has(4, 4)) {
        return HeaderReading::CutShort;
    }
    const auto directory = static_cast<std::size_t>(number(4, 4));
    if (!bytes.Has(directory, 2)) {
        return HeaderReading::CutShort;
    }
    std::int64_t sides[2] = {-1, -1};
    const std::int64_t entries = number(directory, 2);
    for (std::int64_t i = 0; i < entries && bytes.Has(directory + 2 + 12 * static_cast<std::size_t>(i), 12); ++i) {
        const std::size_t entry = directory + 2 + 12 * static_cast<std::size_t>(i);
        const std::int64_t tag = number(entry, 2);
        if (tag == 256 || tag == 257) {
            sides[tag - 256] = std::max(sides[tag - 256], TiffValue(bytes, entry, number));
        }
    }
    return sides[0] < 0 || sides[1] < 0 ? HeaderReading::CutShort : Declare(size, sides[0], sides[1]);
}

bool IsXcf(const ImageBytes& bytes)
{
    return bytes.Matches(0, "gimp xcf ", 9);
}

// Past the properties from `at` on, read as the decoder reads them: a colour map, offsets,
// opacity and visibility by what they hold, any other by its length.
std::size_t SkipXcfProperties(const ImageBytes& bytes, std::size_t at)
{
    while (bytes.Has(at, 8) && bytes.BigEndian(at, 4) != 0) {
        const std::int64_t type = bytes.BigEndian(at, 4);
        const auto length = static_cast<std::size_t>(bytes.BigEndian(at + 4, 4));
        at += 8;
        if (type == 1) {  // colour map
            at += 4 + 3 * static_cast<std::size_t>(bytes.Has(at, 4) ? bytes.BigEndian(at, 4) : 0);
        } else if (type == 15) {  // offsets
            at += 8;
        } else if (type == 6 || type == 8) {  // opacity, visibility
            at += 4;
        } else {
            at += length;
        }
    }
    return at + 8;
}

// The canvas, then every layer: the decoder makes a picture of each layer's own size.
// Versions 4 and later add a precision field; 11 and later have 64-bit offsets. The decoder
// reads what is missing at the end of the file as zeros, so only the canvas must be there.
// Whatever the sizes, the decoder allocates what the file's colour maps, tiles and levels
// ask for without checking the allocations, and reads into them: a few dozen bytes crash it
// in several ways, so no XCF file from outside is decoded.
HeaderReading XcfSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    if (!bytes.Has(14, 8)) {
        return HeaderReading::CutShort;
    }
    size.Consider(bytes.BigEndian(14, 4), bytes.BigEndian(18, 4));
    int version = 0;  // "file" is version 0, "v011" version 11
    for (std::size_t at = 10; bytes.Matches(9, "v", 1) && at < 13 && std::isdigit(bytes.data[at]) != 0; ++at) {
        version = version * 10 + (bytes.data[at] - '0');
    }
    size.unsafe = "the decoder allocates what the file asks for unchecked and reads into it";
    std::size_t at = SkipXcfProperties(bytes, version >= 4 ? 30 : 26);
    const int offsetBytes = version >= 11 ? 8 : 4;
    for (; bytes.Has(at, static_cast<std::size_t>(offsetBytes)); at += static_cast<std::size_t>(offsetBytes)) {
        const auto layer = static_cast<std::size_t>(bytes.BigEndian(at, offsetBytes));
        if (layer == 0) {
            break;
        }
        if (bytes.Has(layer, 8)) {
            size.Consider(bytes.BigEndian(layer, 4), bytes.BigEndian(layer + 4, 4));
        }
    }
    return HeaderReading::Declared;
}

bool IsWebp(const ImageBytes& bytes)
{
    return bytes.Matches(0, "RIFF", 4) && bytes.Matches(8, "WEBP", 4);
}

// The first chunk: a lossy frame (14-bit sides after its start code), a lossless one (14-bit
// sides less one, packed) or the extended header's canvas (24-bit sides less one).
HeaderReading WebpSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    if (bytes.Matches(12, "VP8 ", 4) && bytes.Has(26, 4)) {
        return Declare(size, bytes.LittleEndian(26, 2) & 0x3FFF, bytes.LittleEndian(28, 2) & 0x3FFF);
    }
    if (bytes.Matches(12, "VP8L", 4) && bytes.Has(21, 4)) {
        const std::int64_t bits = bytes.LittleEndian(21, 4);
        return Declare(size, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (bytes.Matches(12, "VP8X", 4) && bytes.Has(24, 6)) {
        return Declare(size, bytes.LittleEndian(24, 3) + 1, bytes.LittleEndian(27, 3) + 1);
    }
    return HeaderReading::CutShort;
}

bool IsQoi(const ImageBytes& bytes)
{
    return bytes.Matches(0, "qoif", 4);
}

HeaderReading QoiSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    if (!bytes.Has(4, 8)) {
        return HeaderReading::CutShort;
    }
    return Declare(size, bytes.BigEndian(4, 4), bytes.BigEndian(8, 4));
}

}  // namespace

const std::vector<ImageFormatReader>& ImageFormatReaders()
{
    static const std::vector<ImageFormatReader> readers{
        {"TGA", &IsTga, &TgaSize},    {"AVIF", &IsAvif, &NotRead}, {"CUR", &IsCur, &IconSize},
        {"ICO", &IsIco, &IconSize},   {"BMP", &IsBmp, &BmpSize},   {"GIF", &IsGif, &GifSize},
        {"JPEG", &IsJpeg, &JpegSize}, {"JXL", &IsJxl, &NotRead},   {"LBM", &IsLbm, &LbmSize},
        {"PCX", &IsPcx, &PcxSize},    {"PNG", &IsPng, &PngSize},   {"PNM", &IsPnm, &PnmSize},
        {"PAM", &IsPam, &PamSize},    {"SVG", &IsSvg, &SvgSize},   {"TIFF", &IsTiff, &TiffSize},
        {"XCF", &IsXcf, &XcfSize},    {"XPM", &IsXpm, &XpmSize},   {"XV", &IsXv, &XvSize},
        {"WEBP", &IsWebp, &WebpSize}, {"QOI", &IsQoi, &QoiSize},
    };
    return readers;
}

}  // namespace sdl
