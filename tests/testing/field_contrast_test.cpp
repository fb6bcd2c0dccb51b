// SPDX-License-Identifier: Zlib
// A text field in each variant of the TV look, on a screen and on a dialog, read back from the
// pixels a real back end drew: its placeholder reaches the theme's contrast against the box,
// and its edge reaches it against what lies behind the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "render/contrast.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/dialog_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"

namespace {

struct ContrastCase {
    const char* name;
    sdl::TvVariant variant;
    bool onDialog;
    double least;  // what docs/theme.md promises for the variant
};

void PrintTo(const ContrastCase& c, std::ostream* os)
{
    *os << c.name;
}

std::uint32_t PixelAt(const SDL_Surface& picture, float x, float y)
{
    const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * picture.pitch;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    return pixel & 0xFFFFFFu;
}

class FieldContrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(FieldContrast, PlaceholderAndEdgeReachTheThemesContrast)
{
    const ContrastCase& c = GetParam();
    padui_test::CapturedStdout quiet;
    FontSearchPaths.push_back(padui_test::FontDir());
    Settings.windowWidth = 1280;
    Settings.windowHeight = 720;
    Settings.theme = sdl::TvTheme(c.variant, sdl::LayoutScale(sdl::Size{1280.0f, 720.0f}));
    auto app = std::make_unique<sdl::testing::HeadlessApp>(sdl::testing::HeadlessOptions{"SDL2", "contrast"});
    auto& stack = app->Root().Add<sdl::ScreenStack>();
    sdl::ScreenWidget* screen = &stack.Push<sdl::ScreenWidget>();
    if (c.onDialog) {
        screen = &stack.Push<sdl::DialogWidget>(sdl::Size{800.0f, 400.0f});
    }
    auto& field = screen->Add<sdl::TextFieldWidget>("Search");
    field.SetPosition(sdl::Point{40.0f, 40.0f});
    field.SetSize(sdl::Size{500.0f, static_cast<float>(field.GetPreferredHeight())});
    auto& button = screen->Add<sdl::ButtonWidget>("Play");
    button.SetPosition(sdl::Point{40.0f, 200.0f});
    button.SetSize(sdl::Size{200.0f, 60.0f});
    screen->FocusFirst();
    if (field.focused) {
        screen->HandleAction(sdl::Action::Down);  // the field unfocused: no focus ring over its edge
    }
    app->RunUntilIdle();
    ASSERT_FALSE(field.focused);
    const sdl::SurfaceHandle picture = app->Capture();
    ASSERT_TRUE(picture);
    const sdl::Rect box = field.GetAbsoluteRect();
    const float middle = box.y + box.h / 2.0f;

    // The placeholder: its strongest pixel against the box (the placeholder is short: the right
    // end of the box is bare).
    const std::uint32_t boxPixel = PixelAt(*picture, box.x + box.w - 8.0f, middle);
    double placeholder = 1.0;
    for (float y = box.y + 4.0f; y < box.y + box.h - 4.0f; y += 1.0f) {
        for (float x = box.x + field.padding; x < box.x + box.w / 2.0f; x += 1.0f) {
            placeholder = std::max(placeholder, sdl::ContrastRatio(PixelAt(*picture, x, y), boxPixel));
        }
    }
    EXPECT_GE(placeholder, c.least) << c.name << ": the placeholder against the box";

    // The edge at the middle of each side, against what lies 4 px outside it.
    const struct {
        const char* side;
        float x;
        float y;
        float outX;
        float outY;
    } sides[] = {
        {"top", box.x + box.w / 2.0f, box.y, box.x + box.w / 2.0f, box.y - 4.0f},
        {"bottom", box.x + box.w / 2.0f, box.y + box.h - 1.0f, box.x + box.w / 2.0f, box.y + box.h + 3.0f},
        {"left", box.x, middle, box.x - 4.0f, middle},
        {"right", box.x + box.w - 1.0f, middle, box.x + box.w + 3.0f, middle},
    };
    for (const auto& side : sides) {
        const std::uint32_t outside = PixelAt(*picture, side.outX, side.outY);
        const double edge = sdl::ContrastRatio(PixelAt(*picture, side.x, side.y), outside);
        EXPECT_GE(edge, c.least) << c.name << ": the " << side.side << " edge against 0x" << std::hex << outside;
    }
    app.reset();
    FontSearchPaths.pop_back();
}

INSTANTIATE_TEST_SUITE_P(Variants, FieldContrast,
                         ::testing::Values(ContrastCase{"dark", sdl::TvVariant::Dark, false, 4.5},
                                           ContrastCase{"light", sdl::TvVariant::Light, false, 4.5},
                                           ContrastCase{"highcontrast", sdl::TvVariant::HighContrast, false, 7.0},
                                           ContrastCase{"darkdialog", sdl::TvVariant::Dark, true, 4.5},
                                           ContrastCase{"lightdialog", sdl::TvVariant::Light, true, 4.5},
                                           ContrastCase{"highcontrastdialog", sdl::TvVariant::HighContrast, true, 7.0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
