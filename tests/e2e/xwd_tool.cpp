// SPDX-License-Identifier: Zlib
// Reads a screenshot in X window dump format (as `xwd -root` writes it), saves it as PNG
// and answers pixel questions about it, for the end-to-end scripts.
//
//   padui-xwd-tool in.xwd out.png                  convert
//   padui-xwd-tool in.xwd - probe X Y              print the pixel as RRGGBB
//   padui-xwd-tool in.xwd - count X Y W H RRGGBB   print how many pixels of the area have that colour

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Turns a screenshot dump into 0xRRGGBB pixels in memory, then writes them as PNG, answers one
// question about them, or does both. ReadXwd checks the header and fills an XwdImage, which
// SavePng and the pixel lookup in main then only read. The exit status is 2 for wrong usage, 1
// when reading or writing fails and 0 otherwise.
struct XwdImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
};

// Needs four readable bytes at `p`: 00 00 00 64 gives 100. The bytes are widened to unsigned
// before the shift, as a first byte of 0x80 or more would overflow a signed int.
std::uint32_t BigEndian32(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Counts the zero bits below the mask's lowest set bit: 0xFF0000 gives 16. An empty mask has no
// such bit and gives 0 instead of looping for ever.
int ShiftOf(std::uint32_t mask)
{
    int shift = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// On false `error` holds the reason; the width and height may already be set by then, so the image
// counts only after true.
bool ReadXwd(const std::string& path, XwdImage& image, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 100 bytes are the 25 header fields of four bytes read below. A file that cannot be opened
    // yields no bytes and ends here too.
    if (bytes.size() < 100) {
        error = "file too short for an XWD header";
        return false;
    }
    std::uint32_t field[25];
    for (int i = 0; i < 25; ++i) {
        // The header is read as big-endian whatever `byteOrder` says; that field governs the
        // pixels only.
        field[i] = BigEndian32(&bytes[static_cast<size_t>(i) * 4]);
    }
    const std::uint32_t headerSize = field[0];
    const std::uint32_t format = field[2];
    const std::uint32_t byteOrder = field[7];
    const std::uint32_t bitsPerPixel = field[11];
    const std::uint32_t bytesPerLine = field[12];
    const std::uint32_t masks[3] = {field[14], field[15], field[16]};
    const std::uint32_t colours = field[19];
    image.width = static_cast<int>(field[4]);
    image.height = static_cast<int>(field[5]);
    if (format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24)) {
        error = "only true-colour ZPixmap dumps of 24 or 32 bits per pixel are read";
        return false;
    }
    // The pixels follow the header and a colour table of 12 bytes an entry: a header of 101 bytes
    // and 256 colours put them at 101 + 3072 = 3173.
    const size_t offset = headerSize + static_cast<size_t>(colours) * 12;
    if (bytes.size() < offset + static_cast<size_t>(bytesPerLine) * static_cast<size_t>(image.height)) {
        error = "file too short for its pixels";
        return false;
    }
    const size_t pixelBytes = bitsPerPixel / 8;
    image.rgb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows are stepped by bytesPerLine, not by width times pixelBytes, because a line may
            // end in padding.
            const unsigned char* p = &bytes[offset + static_cast<size_t>(y) * bytesPerLine + x * pixelBytes];
            // Gathers the pixel from its most significant byte down: with byte order 0 the bytes
            // 33 22 11 00 become 0x00112233.
            std::uint32_t value = 0;
            for (size_t b = 0; b < pixelBytes; ++b) {
                const size_t index = byteOrder == 0 ? pixelBytes - 1 - b : b;  // 0: least significant first
                value = (value << 8) | p[index];
            }
            std::uint32_t rgb = 0;
            for (int c = 0; c < 3; ++c) {
                // Moves the masked channel down to bit 0: mask 0xFF00 takes 0x22 out of
                // 0x00112233. Red comes first, so it ends up in the top byte of the three.
                const std::uint32_t channel = (value & masks[c]) >> ShiftOf(masks[c]);
                rgb = (rgb << 8) | (channel & 0xff);
            }
            image.rgb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)] = rgb;
        }
    }
    return true;
}

bool SavePng(const XwdImage& image, const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return false;
    }
    for (int y = 0; y < image.height; ++y) {
        // The pitch counts bytes, so the row's start is worked out on a byte pointer before the
        // cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) +
                                                     static_cast<size_t>(y) * static_cast<size_t>(surface->pitch));
        for (int x = 0; x < image.width; ++x) {
            // The surface has an alpha channel and the stored pixels have 0 there; without the
            // 0xFF the picture would be fully transparent.
            row[x] = 0xFF000000u |
                     image.rgb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
        }
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s in.xwd out.png|- [probe X Y | count X Y W H RRGGBB]\n", argv[0]);
        return 2;
    }
    XwdImage image;
    std::string error;
    if (!ReadXwd(argv[1], image, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::string out = argv[2];
    if (out != "-" && !SavePng(image, out)) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    const std::string command = argc > 3 ? argv[3] : "";
    const auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
            // No 0xRRGGBB pixel has this value, so the parts of a counted area that lie outside
            // the image do not match an RRGGBB colour. A probe out there prints eight digits,
            // FFFFFFFF.
            return 0xFFFFFFFFu;
        }
        return image.rgb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
    };
    if (command == "probe" && argc == 6) {
        std::printf("%06X\n", at(std::atoi(argv[4]), std::atoi(argv[5])));
    } else if (command == "count" && argc == 9) {
        const int x0 = std::atoi(argv[4]);
        const int y0 = std::atoi(argv[5]);
        const int w = std::atoi(argv[6]);
        const int h = std::atoi(argv[7]);
        const auto colour = static_cast<std::uint32_t>(std::strtoul(argv[8], nullptr, 16));
        long count = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                count += at(x, y) == colour ? 1 : 0;
            }
        }
        std::printf("%ld\n", count);
    } else if (!command.empty()) {
        // A known command with the wrong number of arguments ends here as well, after any PNG has
        // been written.
        std::fprintf(stderr, "unknown command %s\n", command.c_str());
        return 2;
    }
    return 0;
}
