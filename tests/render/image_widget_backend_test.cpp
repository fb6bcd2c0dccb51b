// SPDX-License-Identifier: Zlib
// Image widgets drawn through each real back end, with the pixels read back.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "render/itexture.h"
#include "resources/draw.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"
#include "widgets/focus_ring.h"
#include "widgets/image_widget.h"
#include "widgets/tile_widget.h"

namespace {

using padui_test::BackendFixture;
using padui_test::CapturedStdout;
using padui_test::ReadPixel;

class ImageThroughBackend : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        // 40 x 20: red left half, blue right half.
        padui_test::WriteSplitPng(dir.File("split.png"), 40, 20, 0xFF0000, 0x0000FF);
        padui_test::WriteFile(dir.File("corrupt.png"), std::string("\x89PNG\r\n\x1a\n garbage", 17));
        ImageSearchPaths.push_back(dir.Path());
    }
    void TearDown() override
    {
        ClearImageTextureCache();
        ResetSearchPaths(ImageSearchPaths);
    }
    padui_test::TempDir dir;
};

TEST_P(ImageThroughBackend, NormalAndScaledModes)
{
    BackendFixture fixture(GetParam(), 200, 150);
    sdl::ImageWidget normal;
    normal.imageName = "split.png";
    normal.SetPosition(sdl::Point{5, 5});
    normal.SetSize(sdl::Size{10, 10});  // the image overflows; nothing is clipped
    sdl::ImageWidget scaled;
    scaled.imageName = "split.png";
    scaled.SetMode("scaled");
    scaled.SetPosition(sdl::Point{100, 50});
    scaled.SetSize(sdl::Size{80, 80});  // 40 x 20 scaled by 2 to 80 x 40, centred: y 70..109
    fixture.Renderer().Clear();
    normal.Draw(fixture.Renderer());
    scaled.Draw(fixture.Renderer());
    EXPECT_EQ(ReadPixel(5, 5), 0xFF0000u);
    EXPECT_EQ(ReadPixel(44, 24), 0x0000FFu);
    EXPECT_EQ(ReadPixel(45, 24), 0u);
    EXPECT_EQ(ReadPixel(101, 71), 0xFF0000u);
    EXPECT_EQ(ReadPixel(178, 108), 0x0000FFu);
    EXPECT_EQ(ReadPixel(140, 60), 0u);
    EXPECT_EQ(ReadPixel(140, 115), 0u);
    EXPECT_EQ(ImageTextureCache.textures.size(), 1u);
    normal.ReleaseCachedTextures();
}

TEST_P(ImageThroughBackend, MissingAndCorruptImagesAreLoggedAndOthersStillDraw)
{
    BackendFixture fixture(GetParam(), 100, 50);
    sdl::ImageWidget missing;
    missing.imageName = "missing.png";
    sdl::ImageWidget corrupt;
    corrupt.imageName = "corrupt.png";
    sdl::ImageWidget good;
    good.imageName = "split.png";
    good.SetPosition(sdl::Point{50, 10});
    fixture.Renderer().Clear();
    CapturedStdout out;
    for (sdl::ImageWidget* widget : {&missing, &corrupt, &good}) {
        widget->Draw(fixture.Renderer());
    }
    EXPECT_NE(out.Text().find("Draw::LoadTexture: could not find image=missing.png\n"), std::string::npos);
    EXPECT_EQ(ReadPixel(51, 11), 0xFF0000u);
    good.ReleaseCachedTextures();
}

// Focused, a picture stays visible: the theme's ring along the edge, the picture inside it
// where the focus fill used to cover it.
TEST_P(ImageThroughBackend, FocusedImageAndTileShowTheirPictureInsideTheRing)
{
    BackendFixture fixture(GetParam(), 200, 100);
    padui_test::WriteSolidPng(dir.File("green.png"), 40, 40, 0x00FF00);
    sdl::ImageWidget image;
    image.imageName = "green.png";
    image.SetMode("scaled");
    image.SetPosition(sdl::Point{10, 10});
    image.SetSize(sdl::Size{60, 60});
    sdl::TileWidget tile("green.png");
    tile.SetPosition(sdl::Point{100, 10});
    tile.SetSize(sdl::Size{60, 60});
    fixture.Renderer().Clear();
    for (sdl::ImageWidget* widget : {&image, static_cast<sdl::ImageWidget*>(&tile)}) {
        widget->SetFocused(true);
        widget->Draw(fixture.Renderer());
    }
    const Theme& theme = Settings.theme;
    for (const int left : {10, 100}) {
        EXPECT_EQ(ReadPixel(left + 30, 40), 0x00FF00u) << left;
        EXPECT_EQ(ReadPixel(left, 40), theme.focusOutlineColor) << left;
        EXPECT_EQ(ReadPixel(left + theme.focusOutlineWidth - 1, 40), theme.focusOutlineColor) << left;
        EXPECT_EQ(ReadPixel(left + theme.focusOutlineWidth, 40), 0x00FF00u) << left;
    }
}

