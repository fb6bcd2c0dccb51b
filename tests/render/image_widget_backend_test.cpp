// SPDX-License-Identifier: Zlib
// Image widgets drawn through each real back end, with the pixels read back.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "app/settings.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"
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

INSTANTIATE_TEST_SUITE_P(Backends, ImageThroughBackend, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
