// SPDX-License-Identifier: Zlib
#include "widgets/image_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"

#include "resources/draw.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/application_widget.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::RecordingRenderer;

// The numbers used throughout: the widget is 100 x 100 at (10,10), and insets of 5 leave a 90 x 90
// content area from (15,15). File textures report 300 x 200.
class ImageWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        padui_test::WriteFile(dir.File("photo.png"), "not decoded by the recording renderer");
        ImageSearchPaths.push_back(dir.Path());
        renderer.fileTextureSize = sdl::Size{300, 200};
        widget.imageName = "photo.png";
        widget.SetPosition(sdl::Point{10, 10});
        widget.SetSize(sdl::Size{100, 100});
        widget.insets = Insets{5, 5, 5, 5};
    }
    void TearDown() override
    {
        // The cache and the search paths are globals, so what one test leaves would reach the
        // next. TearDown runs before the members are destroyed, while the renderer and the
        // directory still exist.
        ClearImageTextureCache();
        ResetSearchPaths(ImageSearchPaths);
    }

    padui_test::TempDir dir;
    RecordingRenderer renderer;
    // Last member, so destroyed first: the textures it holds are let go while the renderer still
    // exists.
    sdl::ImageWidget widget;
};

TEST_F(ImageWidgetTest, NormalModeDrawsAtOwnSizeInsideTheInsets)
{
    widget.Draw(renderer);
    ASSERT_EQ(renderer.Ops(), (std::vector<std::string>{"CreateTextureFromFile", "DrawTexture"}));
    // Call 0 creates the texture and call 1 draws it, at the widget's 10 plus the inset of 5.
    EXPECT_EQ(renderer.calls[1].rect.x, 15.0f);
    EXPECT_EQ(renderer.calls[1].rect.y, 15.0f);
    widget.Draw(renderer);
    EXPECT_EQ(renderer.Count("CreateTextureFromFile"), 1);  // served from the cache
}

TEST_F(ImageWidgetTest, ScaledModeFitsAndCentresButKeepsTheModeWord)
{
    // The word is matched by case, so this spelling leaves the mode unchanged.
    widget.SetMode("Scaled");
    EXPECT_EQ(widget.scaled, 0);
    widget.SetMode("scaled");
    EXPECT_EQ(widget.scaled, 1);
    // The word stays as it was even in scaled mode; code that needs to know the mode has to read
    // `scaled`.
    EXPECT_EQ(widget.mode, "normal");
    EXPECT_EQ(widget.horizontalAlignment, sdl::HorizontalAlignment::Center);
    widget.Draw(renderer);
    ASSERT_EQ(renderer.Count("RenderTextureScaled"), 1);
    const padui_test::Call& call = renderer.calls[1];
    EXPECT_FLOAT_EQ(call.rect.x, 15.0f);
    // The scale is the smaller of 90/300 and 90/200, so 0.3, and the picture becomes 90 x 60. The
    // 30 spare pixels are halved: 15 + 15 = 30. The width is filled, so x stays at 15.
    EXPECT_FLOAT_EQ(call.rect.y, 30.0f);
    // For this operation the recorded width and height are the scale factors, not pixels.
    EXPECT_FLOAT_EQ(call.rect.w, 0.3f);
    EXPECT_FLOAT_EQ(call.rect.h, 0.3f);
}

TEST_F(ImageWidgetTest, ShortNamesAndInvisibleWidgetsAreNotLookedUp)
{
    // The forced outline makes the base draw leave a visible trace, one DrawRect for each name,
    // even though no image is drawn.
    widget.drawOutline = true;
    widget.forceOutline = true;
    for (const char* name : {"", "a.b"}) {
        widget.imageName = name;
        CapturedStdout out;
        widget.Draw(renderer);
        EXPECT_EQ(out.Text(), "");
    }
    EXPECT_EQ(renderer.Ops(), (std::vector<std::string>{"DrawRect", "DrawRect"}));  // the base draw still runs
    widget.imageName = "photo.png";
    widget.visible = false;
    widget.Draw(renderer);
    // Still the two rectangles from the loop: an invisible widget skips the outline as well as the
    // image, and looks nothing up.
    EXPECT_EQ(renderer.calls.size(), 2u);
    EXPECT_TRUE(ImageTextureCache.textures.empty());
}

TEST_F(ImageWidgetTest, MissingImageIsLoggedOnEveryDrawAndNeverCached)
{
    widget.imageName = "missing.png";
    for (int frame = 0; frame < 2; ++frame) {
        // A new capture for each frame, so the exact match shows one message per draw. A failed
        // lookup is not remembered, so a file that appears later can still be found.
        CapturedStdout out;
        widget.Draw(renderer);
        EXPECT_EQ(out.Text(), "Draw::LoadTexture: could not find image=missing.png\n");
    }
    EXPECT_TRUE(renderer.calls.empty());
    EXPECT_TRUE(ImageTextureCache.textures.empty());
}