// Under the TV look a cover keeps to its rounded card: every pixel of the tile's corners that
// lies wholly outside the card's radius shows what is behind the tile (black here), never the
// picture; inside the curve and along the edges the picture shows. Unfocused and focused
// (card, picture and ring grown), with a caption and without.
TEST_P(ImageThroughBackend, TvTileKeepsItsPictureInsideTheCardsCorners)
{
    const Theme saved = Settings.theme;
    Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark);
    FontSearchPaths.push_back(padui_test::FontDir());
    BackendFixture fixture(GetParam(), 240, 240);
    padui_test::WriteSolidPng(dir.File("red.png"), 64, 64, 0xFF0000);
    for (const bool focused : {false, true}) {
        for (const char* caption : {"", "Game 1"}) {
            SCOPED_TRACE(std::string(focused ? "focused" : "unfocused") + " caption=" + caption);
            sdl::TileWidget tile("red.png", caption);
            tile.SetPosition(sdl::Point{60, 60});
            tile.SetSize(sdl::Size{120, 120});
            tile.SetFocused(focused);
            fixture.Renderer().Clear();
            tile.Draw(fixture.Renderer());
            const sdl::Rect card = focused ? sdl::FocusScaled(tile.GetAbsoluteRect()) : tile.GetAbsoluteRect();
            const auto left = static_cast<int>(card.x);
            const auto top = static_cast<int>(card.y);
            const auto width = static_cast<int>(card.w);
            const auto height = static_cast<int>(card.h);
            const int r = std::min({static_cast<int>(std::lround(Settings.theme.cornerRadius)), width / 2, height / 2});
            ASSERT_GE(r, 8);
            int outside = 0;
            int wrong = 0;
            std::string firstWrong;
            for (int corner = 0; corner < 4; ++corner) {
                const bool right = corner == 1 || corner == 2;
                const bool bottom = corner >= 2;
                const float cx = static_cast<float>(right ? left + width - r : left + r);
                const float cy = static_cast<float>(bottom ? top + height - r : top + r);
                for (int dy = 0; dy < r; ++dy) {
                    for (int dx = 0; dx < r; ++dx) {
                        const int x = right ? left + width - 1 - dx : left + dx;
                        const int y = bottom ? top + height - 1 - dy : top + dy;
                        const float distance =
                            std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                        if (distance > static_cast<float>(r) + 0.75f) {
                            ++outside;
                            if (ReadPixel(x, y) != 0u && wrong++ == 0) {
                                firstWrong = "corner " + std::to_string(corner) + " at " + std::to_string(x) + "," +
                                             std::to_string(y);
                            }
                        }
                    }
                }
            }
            EXPECT_GT(outside, 8);
            EXPECT_EQ(wrong, 0) << "of " << outside << " pixels outside the card, first: " << firstWrong;
            const int inset = r / 2;  // inside the curve, clear of the ring
            const int ring = focused ? static_cast<int>(Settings.theme.focusOutlineWidth) + 1 : 0;
            EXPECT_TRUE(padui_test::Near(ReadPixel(left + inset + ring, top + inset + ring), 0xFF0000, 40));
            EXPECT_TRUE(padui_test::Near(ReadPixel(left + width / 2, top + ring), 0xFF0000, 40));
            EXPECT_TRUE(padui_test::Near(ReadPixel(left + ring, top + height / 3), 0xFF0000, 40));
            tile.ReleaseCachedTextures();
        }
    }
    ResetSearchPaths(FontSearchPaths);
    Settings.theme = saved;
}

