// SPDX-License-Identifier: Zlib
// Rounded rectangles, gradients and modulated textures by pixels: each case's probes on both
// back ends, and the two back ends' whole pictures against each other.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/itexture.h"
#include "tests/support/backend_fixture.h"

namespace {

// Draws a table of shapes on a small black screen and checks the pixels in two ways: chosen probes
// against colour ranges on each back end, then the whole pictures of one back end against the
// other's. Cases() supplies the drawings, so a new entry takes part in both checks. A fixture must
// be alive and the screen cleared before each drawing, because probes and pictures read whatever
// the window's renderer holds at that moment.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// A pixel and the range each of its channels must fall in (0xRRGGBB bounds, per channel).
struct Probe {
    int x;
    int y;
    std::uint32_t low;
    std::uint32_t high;
};

// Widens the colour by the tolerance in each channel: 0xff0000 with 2 gives 0xfd0000 to 0xff0202.
Probe Exactly(int x, int y, std::uint32_t rgb, int tolerance = 2)
{
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    for (int shift : {16, 8, 0}) {
        const int c = static_cast<int>((rgb >> shift) & 0xffu);
        // Without the clamps a channel of 0 would go negative and set the bits of the channels
        // above it, and 255 + 2 would carry into the next channel.
        low |= static_cast<std::uint32_t>(std::max(c - tolerance, 0)) << shift;
        high |= static_cast<std::uint32_t>(std::min(c + tolerance, 255)) << shift;
    }
    return Probe{x, y, low, high};
}

// Channels are compared one by one, since as plain numbers 0x7f00ff lies between 0x7e0000 and
// 0x800000 although its blue is far out of range.
bool InRange(std::uint32_t rgb, const Probe& probe)
{
    for (int shift : {16, 8, 0}) {
        const auto c = (rgb >> shift) & 0xffu;
        if (c < ((probe.low >> shift) & 0xffu) || c > ((probe.high >> shift) & 0xffu)) {
            return false;
        }
    }
    return true;
}

// The draw function gets the fixture rather than its renderer, because the texture case also needs
// the fixture's SolidTexture. Probes assume a black screen before the drawing.
struct ShapeCase {
    const char* name;
    std::function<void(padui_test::BackendFixture&)> draw;
    std::vector<Probe> probes;
};

// Covers x 8..55 and y 8..39, so 56 and 40 are the first pixels outside. With radius 10 the top
// left curve is centred on (18, 18); the middle of pixel (10, 11) is about 9.9 away from it, so
// the edge crosses that pixel.
const sdl::Rect kCard{8, 8, 48, 32};

const std::vector<ShapeCase>& Cases()
{
    // Built on the first call and shared afterwards. Order matters:
    // RepeatedDrawsGiveTheSamePicture picks its shape by index.
    static const std::vector<ShapeCase> cases = {
        {"filled rounded rectangle",
         [](padui_test::BackendFixture& f) { f.Renderer().FillRoundedRect(kCard, 10, 0xffff0000); },
         {Exactly(32, 24, 0xff0000), Exactly(8, 24, 0xff0000), Exactly(32, 8, 0xff0000), Exactly(55, 39, 0x000000),
          Exactly(8, 8, 0x000000), Exactly(7, 24, 0x000000), Exactly(56, 24, 0x000000), Exactly(32, 40, 0x000000),
          // on the curve: partly covered, so neither the fill nor the background
          Probe{10, 11, 0x300000, 0xd00000}}},
        {"rounded outline three pixels wide",
         [](padui_test::BackendFixture& f) { f.Renderer().DrawRoundedRect(kCard, 10, 3, 0xff00ff00); },
         {Exactly(32, 8, 0x00ff00), Exactly(32, 10, 0x00ff00), Exactly(32, 11, 0x000000), Exactly(32, 24, 0x000000),
          Exactly(8, 24, 0x00ff00), Exactly(55, 24, 0x00ff00), Exactly(56, 24, 0x000000), Exactly(32, 39, 0x00ff00),
          Exactly(8, 8, 0x000000), Probe{10, 11, 0x003000, 0x00d000}}},
        {"half-transparent fill blends with what is below",
         [](padui_test::BackendFixture& f) {
             f.Renderer().FillRect(sdl::Rect{0, 0, kWidth, kHeight}, 0xffffff);
             // Alpha 0x80 is 128/255, so over white the red and green channels keep 255 - 128 =
             // 127 (0x7f) and blue stays 255.
             f.Renderer().FillRoundedRect(kCard, 10, 0x800000ff);
         },
         {Exactly(32, 24, 0x7f7fff, 3), Exactly(8, 8, 0xffffff), Exactly(32, 4, 0xffffff)}},
        {"radius larger than half the height becomes a pill",
         [](padui_test::BackendFixture& f) {
             // The radius is cut to half the height, 10. The top edge is therefore straight from x
             // = 18, which the probe at (18, 8) checks, and the left end touches x = 8 only around
             // y = 18, hence the wide tolerance there.
             f.Renderer().FillRoundedRect(sdl::Rect{8, 8, 48, 20}, 40, 0xffffffff);
         },
         {Exactly(32, 18, 0xffffff), Exactly(8, 8, 0x000000), Exactly(8, 18, 0xffffff, 140), Exactly(18, 8, 0xffffff)}},
        {"vertical gradient from black to white",
         [](padui_test::BackendFixture& f) {
             // The colour is taken at pixel centres, so the ends are not pure black and white: row
             // 0 is 0.5/48 of 255, about 3, and row 47 is 47.5/48 of 255, about 252 (0xfc).
             f.Renderer().FillGradient(sdl::Rect{0, 0, kWidth, kHeight}, 0xff000000, 0xffffffff,
                                       sdl::GradientAxis::Vertical);
         },
         {Exactly(0, 0, 0x030303), Exactly(63, 0, 0x030303), Exactly(0, 47, 0xfcfcfc), Exactly(40, 24, 0x828282, 3),
          Exactly(10, 12, 0x444444, 3)}},
        {"horizontal gradient from red to blue inside a rectangle",
         [](padui_test::BackendFixture& f) {
             // Across 32 pixels the first centre is 0.5/32 along: blue 4 and red 251, or 0xfb0004.
             // The probes at 15, 48, 7 and 24 lie just outside the rectangle and must stay black.
             f.Renderer().FillGradient(sdl::Rect{16, 8, 32, 16}, 0xffff0000, 0xff0000ff, sdl::GradientAxis::Horizontal);
         },
         {Exactly(16, 10, 0xfb0004), Exactly(47, 20, 0x0400fb), Exactly(32, 15, 0x7b0084, 3), Exactly(15, 10, 0),
          Exactly(48, 10, 0), Exactly(32, 24, 0), Exactly(32, 7, 0)}},
        {"texture stretched, tinted and half transparent",
         [](padui_test::BackendFixture& f) {
             std::unique_ptr<sdl::ITexture> white(f.SolidTexture(8, 8, 0xffffff));
             // White times the tint at alpha 0x80 over black gives red 128 and green 128 * 128/255
             // = 64, so 0x804000. The texture's own size must stay 8 however far it is stretched.
             f.Renderer().DrawTextureModulated(*white, sdl::Rect{10, 10, 20, 20}, 0x80ff8000);
             EXPECT_EQ(white->GetRect().w, 8.0f);
         },
         {Exactly(20, 20, 0x804000, 3), Exactly(10, 10, 0x804000, 3), Exactly(29, 29, 0x804000, 3), Exactly(30, 30, 0),
          Exactly(9, 20, 0)}},
    };
    return cases;
}

std::vector<std::uint32_t> Picture()
{
    std::vector<std::uint32_t> pixels(static_cast<size_t>(kWidth * kHeight));
    // The null rectangle reads the whole target, so the fixture must be kWidth x kHeight for the
    // rows to fit this buffer. The pitch is in bytes, four to a pixel.
    SDL_RenderReadPixels(padui_test::WindowRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
    return pixels;
}

// Every case's picture on one back end.
std::vector<std::vector<std::uint32_t>> Pictures(const std::string& backend)
{
    // The fixture ends with this function, so the next back end starts after this one is gone;
    // only the copied pixels outlive it.
    padui_test::BackendFixture fixture(backend, kWidth, kHeight);
    std::vector<std::vector<std::uint32_t>> pictures;
    for (const ShapeCase& shape : Cases()) {
        fixture.Renderer().Clear();
        shape.draw(fixture);
        pictures.push_back(Picture());
    }
    return pictures;
}

class ShapePrimitives : public ::testing::TestWithParam<std::string> {};

TEST_P(ShapePrimitives, ProbesFallInRange)
{
    padui_test::BackendFixture fixture(GetParam(), kWidth, kHeight);
    for (const ShapeCase& shape : Cases()) {
        fixture.Renderer().Clear();
        shape.draw(fixture);
        for (const Probe& probe : shape.probes) {
            const std::uint32_t pixel = padui_test::ReadPixel(probe.x, probe.y);
            // The position is streamed before std::hex, which stays in force, so coordinates print
            // in decimal and colours in hexadecimal.
            EXPECT_TRUE(InRange(pixel, probe))
                << shape.name << " at (" << probe.x << ", " << probe.y << "): 0x" << std::hex << pixel << " not in 0x"
                << probe.low << "..0x" << probe.high;
        }
    }
}

// Drawing the same shape twice reuses the coverage textures: the second picture is the first.
TEST_P(ShapePrimitives, RepeatedDrawsGiveTheSamePicture)
{
    padui_test::BackendFixture fixture(GetParam(), kWidth, kHeight);
    // The rounded outline, the second entry of the table.
    const ShapeCase& shape = Cases()[1];
    fixture.Renderer().Clear();
    shape.draw(fixture);
    const auto first = Picture();
    fixture.Renderer().Clear();
    shape.draw(fixture);
    EXPECT_EQ(Picture(), first);
}

INSTANTIATE_TEST_SUITE_P(Backends, ShapePrimitives, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

TEST(ShapePrimitivesAcrossBackends, PicturesAgreeWithinTwoLevels)
{
    const auto sdl2 = Pictures("SDL2");
    const auto gpu = Pictures("SDLGPU");
    // The loop below indexes both lists by the first one's size, so a mismatch has to stop the
    // test here.
    ASSERT_EQ(sdl2.size(), gpu.size());
    for (size_t c = 0; c < sdl2.size(); ++c) {
        int largest = 0;
        for (size_t i = 0; i < sdl2[c].size(); ++i) {
            for (int shift : {16, 8, 0}) {
                const int a = static_cast<int>((sdl2[c][i] >> shift) & 0xffu);
                const int b = static_cast<int>((gpu[c][i] >> shift) & 0xffu);
                // Keeps the worst difference over the picture's red, green and blue, so a failing
                // shape reports once instead of once per pixel. Alpha is left out.
                largest = std::max(largest, std::abs(a - b));
            }
        }
        EXPECT_LE(largest, 2) << Cases()[c].name;
    }
}

}  // namespace
