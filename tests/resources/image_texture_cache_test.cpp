// SPDX-License-Identifier: Zlib
#include "resources/image_texture_cache.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "resources/draw.h"
#include "tests/support/recording_renderer.h"

namespace {

using padui_test::FakeTexture;
using padui_test::RecordingRenderer;

// Checks a cache that keeps textures by image name and drops the least recently used one when
// full, and the drawing of a texture fitted into a rectangle. Use() stands for one draw: a hit
// renews the entry's stamp, a miss inserts a texture and may evict another. The cache is one
// global object with its textures, stamps, counter and capacity, so the fixture clears it after
// each test. FakeTexture counts destroyed textures, which shows when the last owner lets go. The
// DrawFitted cases leave the cache alone and read a recording renderer.
class ImageCacheTest : public ::testing::Test {
protected:
    // The count is static, and clearing the cache after an earlier test may have raised it.
    void SetUp() override { FakeTexture::destroyed = 0; }
    void TearDown() override { ClearImageTextureCache(); }

    // One draw of an image: hit, or miss and insert.
    void Use(const std::string& name)
    {
        if (!FindImageTexture(name)) {
            InsertImageTexture(name, new FakeTexture(1, 1, name));
        }
    }
    // Reads the map directly, because FindImageTexture would renew the stamp and change which
    // entry is evicted next.
    static bool Cached(const std::string& name) { return ImageTextureCache.textures.count(name) == 1; }
};

TEST_F(ImageCacheTest, SeventeenthImageEvictsTheFirst)
{
    for (int i = 0; i < 17; ++i) {
        Use("image" + std::to_string(i));
    }
    EXPECT_EQ(ImageTextureCache.textures.size(), 16u);
    // The stamps are kept in a map of their own, which has to lose its entry along with the
    // texture.
    EXPECT_EQ(ImageTextureCache.lastUse.size(), 16u);
    EXPECT_FALSE(Cached("image0"));
    EXPECT_TRUE(Cached("image16"));
    EXPECT_EQ(FakeTexture::destroyed, 1);
}

TEST_F(ImageCacheTest, HitRefreshesSoTheLeastRecentlyUsedGoes)
{
    Use("A");
    for (int i = 1; i <= 15; ++i) {
        Use("image" + std::to_string(i));
    }
    // "A" and fifteen images fill the 16 places with "A" the oldest. This hit renews it, which
    // leaves image1 as the one to go.
    Use("A");
    Use("newcomer");
    EXPECT_TRUE(Cached("A"));
    EXPECT_FALSE(Cached("image1"));
}

// A program that runs for weeks draws images billions of times: the stamps go past 2^31 and
// the least recently used image is still the one that goes.
TEST_F(ImageCacheTest, UseStampsPastTwoToTheThirtyOneStillEvictTheOldest)
{
    // The first use is stamped 2147483647 and the later ones lie beyond a signed 32-bit number. If
    // they wrapped to negative values, "newer" would seem older than "older".
    ImageTextureCache.useCounter = std::numeric_limits<std::int32_t>::max() - 1;
    ImageTextureCache.capacity = 2;
    Use("older");
    Use("newer");
    Use("newest");
    // The capacity is global too, and the test with seventeen images counts on 16.
    ImageTextureCache.capacity = 16;
    EXPECT_FALSE(Cached("older"));
    EXPECT_TRUE(Cached("newer"));
    EXPECT_TRUE(Cached("newest"));
    EXPECT_GT(ImageTextureCache.lastUse["newest"], ImageTextureCache.lastUse["newer"]);
}

TEST_F(ImageCacheTest, ClearKeepsHeldTexturesAliveAndTheCounterGoingOn)
{
    Use("held");
    sdl::TexturePtr held = FindImageTexture("held");
    const std::int64_t counter = ImageTextureCache.useCounter;
    ClearImageTextureCache();
    EXPECT_TRUE(ImageTextureCache.textures.empty());
    EXPECT_EQ(FakeTexture::destroyed, 0);  // the caller still holds it
    EXPECT_EQ(held->GetRect().w, 1.0f);
    held.reset();
    EXPECT_EQ(FakeTexture::destroyed, 1);
    Use("held");
    // Clearing does not restart the counter, so the new stamp follows the last one given before
    // it.
    EXPECT_EQ(ImageTextureCache.lastUse["held"], counter + 1);
}

TEST_F(ImageCacheTest, NullIsNotCachedAndReinsertingReleasesTheOldTexture)
{
    EXPECT_FALSE(InsertImageTexture("none", nullptr));
    EXPECT_FALSE(Cached("none"));
    InsertImageTexture("same", new FakeTexture(1, 1));
    InsertImageTexture("same", new FakeTexture(2, 2));
    EXPECT_EQ(FakeTexture::destroyed, 1);
    EXPECT_EQ(FindImageTexture("same")->GetRect().w, 2.0f);
}

struct FitCase {
    const char* name;
    sdl::Size texture;
    sdl::Rect target;
    sdl::Rect expected;  // x, y and the factor in w
};

class DrawFitted : public ::testing::TestWithParam<FitCase> {};

TEST_P(DrawFitted, ScalesUniformlyAndCentres)
{
    const FitCase& c = GetParam();
    RecordingRenderer renderer;
    FakeTexture texture(c.texture.w, c.texture.h);
    DrawTextureFitted(renderer, texture, c.target);
    ASSERT_EQ(renderer.Ops(), std::vector<std::string>{"RenderTextureScaled"});
    EXPECT_FLOAT_EQ(renderer.calls[0].rect.x, c.expected.x);
    EXPECT_FLOAT_EQ(renderer.calls[0].rect.y, c.expected.y);
    EXPECT_FLOAT_EQ(renderer.calls[0].rect.w, c.expected.w);
    // Compared with w on purpose: both directions must get the same factor.
    EXPECT_FLOAT_EQ(renderer.calls[0].rect.h, c.expected.w);
}

// The factor is the smaller of the two ratios, and the spare room is halved. For 100x50 in 200x200
// that is min(2, 4) = 2, drawn 200x100, so y = 20 + (200 - 100) / 2 = 70. An empty texture counts
// as 1x1: in 40x20 the factor is 20 and x = (40 - 20) / 2 = 10.
INSTANTIATE_TEST_SUITE_P(ImageCache, DrawFitted,
                         ::testing::Values(FitCase{"WideIntoSquare", {100, 50}, {10, 20, 200, 200}, {10, 70, 2, 0}},
                                           FitCase{"TallIntoWide", {50, 100}, {0, 0, 300, 100}, {125, 0, 1, 0}},
                                           FitCase{
                                               "EmptyTextureCountsAsOnePixel", {0, 0}, {0, 0, 40, 20}, {10, 0, 20, 0}}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