// An SVG file in normal mode is loaded like any image, at the size it declares; in scaled mode
// the renderer draws its text at the picture's size, cached under a key no file name can have.
TEST_F(ImageWidgetTest, SvgFilesAreImagesInNormalModeAndDrawnAtTheirSizeWhenScaled)
{
    // The upper-case ending shows that the extension is matched without regard to case.
    padui_test::WriteFile(dir.File("icon.SVG"), "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
    widget.imageName = "icon.SVG";
    widget.Draw(renderer);
    EXPECT_EQ(renderer.Ops(), (std::vector<std::string>{"CreateTextureFromFile", "DrawTexture"}));
    EXPECT_EQ(ImageTextureCache.textures.count("icon.SVG"), 1u);

    // Emptied so that the indices and operations below count from the scaled draws.
    renderer.calls.clear();
    widget.SetMode("scaled");
    widget.Draw(renderer);
    widget.Draw(renderer);
    EXPECT_EQ(renderer.Ops(),
              (std::vector<std::string>{"CreateTextureFromSVG", "RenderTextureScaled", "RenderTextureScaled"}));
    EXPECT_EQ(renderer.calls[0].text, "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
    // The key is the name, a zero byte and the pixel size: 8 + 1 + 5 = 14 characters. The length
    // is given because a string built from the bare literal would stop at the zero byte. The
    // square 8 x 8 picture fills the 90 x 90 content area, hence the size in the key.
    EXPECT_EQ(ImageTextureCache.textures.count(std::string("icon.SVG\0"
                                                           "90x90",
                                                           14)),
              1u);

    widget.imageName = "gone.svg";
    for (int frame = 0; frame < 2; ++frame) {
        CapturedStdout out;
        widget.Draw(renderer);
        EXPECT_EQ(out.Text(), "Draw::LoadTexture: could not find image=gone.svg\n");
    }
    // The two entries are both for icon.SVG, one for each mode; the missing file added none.
    EXPECT_EQ(ImageTextureCache.textures.size(), 2u);
    // The ending must be exactly .svg with something before it, so a bare extension does not
    // count.
    for (const char* name : {"a.svgz", ".svg", "svg", "a.png"}) {
        EXPECT_FALSE(Draw::IsSvgName(name)) << name;
    }
}

TEST_F(ImageWidgetTest, FocusedImageShowsItsPictureUnderTheFocusRing)
{
    const Theme& theme = Settings.theme;
    // The checks below look at the second ring, call 3, so the theme's outline must be at least
    // two pixels wide.
    ASSERT_GT(theme.focusOutlineWidth, 1);
    widget.focused = true;
    widget.Draw(renderer);
    std::vector<std::string> expected{"CreateTextureFromFile", "DrawTexture"};
    // One rectangle for each pixel of width, all after DrawTexture, so the ring lies over the
    // picture.
    expected.insert(expected.end(), static_cast<size_t>(theme.focusOutlineWidth), "DrawRect");
    ASSERT_EQ(renderer.Ops(), expected);
    // Rings from the edge inwards, in the theme's focus colour.
    EXPECT_EQ(renderer.calls[2].rect.x, 10.0f);
    EXPECT_EQ(renderer.calls[2].rect.w, 100.0f);
    // Each ring is one pixel further in on both sides: x goes from 10 to 11 and the width from 100
    // to 98. The rings follow the widget's edge, not the insets.
    EXPECT_EQ(renderer.calls[3].rect.x, 11.0f);
    EXPECT_EQ(renderer.calls[3].rect.w, 98.0f);
    EXPECT_EQ(renderer.calls[2].color, theme.focusOutlineColor);
}

TEST_F(ImageWidgetTest, ReleasingOneImageWidgetKeepsTheImageForTheOthers)
{
    sdl::ImageWidget other;
    other.imageName = "photo.png";
    widget.Draw(renderer);
    other.Draw(renderer);
    // Gives up this widget's hold on the texture, not the cache entry, so its next draw is served
    // without opening the file.
    other.ReleaseCachedTextures();
    EXPECT_EQ(ImageTextureCache.textures.count("photo.png"), 1u);
    widget.Draw(renderer);
    other.Draw(renderer);
    EXPECT_EQ(renderer.Count("CreateTextureFromFile"), 1);
}

// More images on screen than the cache keeps: each widget keeps the texture it shows, so later
// frames open no file, until the widget's image or size changes or its textures are released.
struct KeptTextureCase {
    const char* name;
    // A plain function pointer, which the lambdas below convert to because they capture nothing.
    // It is applied to the first widget between two frames.
    void (*change)(sdl::ImageWidget& widget);
    int filesOpened;  // by the frame after the change
};

class ImagesBeyondTheCache : public ImageWidgetTest, public ::testing::WithParamInterface<KeptTextureCase> {};

TEST_P(ImagesBeyondTheCache, AFrameOpensOnlyWhatChanged)
{
    constexpr int kImages = 20;
    // With room for all the images in the cache, the later frames would open no file anyway, and
    // the test would prove nothing about the widgets' own hold.
    ASSERT_GT(kImages, ImageTextureCache.capacity);
    std::vector<std::unique_ptr<sdl::ImageWidget>> widgets;
    for (int i = 0; i < kImages; ++i) {
        const std::string file = "cover" + std::to_string(i) + ".png";
        padui_test::WriteFile(dir.File(file), "x");
        widgets.push_back(std::make_unique<sdl::ImageWidget>());
        widgets.back()->imageName = file;
    }
    padui_test::WriteFile(dir.File("other.png"), "x");
    // Draws every widget once and returns how many files that frame opened, as the difference of a
    // running count.
    auto frame = [&] {
        const int before = renderer.Count("CreateTextureFromFile");
        for (auto& each : widgets) {
            each->Draw(renderer);
        }
        return renderer.Count("CreateTextureFromFile") - before;
    };
    EXPECT_EQ(frame(), kImages);
    EXPECT_EQ(frame(), 0);
    GetParam().change(*widgets[0]);
    EXPECT_EQ(frame(), GetParam().filesOpened);
    // Whatever the change cost, the frame after it must be free again: each widget holds its new
    // texture.
    EXPECT_EQ(frame(), 0);
}

// A new mode opens nothing, because a raster file uses the same texture in both. A new size or a
// release drops the widget's hold, and cover0 has been pushed out of the cache by later covers, so
// one file is opened. Clearing the cache also ends the use of the kept textures, so all 20 are
// opened again.
INSTANTIATE_TEST_SUITE_P(
    Changes, ImagesBeyondTheCache,
    ::testing::Values(KeptTextureCase{"Nothing", [](sdl::ImageWidget&) {}, 0},
                      KeptTextureCase{"SameNameAgain", [](sdl::ImageWidget& w) { w.imageName = "cover0.png"; }, 0},
                      KeptTextureCase{"ModeChanged", [](sdl::ImageWidget& w) { w.SetMode("scaled"); }, 0},
                      KeptTextureCase{"OtherImage", [](sdl::ImageWidget& w) { w.imageName = "other.png"; }, 1},
                      KeptTextureCase{"SizeChanged",
                                      [](sdl::ImageWidget& w) {
                                          w.SetSize(sdl::Size{50, 50});
                                      },
                                      1},
                      KeptTextureCase{"Released", [](sdl::ImageWidget& w) { w.ReleaseCachedTextures(); }, 1},
                      KeptTextureCase{"CacheCleared", [](sdl::ImageWidget&) { ClearImageTextureCache(); }, 20}),
    [](const ::testing::TestParamInfo<KeptTextureCase>& row) { return std::string(row.param.name); });

TEST_F(ImageWidgetTest, TheShownTextureOutlivesItsEvictionUntilTheWidgetLetsItGo)
{
    // Inserts as many new names as the cache holds, which pushes out everything that was there
    // before.
    auto fillCache = [](const std::string& prefix) {
        for (int i = 0; i < ImageTextureCache.capacity; ++i) {
            InsertImageTexture(prefix + std::to_string(i), new padui_test::FakeTexture(1, 1));
        }
    };
    widget.Draw(renderer);
    // The counter is static and runs on through other tests, so the checks use differences from
    // this value.
    const int destroyed = padui_test::FakeTexture::destroyed;
    fillCache("first");
    ASSERT_EQ(ImageTextureCache.textures.count("photo.png"), 0u);
    // The photo has left the cache but the widget still holds it, and the fillers fit exactly, so
    // nothing has been destroyed.
    EXPECT_EQ(padui_test::FakeTexture::destroyed, destroyed);
    // Draws from the widget's own texture and puts it back into the full cache, which costs older
    // fillers their place.
    widget.Draw(renderer);
    EXPECT_EQ(renderer.Count("CreateTextureFromFile"), 1);
    EXPECT_EQ(ImageTextureCache.textures.count("photo.png"), 1u);            // back in the cache
    const int fillersGone = padui_test::FakeTexture::destroyed - destroyed;  // evicted by the photo
    widget.ReleaseCachedTextures();
    fillCache("second");
    // After the release the cache alone holds the photo. The second fill destroys a full cache's
    // worth, photo included: if one filler went earlier, capacity - 1 fillers and the photo go
    // now.
    EXPECT_EQ(padui_test::FakeTexture::destroyed - destroyed - fillersGone, ImageTextureCache.capacity);
}

TEST(ApplicationWidget, InitialisationSizesTheRootAndAddsTheBackgroundFirst)
{
    sdl::ApplicationWidget root;
    root.Initialize();
    EXPECT_EQ(root.name, "ApplicationWidget");
    EXPECT_EQ(root.size.w, 800.0f);
    EXPECT_EQ(root.size.h, 600.0f);
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0], &root.background);
    // The background is a member of the root, not made with new, so it has to be added as
    // borrowed: an owned child would be deleted by the container.
    EXPECT_FALSE(root.background.ownedByParent);
    EXPECT_EQ(root.background.scaled, 0);
    EXPECT_EQ(root.background.size.w, 0.0f);
}

}  // namespace