// An 8 x 8 icon with a 4 x 4 square in its middle, in the colour given.
std::string IconSvg(const std::string& fill)
{
    return padui_test::SvgDocument("width='8' height='8' viewBox='0 0 8 8'",
                                   "<rect x='2' y='2' width='4' height='4' fill='" + fill + "'/>");
}

// The sizes of the cached textures of one SVG file, whatever the look they were drawn for.
std::vector<std::pair<float, float>> CachedSvgSizes(const std::string& name)
{
    std::vector<std::pair<float, float>> sizes;
    for (const auto& entry : ImageTextureCache.textures) {
        if (entry.first.compare(0, name.size() + 1, name + '\0') == 0) {
            sizes.emplace_back(entry.second->GetRect().w, entry.second->GetRect().h);
        }
    }
    return sizes;
}

// In scaled mode an SVG file is drawn at the picture's own size: its edges fall on whole
// pixels (a picture drawn at 8 x 8 and scaled would blur them), and each size is drawn once.
TEST_P(ImageThroughBackend, ScaledSvgIsDrawnAtThePicturesSizeOncePerSize)
{
    padui_test::WriteFile(dir.File("icon.svg"), IconSvg("#00ff00"));
    BackendFixture fixture(GetParam(), 120, 80);
    sdl::ImageWidget icon;
    icon.imageName = "icon.svg";
    icon.SetMode("scaled");
    icon.SetPosition(sdl::Point{10, 10});
    icon.SetSize(sdl::Size{40, 40});
    const std::int64_t opened = Draw::FilesOpened();
    fixture.Renderer().Clear();
    icon.Draw(fixture.Renderer());
    padui_test::ExpectFilledRect(sdl::Rect{20, 20, 20, 20}, 0x00FF00);  // scaled by 5
    EXPECT_EQ(ReadPixel(19, 19), 0u);

    sdl::ImageWidget twin;  // the same file at the same size: the cache's texture
    twin.imageName = "icon.svg";
    twin.SetMode("scaled");
    twin.SetPosition(sdl::Point{60, 10});
    twin.SetSize(sdl::Size{40, 40});
    twin.Draw(fixture.Renderer());
    icon.Draw(fixture.Renderer());
    EXPECT_EQ(Draw::FilesOpened() - opened, 1);
    padui_test::ExpectFilledRect(sdl::Rect{70, 20, 20, 20}, 0x00FF00);

    // Another size, of another shape: drawn anew, fitted whole and centred (scale 2, 4 px
    // margins left and right).
    icon.SetSize(sdl::Size{24, 16});
    fixture.Renderer().Clear();
    icon.Draw(fixture.Renderer());
    padui_test::ExpectFilledRect(sdl::Rect{18, 14, 8, 8}, 0x00FF00);
    EXPECT_EQ(Draw::FilesOpened() - opened, 2);
    std::vector<std::pair<float, float>> sizes = CachedSvgSizes("icon.svg");
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::pair<float, float>>{{24.0f, 16.0f}, {40.0f, 40.0f}}));

    // Back at the first size, the cache still holds its picture; a widget without a size draws
    // the file at the size it declares, like any image.
    icon.SetSize(sdl::Size{40, 40});
    icon.Draw(fixture.Renderer());
    sdl::ImageWidget unsized;
    unsized.imageName = "icon.svg";
    unsized.SetMode("scaled");
    unsized.Draw(fixture.Renderer());
    EXPECT_EQ(Draw::FilesOpened() - opened, 3);
    ASSERT_TRUE(FindImageTexture("icon.svg"));
    EXPECT_EQ(FindImageTexture("icon.svg")->GetRect().w, 8.0f);
}

