#include "widgets/image_widget.h"

#include <gtest/gtest.h>

#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/application_widget.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::RecordingRenderer;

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
        ClearImageTextureCache();
        ResetSearchPaths(ImageSearchPaths);
    }

    padui_test::TempDir dir;
    RecordingRenderer renderer;
    sdl::ImageWidget widget;
};

TEST_F(ImageWidgetTest, NormalModeDrawsAtOwnSizeInsideTheInsets)
{
    widget.Draw(renderer);
    ASSERT_EQ(renderer.Ops(), (std::vector<std::string>{"CreateTextureFromFile", "DrawTexture"}));
    EXPECT_EQ(renderer.calls[1].rect.x, 15.0f);
    EXPECT_EQ(renderer.calls[1].rect.y, 15.0f);
    widget.Draw(renderer);
    EXPECT_EQ(renderer.Count("CreateTextureFromFile"), 1);  // served from the cache
}

TEST_F(ImageWidgetTest, ScaledModeFitsAndCentresButKeepsTheModeWord)
{
    widget.SetMode("Scaled");
    EXPECT_EQ(widget.scaled, 0);
    widget.SetMode("scaled");
    EXPECT_EQ(widget.scaled, 1);
    EXPECT_EQ(widget.mode, "normal");
    EXPECT_EQ(widget.horizontalAlignment, sdl::HorizontalAlignment::Center);
    widget.Draw(renderer);
    ASSERT_EQ(renderer.Count("RenderTextureScaled"), 1);
    const padui_test::Call& call = renderer.calls[1];
    EXPECT_FLOAT_EQ(call.rect.x, 15.0f);
    EXPECT_FLOAT_EQ(call.rect.y, 30.0f);
    EXPECT_FLOAT_EQ(call.rect.w, 0.3f);
    EXPECT_FLOAT_EQ(call.rect.h, 0.3f);
}

TEST_F(ImageWidgetTest, ShortNamesAndInvisibleWidgetsAreNotLookedUp)
{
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
    EXPECT_EQ(renderer.calls.size(), 2u);
    EXPECT_TRUE(ImageTextureCache.textures.empty());
}

TEST_F(ImageWidgetTest, MissingImageIsLoggedOnEveryDrawAndNeverCached)
{
    widget.imageName = "missing.png";
    for (int frame = 0; frame < 2; ++frame) {
        CapturedStdout out;
        widget.Draw(renderer);
        EXPECT_EQ(out.Text(), "Draw::LoadTexture: could not find image=missing.png\n");
    }
    EXPECT_TRUE(renderer.calls.empty());
    EXPECT_TRUE(ImageTextureCache.textures.empty());
}

TEST_F(ImageWidgetTest, FocusFillIsDrawnOverTheImage)
{
    widget.focused = true;
    widget.Draw(renderer);
    EXPECT_EQ(renderer.Ops(), (std::vector<std::string>{"CreateTextureFromFile", "DrawTexture", "FillRect"}));
}

TEST_F(ImageWidgetTest, ReleasingOneImageWidgetMakesEveryOneReload)
{
    sdl::ImageWidget other;
    other.imageName = "photo.png";
    widget.Draw(renderer);
    other.Draw(renderer);
    EXPECT_EQ(renderer.Count("CreateTextureFromFile"), 1);
    other.ReleaseCachedTextures();
    widget.Draw(renderer);
    EXPECT_EQ(renderer.Count("CreateTextureFromFile"), 2);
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
    EXPECT_FALSE(root.background.ownedByParent);
    EXPECT_EQ(root.background.scaled, 0);
    EXPECT_EQ(root.background.size.w, 0.0f);
}

}  // namespace
