// SPDX-License-Identifier: Zlib
// The size refusal before decoding, one row per format the image decoder reads: a file of a
// few dozen bytes declaring a huge picture is refused by the background loader and by
// Draw::LoadTexture without reaching the decoder, and a small valid picture of each format
// still loads. The fixtures are written here, byte by byte.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/allocation_limit.h"
#include "resources/draw.h"
#include "resources/file_search.h"
#include "resources/image_header.h"
#include "resources/image_loader.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::TempDir;

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::string Little(std::uint64_t value, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::string Big(std::uint64_t value, int count)
{
    std::string bytes;
    for (int i = count - 1; i >= 0; --i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

std::string Text(const char* text)
{
    return std::string(text);
}

// A version 3 bitmap header (40 bytes) of 32 bits a pixel.
std::string BitmapInfo(std::uint32_t width, std::uint32_t height)
{
    return Little(40, 4) + Little(width, 4) + Little(height, 4) + Little(1, 2) + Little(32, 2) + std::string(24, '\0');
}

// An icon directory (type 1) or cursor directory (type 2) of one entry, its bitmap after it.
std::string IconFile(int type, std::uint32_t width, std::uint32_t height, const std::string& pixels)
{
    const std::string bitmap = BitmapInfo(width, height) + pixels;
    return Little(0, 2) + Little(static_cast<std::uint32_t>(type), 2) + Little(1, 2) + Bytes({1, 1, 0, 0}) +
           Little(1, 2) + Little(32, 2) + Little(static_cast<std::uint32_t>(bitmap.size()), 4) + Little(22, 4) + bitmap;
}

std::string TgaFile(std::uint32_t width, std::uint32_t height, const std::string& pixels)
{
    return Bytes({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + Little(width, 2) + Little(height, 2) + Bytes({24, 0x20}) +
           pixels;
}

// A TIFF directory entry: tag, type (3 SHORT, 4 LONG), one value.
std::string TiffEntry(bool little, std::uint32_t tag, std::uint32_t type, std::uint32_t value)
{
    const auto number = [little](std::uint32_t n, int count) { return little ? Little(n, count) : Big(n, count); };
    return number(tag, 2) + number(type, 2) + number(1, 4) +
           (type == 3 ? number(value, 2) + number(0, 2) : number(value, 4));
}

std::string TiffDeclaring(bool little, std::uint32_t width, std::uint32_t height)
{
    const auto number = [little](std::uint32_t n, int count) { return little ? Little(n, count) : Big(n, count); };
    return (little ? Text("II*") + Bytes({0}) : Text("MM") + Bytes({0, '*'})) + number(8, 4) + number(2, 2) +
           TiffEntry(little, 256, 4, width) + TiffEntry(little, 257, 3, height) + number(0, 4);
}

// One red pixel, uncompressed RGB in one strip.
std::string TiffRedPixel()
{
    std::string entries;
    const std::uint32_t values[][3] = {{256, 3, 1}, {257, 3, 1}, {258, 3, 8}, {259, 3, 1}, {262, 3, 2},
                                       {273, 4, 0}, {277, 3, 3}, {278, 3, 1}, {279, 4, 3}};
    const std::uint32_t dataAt = 8 + 2 + 9 * 12 + 4;
    for (const auto& value : values) {
        entries += TiffEntry(true, value[0], value[1], value[0] == 273 ? dataAt : value[2]);
    }
    return Text("II*") + Bytes({0}) + Little(8, 4) + Little(9, 2) + entries + Little(0, 4) + Bytes({0xFF, 0, 0});
}

// A canvas of canvas x canvas, then one layer of each side given.
std::string XcfDeclaring(std::uint32_t canvas, std::initializer_list<std::uint32_t> layers)
{
    const std::string header = Text("gimp xcf file") + Bytes({0}) + Big(canvas, 4) + Big(canvas, 4) + Big(0, 4) +
                               Big(0, 4) + Big(0, 4);  // the end property
    auto layerAt = static_cast<std::uint32_t>(header.size() + 4 * (layers.size() + 1));
    std::string offsets;
    std::string bodies;
    for (const std::uint32_t side : layers) {
        offsets += Big(layerAt, 4);
        bodies += Big(side, 4) + Big(side, 4) + Big(0, 4);
        layerAt += 12;
    }
    return header + offsets + Big(0, 4) + bodies;
}

std::string WebpFile(const char* chunk, const std::string& data)
{
    return Text("RIFF") + Little(static_cast<std::uint32_t>(12 + data.size()), 4) + Text("WEBP") + Text(chunk) +
           Little(static_cast<std::uint32_t>(data.size()), 4) + data;
}

std::string Svg(const char* attributes)
{
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + attributes +
           "><rect width='40000' height='40000' fill='#ff0000'/></svg>";
}

std::string TooLarge(const char* declared)
{
    return std::string("the declared size ") + declared + " is too large (at most 16384 a side and 67108864 pixels)";
}

std::string Unknowable(const char* format)
{
    return std::string("the size of this ") + format +
           " picture cannot be known before it is decoded, so it is not decoded";
}

struct HugeRow {
    const char* file;
    std::string bytes;
    std::string refusal;
};

std::vector<HugeRow> HugeRows()
{
    const std::string gifScreen =
        Text("GIF89a") + Little(1, 2) + Little(1, 2) + Bytes({0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0});
    return {
        {"huge.tga", TgaFile(20000, 20000, ""), TooLarge("20000 x 20000")},
        {"huge.avif", Big(24, 4) + Text("ftypavif") + Big(0, 4) + Text("avifmif1"), Unknowable("AVIF")},
        {"huge.cur", IconFile(2, 20000, 40000, ""), TooLarge("20000 x 40000")},
        {"huge.ico", IconFile(1, 40000, 2, ""), TooLarge("40000 x 2")},
        {"huge.bmp", Text("BM") + std::string(12, '\0') + BitmapInfo(20000, static_cast<std::uint32_t>(-20000)),
         TooLarge("20000 x 20000")},
        // The screen is 1 x 1; the frame in it is 20000 x 20000.
        {"frame.gif",
         gifScreen + Bytes({0x2C, 0, 0, 0, 0}) + Little(20000, 2) + Little(20000, 2) +
             Bytes({0, 2, 2, 0x44, 1, 0, 0x3B}),
         TooLarge("20000 x 20000")},
        // After a first frame of 1 x 1 and an extension, a second one of 1 x 16385.
        {"second.gif",
         gifScreen + Bytes({0x2C, 0,    0, 0, 0, 1, 0, 1, 0,    0, 2, 2, 0x44, 1, 0,
                            0x21, 0xF9, 4, 0, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0,    1, 0}) +
             Little(16385, 2) + Bytes({0, 2, 2, 0x44, 1, 0, 0x3B}),
         TooLarge("1 x 16385")},
        // A first frame whose code size (13 bits) the decoder gives up on: it reads the frame's
        // data as blocks and finds a second frame there.
        {"codesize.gif",
         gifScreen + Bytes({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 13, 0x0B, 0x2C, 0, 0, 0, 0}) + Little(20000, 2) +
             Little(20000, 2) + Bytes({0, 2, 2, 0x44, 1, 0, 0x3B}),
         TooLarge("20000 x 20000")},
        // Not large, but of a code size below the smallest a GIF may have, which crashes the decoder.
        {"codesize1.gif", gifScreen + Bytes({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 2, 0x44, 1, 0, 0x3B}),
         "the GIF picture cannot be decoded safely: a frame's code size is below 2"},
        // Stray bytes before the frame, which the decoder skips.
        {"stray.gif",
         gifScreen + Bytes({0, 0x53, 0x2C, 0, 0, 0, 0}) + Little(20000, 2) + Little(20000, 2) +
             Bytes({0, 2, 2, 0x44, 1, 0, 0x3B}),
         TooLarge("20000 x 20000")},
        {"huge.jpg",
         Bytes({0xFF, 0xD8, 0xFF, 0xDB, 0, 4, 0, 0, 0x17, 0xFF, 0xC0, 0, 0x0B, 8}) + Big(30000, 2) + Big(65000, 2) +
             Bytes({1, 1, 0x11, 0}),
         TooLarge("65000 x 30000")},
        // A stuffed zero before the frame, which the decoder skips as it skips stray bytes.
        {"stuffed.jpg",
         Bytes({0xFF, 0xD8, 0xFF, 0x00, 0xFF, 0xC0, 0, 0x0B, 8}) + Big(30000, 2) + Big(65000, 2) +
             Bytes({1, 1, 0x11, 0}),
         TooLarge("65000 x 30000")},
        {"huge.jxl", Bytes({0xFF, 0x0A, 0xFF, 0x07, 0x08, 0x83}), Unknowable("JXL")},
        {"huge.lbm",
         Text("FORM") + Big(32, 4) + Text("ILBMBMHD") + Big(20, 4) + Big(40000, 2) + Big(40000, 2) +
             std::string(16, '\0'),
         TooLarge("40000 x 40000")},
        // The whole 128-byte header: the decoder reads no shorter one.
        // Two bitmap headers before the body: the decoder keeps the last.
        {"second.lbm",
         Text("FORM") + Big(52, 4) + Text("ILBMBMHD") + Big(4, 4) + Big(1, 2) + Big(1, 2) + Text("BMHD") + Big(4, 4) +
             Big(40000, 2) + Big(40000, 2) + Text("BODY") + Big(0, 4),
         TooLarge("40000 x 40000")},
        {"huge.pcx",
         Bytes({0x0A, 5, 1, 8, 0, 0, 0, 0}) + Little(19999, 2) + Little(19999, 2) + std::string(53, '\0') + Bytes({3}) +
             Little(20000, 2) + std::string(60, '\0'),
         TooLarge("20000 x 20000")},
        {"huge.png",
         Text("\x89PNG\r\n\x1a\n") + Big(13, 4) + Text("IHDR") + Big(20000, 4) + Big(20000, 4) + Bytes({8, 6, 0, 0, 0}),
         TooLarge("20000 x 20000")},
        {"huge.pbm", Text("P1\n20000 20000\n0 1 0"), TooLarge("20000 x 20000")},
        {"huge.ppm", Text("P3\n# made by hand\n 20000\t16385\n255\n255 0 0"), TooLarge("20000 x 16385")},
        // A comment ends at a carriage return too.
        {"return.ppm", Text("P6 # made by hand\r20000 20000\n255\n"), TooLarge("20000 x 20000")},
        {"raw.ppm", Text("P6\n20000 20000\n255\n") + Bytes({0xFF, 0, 0}), TooLarge("20000 x 20000")},
        {"huge.pam", Text("P7\nWIDTH 20000\nHEIGHT 20000\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n"),
         TooLarge("20000 x 20000")},
        {"size.svg", Svg("width='20000' height='20000'"), TooLarge("20000 x 20000")},
        {"inches.svg", Svg("width='300in' height='3in'"), TooLarge("28800 x 288")},
        {"viewbox.svg", Svg("viewBox='0 0 30000 30000'"), TooLarge("30000 x 30000")},
        {"nosize.svg", Svg(""), Unknowable("SVG")},
        // A width beyond any number of pixels.
        {"extreme.svg", Svg("width='5e30' height='2'"), TooLarge("1099511627776 x 2")},
        {"little.tif", TiffDeclaring(true, 20000, 20000), TooLarge("20000 x 20000")},
        // Sides as LONG8 (type 16), whose eight bytes are where the entry points.
        {"long8.tif",
         Text("II*") + Bytes({0}) + Little(8, 4) + Little(2, 2) + Little(256, 2) + Little(16, 2) + Little(1, 4) +
             Little(38, 4) + Little(257, 2) + Little(16, 2) + Little(1, 4) + Little(38, 4) + Little(0, 4) +
             Little(20000, 4) + Little(0, 4),
         TooLarge("20000 x 20000")},
        {"big.tif", TiffDeclaring(false, 1, 20000), TooLarge("1 x 20000")},
        {"canvas.xcf", XcfDeclaring(20000, {1}), TooLarge("20000 x 20000")},
        // Cut short after the canvas: the decoder reads the rest as zeros and makes the canvas.
        {"short.xcf", Text("gimp xcf file") + Bytes({0}) + Big(11520, 4) + Big(18249, 4) + Bytes({0, 0, 0}),
         TooLarge("11520 x 18249")},
        // Not large, but with a colour map of 2^32 - 9 colours: the decoder's allocation for it
        // fails and it reads into nothing. No XCF file is decoded.
        {"colours.xcf",
         Text("gimp xcf file") + Bytes({0}) + Big(1, 4) + Big(1, 4) + Big(2, 4) + Big(1, 4) + Big(1, 4) +
             Big(0xFFFFFFF7, 4) + Big(0, 8),
         "the XCF picture cannot be decoded safely: the decoder allocates what the file asks for unchecked and "
         "reads into it"},
        {"layer.xcf", XcfDeclaring(1, {20000}), TooLarge("20000 x 20000")},
        // Of two layers too large, the one of more pixels, with sides as large as the header holds.
        {"layers.xcf", XcfDeclaring(1, {20000, 0xFFFFFFFF}), TooLarge("4294967295 x 4294967295")},
        {"huge.xpm", Text("/* XPM */\nstatic char *x[] = {\n\"20000 20000 1 1\",\n\". c #FF0000\",\n"),
         TooLarge("20000 x 20000")},
        {"huge.xv", Text("P7 332\n#END_OF_COMMENTS\n20000 20000 255\n"), TooLarge("20000 x 20000")},
        // The decoder drops carriage returns wherever they are in a line.
        {"returns.xv", Text("P7 332\r\n#END_OF\r_COMMENTS\r\n2\r0000 20000 255\r\n"), TooLarge("20000 x 20000")},
        {"lossy.webp", WebpFile("VP8 ", Bytes({0, 0, 0, 0x9D, 1, 0x2A, 0xFF, 0x3F, 0xFF, 0x3F})),
         TooLarge("16383 x 16383")},
        {"lossless.webp", WebpFile("VP8L", Bytes({0x2F, 0xFF, 0xFF, 0xFF, 0x0F})), TooLarge("16384 x 16384")},
        {"extended.webp", WebpFile("VP8X", std::string(4, '\0') + Little(19999, 3) + Little(19999, 3)),
         TooLarge("20000 x 20000")},
        {"huge.qoi", Text("qoif") + Big(16000, 4) + Big(16000, 4) + Bytes({4, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
         TooLarge("16000 x 16000")},
    };
}

class ImageHeaderTest : public ::testing::Test {
protected:
    void SetUp() override { ImageSearchPaths.push_back(dir.Path()); }
    void TearDown() override { ResetSearchPaths(ImageSearchPaths); }

    padui_test::SdlSession session;
    TempDir dir;
};

// Neither the loader nor LoadTexture reaches the decoder: the loader gives the refusal as its
// error (with the ceiling installed, a decode would have logged a refused allocation or given
// the decoder's own error), and LoadTexture logs its line and never asks the renderer to
// decode the file.
TEST_F(ImageHeaderTest, HugeDeclaredSizesOfEveryFormatAreRefusedBeforeDecoding)
{
    InstallAllocationLimit();
    for (const HugeRow& row : HugeRows()) {
        SCOPED_TRACE(row.file);
        const std::string path = dir.File(row.file);
        padui_test::WriteFile(path, row.bytes);
        EXPECT_LE(row.bytes.size(), 128u);
        CapturedStdout out;
        std::string error;
        SDL_Surface* surface = sdl::DecodeImageFile(path, 0, 0, error);
        EXPECT_EQ(surface, nullptr);
        SDL_FreeSurface(surface);
        EXPECT_EQ(error, row.refusal);
        padui_test::RecordingRenderer renderer;
        std::unique_ptr<sdl::ITexture> texture(Draw::LoadTexture(renderer, row.file));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(renderer.Count("CreateTextureFromFile"), 0);
        EXPECT_EQ(out.Text(), "Draw::LoadTexture: refused image=" + path + ", error=" + row.refusal + "\n");
    }
}

struct SmallRow {
    const char* file;
    std::string bytes;  // empty: written by SDL's own writer for the format
    int width;
    int height;
    std::uint32_t colour = 0xFF0000;  // of the top-left pixel
};

std::vector<SmallRow> SmallRows()
{
    return {
        {"small.tga", TgaFile(2, 1, Bytes({0, 0, 0xFF, 0, 0, 0xFF})), 2, 1},
        {"small.cur", IconFile(2, 1, 2, Bytes({0, 0, 0xFF, 0xFF, 0, 0, 0, 0})), 1, 1},
        {"small.ico", IconFile(1, 1, 2, Bytes({0, 0, 0xFF, 0xFF, 0, 0, 0, 0})), 1, 1},
        {"small.bmp", "", 3, 2},
        {"small.gif",
         Text("GIF89a") + Little(1, 2) + Little(1, 2) +
             Bytes({0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B}),
         1, 1},
        {"small.jpg", "", 8, 8},
        {"small.pcx",
         Bytes({0x0A, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 72, 0, 72, 0}) + std::string(48, '\0') +
             Bytes({0, 3, 2, 0, 1, 0}) + std::string(58, '\0') + Bytes({0xC1, 0xFF, 0, 0, 0, 0, 0}),
         1, 1},
        {"small.png", "", 3, 2},
        {"small.ppm", Text("P6\n# red\n2 1\n255\n") + Bytes({0xFF, 0, 0, 0xFF, 0, 0}), 2, 1},
        {"small.svg",
         Text("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'>"
              "<rect width='4' height='2' fill='#ff0000'/></svg>"),
         4, 2},
        {"small.tif", TiffRedPixel(), 1, 1},
        {"small.xpm", Text("/* XPM */\nstatic char *x[] = {\n\"2 1 1 1\",\n\". c #FF0000\",\n\"..\"\n};\n"), 2, 1},
        {"small.xv", Text("P7 332\n#XVVERSION:Version 2.28\n#END_OF_COMMENTS\n2 1 255\n") + Bytes({0xE0, 0xE0}), 2, 1},
        {"small.webp", WebpFile("VP8L", Bytes({0x2F, 0, 0, 0, 0, 0x07, 0x10, 0x11, 0x11, 0x88, 0x88, 0xFE, 0x07})), 1,
         1, 0x000000},
        {"small.qoi", Text("qoif") + Big(1, 4) + Big(1, 4) + Bytes({3, 0, 0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), 1,
         1},
    };
}

void WriteWithSdl(const std::string& path, int width, int height)
{
    SDL_Surface* red = padui_test::SolidSurface(width, height, 0xFF0000);
    const std::string extension = path.substr(path.rfind('.') + 1);
    const int written = extension == "bmp"   ? SDL_SaveBMP(red, path.c_str())
                        : extension == "png" ? IMG_SavePNG(red, path.c_str())
                                             : IMG_SaveJPG(red, path.c_str(), 95);
    SDL_FreeSurface(red);
    ASSERT_EQ(written, 0) << IMG_GetError();
}

// 0xRRGGBB of the surface's top-left pixel.
std::uint32_t TopLeft(SDL_Surface& surface)
{
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0);
    const std::uint32_t pixel = *static_cast<const std::uint32_t*>(rgb->pixels) & 0xFFFFFFu;
    SDL_FreeSurface(rgb);
    return pixel;
}

TEST_F(ImageHeaderTest, SmallPicturesOfEveryFormatStillLoad)
{
    for (const SmallRow& row : SmallRows()) {
        SCOPED_TRACE(row.file);
        const std::string path = dir.File(row.file);
        if (row.bytes.empty()) {
            WriteWithSdl(path, row.width, row.height);
        } else {
            padui_test::WriteFile(path, row.bytes);
        }
        std::string error;
        SDL_Surface* surface = sdl::DecodeImageFile(path, 0, 0, error);
        ASSERT_NE(surface, nullptr) << error;
        EXPECT_EQ(surface->w, row.width);
        EXPECT_EQ(surface->h, row.height);
        EXPECT_TRUE(padui_test::Near(TopLeft(*surface), row.colour)) << std::hex << TopLeft(*surface);
        SDL_FreeSurface(surface);
        CapturedStdout out;
        padui_test::RecordingRenderer renderer;
        std::unique_ptr<sdl::ITexture> texture(Draw::LoadTexture(renderer, row.file));
        EXPECT_EQ(renderer.Ops(), std::vector<std::string>{"CreateTextureFromFile"});
        EXPECT_EQ(out.Text(), "");
    }
}

}  // namespace
