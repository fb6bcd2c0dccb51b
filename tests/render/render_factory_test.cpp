// SPDX-License-Identifier: Zlib
#include "render/render_factory.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/settings.h"
#include "render/sdl2/sdl_renderer.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::CapturedStdout;

class RenderFactoryTest : public ::testing::Test {
protected:
    // The tests write to the global rendererName, so it goes back to "SDLGPU" here; gtest runs
    // this even after a failed ASSERT, and no later test inherits a bad name.
    void TearDown() override { rendererName = "SDLGPU"; }
    padui_test::SdlSession session;
};

TEST_F(RenderFactoryTest, UnknownNamesGiveNullAndLogNothing)
{
    // Near misses in case, a trailing space and the empty string: the name is matched exactly.
    for (const char* name : {"sdl2", "SDL2 ", "", "sdlgpu", "OpenGL"}) {
        rendererName = name;
        CapturedStdout out;
        EXPECT_EQ(sdl::RenderFactory::CreateRenderer(sdl::Size{800, 600}, "t", false), nullptr) << name;
        EXPECT_EQ(out.Text(), "") << name;
    }
}

TEST_F(RenderFactoryTest, Sdl2LogsTheChoiceWithTruncatedSize)
{
    rendererName = "SDL2";
    CapturedStdout out;
    std::unique_ptr<sdl::IRenderer> renderer(
        sdl::RenderFactory::CreateRenderer(sdl::Size{800.9f, 600.2f}, "my title", false));
    // The cast gives null both for a null renderer and for one of another type, so this one check
    // covers both.
    ASSERT_NE(dynamic_cast<sdl::SDLRenderer*>(renderer.get()), nullptr);
    // rfind from position 0 tests for a prefix, so further output may follow. 800.9 must print as
    // 800, where rounding would give 801.
    EXPECT_EQ(out.Text().rfind("RenderFactory::CreateRenderer, renderer=SDL2, size(800, 600), title=my title, "
                               "fullscreen=no\n",
                               0),
              0u)
        << out.Text();
}

TEST(PixelFormats, NamesMapThroughTheTables)
{
    EXPECT_EQ(sdl::GetGPUFormat(nullptr), 4);
    EXPECT_EQ(sdl::GetGPUFormat("RGBA"), 4);
    EXPECT_EQ(sdl::GetGPUFormat("BGRA"), 4);
    EXPECT_EQ(sdl::GetSDLPixelFormat("RGBA"), 0x16561804u);
    EXPECT_EQ(sdl::GetSDLPixelFormat("RGBA"), static_cast<std::uint32_t>(SDL_PIXELFORMAT_BGR888));
    EXPECT_EQ(sdl::GetSDLPixelFormat(nullptr), 0x16462004u);
    // Lower case gets the same value as null: the lookup is case-sensitive and an unknown name
    // falls back.
    EXPECT_EQ(sdl::GetSDLPixelFormat("rgba"), 0x16462004u);
}

TEST(TextureHandles, SharedHandleDestroysItsTextureOnceAndNullIsIgnored)
{
    sdl::DeleteTexture(nullptr);
    // The counter is static and other tests may have raised it, so it starts from zero here.
    padui_test::FakeTexture::destroyed = 0;
    {
        sdl::TexturePtr first(new padui_test::FakeTexture(1, 1), &sdl::DeleteTexture);
        sdl::TexturePtr second = first;
        sdl::TexturePtr third = second;
        first.reset();
        second.reset();
        // third still owns the texture; the end of the block drops that last owner and the count
        // becomes 1.
        EXPECT_EQ(padui_test::FakeTexture::destroyed, 0);
    }
    EXPECT_EQ(padui_test::FakeTexture::destroyed, 1);
}

}  // namespace
