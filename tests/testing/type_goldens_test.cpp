// SPDX-License-Identifier: Zlib
// Pictures of type: a focused button's long title scrolling (a strip of frames on the test's
// clock: resting with the ellipsis, mid-way, at its end, back), and the weights of a family
// drawn from its own faces, with the TV look's title "Options" at 64 layout units in its real
// bold face, whose letters never touch (a column of background between each pair). Both back
// ends match the same goldens.

#include <SDL.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/native_handles.h"
#include "app/settings.h"
#include "app/tv_theme.h"
#include "resources/file_search.h"
#include "testing/golden.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/label_widget.h"
#include "widgets/screen_widget.h"

namespace {

using sdl::testing::HeadlessApp;

// The pictures one under the other, in one picture.
sdl::SurfaceHandle Strip(const std::vector<sdl::SurfaceHandle>& frames)
{
    int height = 0;
    for (const auto& frame : frames) {
        height += frame->h;
    }
    sdl::SurfaceHandle strip(
        SDL_CreateRGBSurfaceWithFormat(0, frames.front()->w, height, 32, SDL_PIXELFORMAT_ARGB8888));
    int y = 0;
    for (const auto& frame : frames) {
        SDL_Rect at{0, y, frame->w, frame->h};
        SDL_BlitSurface(frame.get(), nullptr, strip.get(), &at);
        y += frame->h;
    }
    return strip;
}

std::uint32_t Pixel(const SDL_Surface& picture, int x, int y)
{
    return static_cast<const std::uint32_t*>(picture.pixels)[y * picture.pitch / 4 + x] & 0xffffffu;
}

// Runs of columns with ink (a pixel away from the background) across a band of the picture.
int InkRuns(const SDL_Surface& picture, const SDL_Rect& band, std::uint32_t background)
{
    int runs = 0;
    bool inInk = false;
    const int right = std::min(band.x + band.w, picture.w);
    const int bottom = std::min(band.y + band.h, picture.h);
    for (int x = std::max(band.x, 0); x < right; ++x) {
        bool ink = false;
        for (int y = std::max(band.y, 0); y < bottom && !ink; ++y) {
            const std::uint32_t p = Pixel(picture, x, y);
            int difference = 0;
            for (int shift : {16, 8, 0}) {
                difference = std::max(difference, std::abs(static_cast<int>((p >> shift) & 0xffu) -
                                                           static_cast<int>((background >> shift) & 0xffu)));
            }
            ink = difference > 96;
        }
        runs += ink && !inInk ? 1 : 0;
        inInk = ink;
    }
    return runs;
}

class TypeGoldens : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { FontSearchPaths.push_back(padui_test::FontDir()); }
    void TearDown() override { setenv("PADUI_REDUCED_MOTION", "1", 1); }
};

// At 0 ms the focus comes; 1 s later the title starts to scroll, 4 s each way with a rest of
// 1 s at the end (the text is long enough for the longest way).
TEST_P(TypeGoldens, FocusedLongTitleScrolls)
{
    unsetenv("PADUI_REDUCED_MOTION");  // the tests' default
    Settings.windowWidth = 360;
    Settings.windowHeight = 60;
    HeadlessApp app(sdl::testing::HeadlessOptions{GetParam(), "goldens", true});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& button = screen.Add<sdl::ButtonWidget>("The Legend of the Very Long Title That Never Fits in Its Button");
    button.SetPosition(sdl::Point{20, 10});
    button.SetSize(sdl::Size{320, 40});
    button.textStyle.insets = Insets{10, 0, 10, 0};
    button.textStyle.ellipsis = true;
    screen.FocusFirst();
    app.RunUntilIdle();
    app.AdvanceTime(500);  // the focus highlight has settled
    app.RunUntilIdle();
    std::vector<sdl::SurfaceHandle> frames;
    frames.push_back(app.Capture());  // resting, with the ellipsis
    // Since the focus came: mid-way out, at the end, mid-way back, back at rest.
    for (const long step : {3000L - 500L, 5000L - 3000L, 8000L - 5000L, 10000L - 8000L}) {
        app.AdvanceTime(step);
        app.RunUntilIdle();
        frames.push_back(app.Capture());
    }
    for (const auto& frame : frames) {
        ASSERT_TRUE(frame);
    }
    // Back at rest it is the picture it had before it moved.
    EXPECT_TRUE(sdl::testing::CompareImages(*frames.back(), *frames.front()).matched);
    EXPECT_FALSE(sdl::testing::CompareImages(*frames[1], *frames.front()).matched);
    EXPECT_TRUE(sdl::testing::MatchGolden(*Strip(frames), std::string(PADUI_GOLDEN_DIR) + "/text-marquee.png").matched);
}

TEST_P(TypeGoldens, WeightsFromTheFamilysFaces)
{
    Settings.windowWidth = 560;
    Settings.windowHeight = 300;
    const Theme tv = sdl::TvTheme(sdl::TvVariant::Dark, 1.0f);  // 64 px titles
    Settings.theme.backdropTop = tv.backdropTop;
    HeadlessApp app(sdl::testing::HeadlessOptions{GetParam(), "goldens"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    float y = 8.0f;
    auto add = [&screen, &y](const std::string& text, const FontSpec& font) -> sdl::LabelWidget& {
        auto& label = screen.Add<sdl::LabelWidget>();
        label.textStyle.font = font;
        label.SetText(text);
        label.SetPosition(sdl::Point{16, y});
        label.SetSize(sdl::Size{528, static_cast<float>(font.height) * 1.25f});
        y += static_cast<float>(font.height) * 1.25f;
        return label;
    };
    FontSpec dejavu = tv.defaultFont;
    dejavu.fileName = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    dejavu.height = 36;
    for (const int weight : {FC_WEIGHT_EXTRALIGHT, FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
        dejavu.weight = weight;
        add("Weight " + std::to_string(weight), dejavu);
    }
    const sdl::LabelWidget& title = add("Options", tv.titleFont);
    FontSpec synthesised = tv.titleFont;  // the same bold as SDL_ttf makes it up
    synthesised.weight = 0;
    synthesised.useBoldFace = false;
    const sdl::LabelWidget& madeUp = add("Options", synthesised);
    app.RunUntilIdle();
    const sdl::SurfaceHandle picture = app.Capture();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(sdl::testing::MatchGolden(*picture, std::string(PADUI_GOLDEN_DIR) + "/text-weights.png").matched);

    ASSERT_EQ(tv.titleFont.height, 64);
    const auto band = [](const sdl::LabelWidget& label) {
        const sdl::Rect r = label.GetAbsoluteRect();
        return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    };
    const std::uint32_t background = Pixel(*picture, 2, 2);
    EXPECT_EQ(InkRuns(*picture, band(title), background), 7) << "each letter of \"Options\" apart";
    // The made-up bold is what the test tells apart: its letters touch.
    EXPECT_LT(InkRuns(*picture, band(madeUp), background), 7);
}

INSTANTIATE_TEST_SUITE_P(Backends, TypeGoldens, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
