// SPDX-License-Identifier: Zlib
// What a drawing may cost the rasteriser: dashed strokes are cut only where they can show and
// look as their dashes drawn one by one; a document that would make too many dashes, edges or
// swept rows is drawn in part, with one line for each limit it reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "render/svg/svg_surface.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::RasterisedSvg;
using padui_test::SvgDocument;

// Butt-capped dashes of a horizontal stroke are rectangles: `count` of them, `length` long
// every `period`, from x = `start`, across [y - half, y + half].
std::string DashRects(double start, double length, double period, int count, double y, double half, const char* colour,
                      bool vertical = false)
{
    std::string body;
    for (int i = 0; i < count; ++i) {
        const double along = start + period * i;
        const std::string x = std::to_string(vertical ? y - half : along);
        const std::string top = std::to_string(vertical ? along : y - half);
        const std::string w = std::to_string(vertical ? 2 * half : length);
        const std::string h = std::to_string(vertical ? length : 2 * half);
        body += "<rect x='" + x + "' y='" + top + "' width='" + w + "' height='" + h + "' fill='" + colour + "'/>";
    }
    return body;
}

int LargestDifference(const RasterisedSvg& a, const RasterisedSvg& b)
{
    int largest = 0;
    for (int y = 0; y < a.surface->h; ++y) {
        for (int x = 0; x < a.surface->w; ++x) {
            const std::uint32_t p = a.At(x, y);
            const std::uint32_t q = b.At(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                largest = std::max(
                    largest, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
            }
        }
    }
    return largest;
}

long long Coverage(const RasterisedSvg& picture)
{
    long long alpha = 0;
    for (int y = 0; y < picture.surface->h; ++y) {
        for (int x = 0; x < picture.surface->w; ++x) {
            alpha += picture.At(x, y) & 0xFF;
        }
    }
    return alpha;
}

// Where a long dashed stroke shows, it looks as its dashes drawn one by one would, at the
// document's size and scaled; nothing is logged.
TEST(SvgWorkBounds, DashedStrokesShowAsTheirDashesWhereverThePathGoes)
{
    const std::string issueLine = "<line x1='0' y1='0' x2='76304' y2='0' stroke='black' stroke-dasharray='1,1,1,1,1'/>";
    const struct {
        const char* name;
        std::string size;
        std::string dashed;
        std::string reference;
        int width;
        int height;
    } rows[] = {
        {"LineFarBeyondThePicture", "width='32' height='64'", issueLine, DashRects(0, 1, 2, 17, 0, 0.5, "black"), 0, 0},
        {"TheSameScaledUp", "width='32' height='64'", issueLine, DashRects(0, 1, 2, 17, 0, 0.5, "black"), 64, 128},
        {"DashOffset", "width='32' height='8'",
         "<line x1='0' y1='4' x2='100000' y2='4' stroke='#00ff00' stroke-width='2' stroke-dasharray='3 1' "
         "stroke-dashoffset='1'/>",
         DashRects(0, 2, 4, 1, 4, 1, "#00ff00") + DashRects(3, 3, 4, 8, 4, 1, "#00ff00"), 0, 0},
        {"LineFromFarOutsideThroughThePicture", "width='32' height='8'",
         "<line x1='-100000' y1='4' x2='100000' y2='4' stroke='red' stroke-width='2' stroke-dasharray='2 2'/>",
         DashRects(0, 2, 4, 8, 4, 1, "red"), 0, 0},
        {"FillUnderADashedStroke", "width='32' height='16'",
         "<rect width='100000' height='100000' fill='blue' stroke='red' stroke-width='2' stroke-dasharray='2 2'/>",
         "<rect width='32' height='16' fill='blue'/>" + DashRects(0, 2, 4, 8, 0, 1, "red") +
             DashRects(2, 2, 4, 4, 0, 1, "red", true),
         0, 0},
    };
    for (const auto& row : rows) {
        RasterisedSvg drawn;
        RasterisedSvg expected;
        CapturedStdout out;
        if (row.width > 0) {
            drawn.surface =
                sdl::CreateSurfaceFromSVG(SvgDocument(row.size, row.dashed), row.width, row.height, &drawn.pixels);
            expected.surface = sdl::CreateSurfaceFromSVG(SvgDocument(row.size, row.reference), row.width, row.height,
                                                         &expected.pixels);
        } else {
            drawn.surface = sdl::CreateSurfaceFromSVG(SvgDocument(row.size, row.dashed), &drawn.pixels);
            expected.surface = sdl::CreateSurfaceFromSVG(SvgDocument(row.size, row.reference), &expected.pixels);
        }
        ASSERT_NE(drawn.surface, nullptr) << row.name;
        ASSERT_NE(expected.surface, nullptr) << row.name;
        EXPECT_LE(LargestDifference(drawn, expected), 3) << row.name;
        EXPECT_GT(Coverage(expected), 0) << row.name;  // a reference that draws something
        EXPECT_EQ(out.Text(), "") << row.name;
    }
}

std::string Comb(int teeth)
{
    std::string d = "M0 8";
    for (int i = 0; i < teeth; ++i) {
        d += "l.5-8 .5 8";
    }
    return "<path d='" + d + "z' fill='black'/>";
}

std::string SquaresDown(int count, int every)
{
    std::string body;
    for (int i = 0; i < count; ++i) {
        body += "<rect x='0' y='" + std::to_string(i * every) + "' width='4' height='4' fill='red'/>";
    }
    return body;
}

// Past a limit the rest is left out, with one line; what came before it is drawn, and a small
// shape after a left-out one still fits.
TEST(SvgWorkBounds, ADrawingBeyondALimitIsDrawnInPartWithOneLine)
{
    const std::string dashLine =
        "CreateSurfaceFromSVG: drew the first 20000 dashes only (the drawing's dash patterns "
        "make more)\n";
    const std::string edgeLine =
        "CreateSurfaceFromSVG: left out shapes beyond the edge limits (200000 edges, "
        "60000000 steps of sorting)\n";
    const std::string sweepLine =
        "CreateSurfaceFromSVG: left out shapes beyond 1000000 swept rows (too many shapes "
        "for the picture's size)\n";
    struct Pixel {
        int x;
        int y;
        int minAlpha;
        int maxAlpha;
    };
    const struct {
        const char* name;
        std::string svg;
        std::string logged;
        Pixel pixels[2];
    } rows[] = {
        {"TinyDashesOnALongDiagonal",
         SvgDocument("width='32' height='32'",
                     "<line x1='0' y1='0' x2='90000' y2='90000' stroke='red' stroke-dasharray='0.001 0.001'/>"),
         dashLine,
         {{16, 16, 0, 0}, {1, 1, 0, 0}}},  // dashes under a hundredth of a pixel make nothing
        {"DashesPastTheCap",
         SvgDocument("width='4' height='16384'",
                     "<line x1='2' y1='0' x2='2' y2='16384' stroke='red' stroke-width='2' stroke-dasharray='0.3'/>"),
         dashLine,
         {{2, 6000, 50, 230}, {2, 14000, 0, 0}}},  // at 6000 the dashes cover a part of the pixel
        {"CombJustWithinTheEdgeWork",
         SvgDocument("width='3861' height='8'", Comb(3860)),
         "",
         {{1000, 7, 200, 255}, {3800, 7, 200, 255}}},
        {"CombBeyondTheEdgeWorkThenASquare",
         SvgDocument("width='3901' height='8'", Comb(3900) + "<rect x='3000' width='8' height='8' fill='blue'/>"),
         edgeLine,
         {{1000, 7, 0, 0}, {3004, 4, 255, 255}}},
        {"MoreShapesThanRowsToSweep",
         SvgDocument("width='4' height='16384'", SquaresDown(70, 200)),
         sweepLine,
         {{2, 60 * 200 + 2, 255, 255}, {2, 65 * 200 + 2, 0, 0}}},
    };
    for (const auto& row : rows) {
        RasterisedSvg drawn;
        CapturedStdout out;
        drawn.surface = sdl::CreateSurfaceFromSVG(row.svg, &drawn.pixels);
        ASSERT_NE(drawn.surface, nullptr) << row.name;
        for (const Pixel& pixel : row.pixels) {
            const auto alpha = static_cast<int>(drawn.At(pixel.x, pixel.y) & 0xFF);
            EXPECT_GE(alpha, pixel.minAlpha) << row.name << " at " << pixel.x << "," << pixel.y;
            EXPECT_LE(alpha, pixel.maxAlpha) << row.name << " at " << pixel.x << "," << pixel.y;
        }
        EXPECT_EQ(out.Text(), row.logged) << row.name;
    }
}

}  // namespace