// Files that cannot be drawn are logged, never drawn, and the widgets around them still draw.
TEST_P(ImageThroughBackend, BadSvgFilesAreLoggedAndOthersStillDraw)
{
    const struct {
        const char* name;
        std::string text;
        const char* logged;
    } rows[] = {
        {"missing.svg", "", "Draw::LoadTexture: could not find image=missing.svg\n"},
        {"garbage.svg", "this is no markup", "CreateTextureFromSurface"},
        {"loop.svg", padui_test::SvgDocument("width='8' height='8'", "<use id='a' href='#b'/><use id='b' href='#a'/>"),
         "CreateSurfaceFromSVG: refused"},
        {"huge.svg", padui_test::SvgDocument("width='8' height='8'", "<rect width='8' height='8'/>"),
         "CreateSurfaceFromSVG: refused a requested size"},
    };
    padui_test::WriteFile(dir.File("icon.svg"), IconSvg("#00ff00"));
    BackendFixture fixture(GetParam(), 100, 60);
    for (const auto& row : rows) {
        if (!row.text.empty()) {
            padui_test::WriteFile(dir.File(row.name), row.text);
        }
        sdl::ImageWidget bad;
        bad.imageName = row.name;
        bad.SetMode("scaled");
        bad.SetSize(std::string(row.name) == "huge.svg" ? sdl::Size{20000, 20000} : sdl::Size{40, 40});
        sdl::ImageWidget good;
        good.imageName = "icon.svg";
        good.SetMode("scaled");
        good.SetPosition(sdl::Point{50, 10});
        good.SetSize(sdl::Size{40, 40});
        fixture.Renderer().Clear();
        CapturedStdout out;
        bad.Draw(fixture.Renderer());
        good.Draw(fixture.Renderer());
        EXPECT_NE(out.Text().find(row.logged), std::string::npos) << row.name << ": " << out.Text();
        EXPECT_EQ(ReadPixel(20, 20), 0u) << row.name;
        padui_test::ExpectFilledRect(sdl::Rect{60, 20, 20, 20}, 0x00FF00);
    }
}

// A symbolic icon takes the foreground colour only when asked: the theme's text colour, or the
// program's own; a colour the file sets itself stays.
TEST_P(ImageThroughBackend, SymbolicIconsTakeTheForegroundColour)
{
    padui_test::WriteFile(dir.File("symbolic.svg"), IconSvg("currentColor"));
    padui_test::WriteFile(dir.File("own.svg"), padui_test::SvgDocument("width='8' height='8' color='#ff0000'",
                                                                       "<rect x='2' y='2' width='4' height='4' "
                                                                       "fill='currentColor'/>"));
    const struct {
        const char* name;
        const char* file;
        bool symbolic;
        std::optional<sdl::Color> foreground;
        std::string mode;
        std::uint32_t expected;
    } rows[] = {
        {"NotAskedIsTheDocumentsBlack", "symbolic.svg", false, {}, "scaled", 0x000000},
        {"TheThemesTextColour", "symbolic.svg", true, {}, "scaled", 0xFFFFFF},
        {"TheProgramsColour", "symbolic.svg", true, 0xFF00FF00u, "scaled", 0x00FF00},
        {"AtTheDeclaredSizeToo", "symbolic.svg", true, 0x0000FFFFu, "normal", 0x00FFFF},
        {"TheFilesOwnColourStays", "own.svg", true, 0x00FF00u, "scaled", 0xFF0000},
    };
    BackendFixture fixture(GetParam(), 60, 60);
    for (const auto& row : rows) {
        sdl::ImageWidget icon;
        icon.imageName = row.file;
        icon.symbolic = row.symbolic;
        icon.foreground = row.foreground;
        icon.SetMode(row.mode);
        icon.SetPosition(sdl::Point{10, 10});
        icon.SetSize(sdl::Size{40, 40});
        fixture.Renderer().Clear();
        fixture.Renderer().FillRect(sdl::Rect{0, 0, 60, 60}, 0x808080);
        icon.Draw(fixture.Renderer());
        const int inside = row.mode == "normal" ? 14 : 30;  // the square's middle
        EXPECT_EQ(ReadPixel(inside, inside), row.expected) << row.name;
        EXPECT_EQ(ReadPixel(11, 11), 0x808080u) << row.name;  // beside the square, nothing drawn
    }
    // The theme's text colour is read when the icon is drawn: a new colour draws it again.
    sdl::ImageWidget icon;
    icon.imageName = "symbolic.svg";
    icon.symbolic = true;
    icon.SetMode("scaled");
    icon.SetSize(sdl::Size{40, 40});
    icon.Draw(fixture.Renderer());
    Settings.theme.defaultFont.color = 0xFF8000;
    icon.Draw(fixture.Renderer());
    ResetSettings();
    EXPECT_EQ(ReadPixel(20, 20), 0xFF8000u);
}

INSTANTIATE_TEST_SUITE_P(Backends, ImageThroughBackend, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
