// SPDX-License-Identifier: Zlib
// The renderer that draws a part of the tree away from its place: every position and clip
// rectangle is moved, a clip it hands back restores the one before, and "no clipping" stays
// no clipping.

#include <gtest/gtest.h>

#include "render/offset_renderer.h"
#include "tests/support/recording_renderer.h"

namespace {

using padui_test::RecordingRenderer;

TEST(OffsetRenderer, MovesWhatItDrawsAndTheClipAndHandsTheClipBackUnmoved)
{
    RecordingRenderer inner;
    inner.clip = sdl::Rect{10, 10, 300, 200};
    sdl::OffsetRenderer moved(inner, sdl::Point{-5, 40});
    padui_test::FakeTexture texture(8, 8);

    moved.FillRect(sdl::Rect{1, 2, 3, 4}, 0x123456);
    moved.DrawRect(sdl::Rect{1, 2, 3, 4}, 0x123456);
    moved.DrawTexture(texture, sdl::Point{7, 8});
    moved.RenderTextureScaled(texture, sdl::Point{7, 8}, 2, 3);
    moved.RenderTextureRotated(texture, sdl::Point{7, 8}, 90);
    for (const auto& call : inner.calls) {
        EXPECT_EQ(call.rect.x, call.op.rfind("Render", 0) == 0 || call.op == "DrawTexture" ? 2.0f : -4.0f) << call.op;
        EXPECT_EQ(call.rect.y, call.op.rfind("Render", 0) == 0 || call.op == "DrawTexture" ? 48.0f : 42.0f) << call.op;
    }
    EXPECT_EQ(inner.calls[0].rect.w, 3.0f);  // sizes and factors stay
    EXPECT_EQ(inner.calls[3].rect.w, 2.0f);

    const sdl::Rect before = moved.SetClipRect(sdl::Rect{0, 0, 50, 60});
    EXPECT_EQ(inner.clip.x, -5.0f);
    EXPECT_EQ(inner.clip.y, 40.0f);
    EXPECT_EQ(before.x, 15.0f);  // the old clip, in the moved renderer's own places
    EXPECT_EQ(before.y, -30.0f);
    moved.SetClipRect(before);
    EXPECT_EQ(inner.clip.x, 10.0f);
    EXPECT_EQ(inner.clip.y, 10.0f);

    moved.SetClipRect(sdl::Rect{});  // no clipping, wherever the offset puts it
    EXPECT_EQ(inner.clip.x, 0.0f);
    EXPECT_EQ(inner.clip.w, 0.0f);
    EXPECT_EQ(moved.SetClipRect(sdl::Rect{1, 1, 1, 1}).w, 0.0f);
}

}  // namespace
