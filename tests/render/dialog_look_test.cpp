// SPDX-License-Identifier: Zlib
// A dialog by pixels on both back ends: the backdrop blended over what lies below by its
// alpha (none, half, all), the panel opaque and centred.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/support/backend_fixture.h"
#include "widgets/dialog_widget.h"

namespace {

constexpr std::uint32_t kBelow = 0x00C000;  // what the screen below left there
constexpr std::uint32_t kPanel = 0x202020;

struct BackdropCase {
    const char* name;
    sdl::Color backdrop;
    std::uint32_t around;  // a pixel beside the panel
};

const BackdropCase kBackdrops[] = {
    {"SeeThrough", 0x00000000, kBelow},
    {"HalfDark", 0x80000000, 0x006000},
    {"QuarterRed", 0x40FF0000, 0x409000},
    {"Opaque", 0xFF000000, 0x000000},
};

class DialogLook : public ::testing::TestWithParam<std::tuple<std::string, BackdropCase>> {};

TEST_P(DialogLook, BackdropBlendsByItsAlphaAroundAnOpaqueCentredPanel)
{
    const auto& [backend, c] = GetParam();
    padui_test::BackendFixture fixture(backend, 120, 80);
    sdl::DialogWidget dialog(sdl::Size{60, 40});
    dialog.SetSize(sdl::Size{120, 80});
    dialog.backdropColor = c.backdrop;
    dialog.panelColor = kPanel;
    fixture.Renderer().Clear();
    fixture.Renderer().FillRect(sdl::Rect{0, 0, 120, 80}, kBelow);
    dialog.Draw(fixture.Renderer());
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{29, 40}, std::pair{60, 19}, std::pair{115, 75}}) {
        EXPECT_TRUE(padui_test::Near(padui_test::ReadPixel(x, y), c.around, 3))
            << backend << " " << c.name << " at (" << x << ", " << y << "): " << std::hex
            << padui_test::ReadPixel(x, y);
    }
    for (const auto& [x, y] : {std::pair{30, 20}, std::pair{89, 59}, std::pair{60, 40}}) {
        EXPECT_EQ(padui_test::ReadPixel(x, y), kPanel) << backend << " " << c.name << " at (" << x << ", " << y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DialogLook,
                         ::testing::Combine(::testing::Values("SDL2", "SDLGPU"), ::testing::ValuesIn(kBackdrops)),
                         [](const auto& row) { return std::get<0>(row.param) + "_" + std::get<1>(row.param).name; });

}  // namespace
