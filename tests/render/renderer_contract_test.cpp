// SPDX-License-Identifier: Zlib
// What every renderer back end must do, written once and run against each back end on
// SDL's software renderer, with the pixels read back.

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "render/irenderer.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"

namespace {

using padui_test::BackendFixture;
using padui_test::Near;
using padui_test::ReadPixel;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;

struct ProbePixel {
    int x;
    int y;
    std::uint32_t rgb;
};

// One row of the contract. A plain function pointer takes only lambdas that capture nothing, so a
// case gets all it draws with from the fixture.
struct DrawCase {
    const char* name;
    // Draws on a cleared 64 x 48 target through the fixture's renderer.
    void (*draw)(BackendFixture& fixture);
    std::vector<ProbePixel> expected;
};

// gtest finds this by argument-dependent lookup and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes ownership of the texture, which must not be null, and frees it on return, while the
// fixture's renderer still lives.
void DrawWithTexture(BackendFixture& fixture, sdl::ITexture* made, void (*use)(sdl::IRenderer&, sdl::ITexture&))
{
    std::unique_ptr<sdl::ITexture> texture(made);
    use(fixture.Renderer(), *texture);
}

const DrawCase kDrawCases[] = {
    {"FillRectIsOpaqueWhateverTheAlphaBits",
     [](BackendFixture& f) {
         // Covers x 4..13 and y 4..9. The probes take the first and last pixel inside and the
         // neighbours just outside, so a size wrong by one shows.
         f.Renderer().FillRect(sdl::Rect{4, 4, 10, 6}, 0x00FF0000);
     },
     {{4, 4, kRed}, {13, 9, kRed}, {14, 9, kBlack}, {13, 10, kBlack}, {3, 4, kBlack}}},
    {"FillRectBlendedMixesByTheAlphaBits",
     [](BackendFixture& f) {
         f.Renderer().FillRect(sdl::Rect{0, 0, 32, 48}, kRed);
         // Alpha 0x80 is 128/255: over red, 127 of the red stays and 128 of blue comes in,
         // 0x7F0080; over black it is 0x000080.
         f.Renderer().FillRectBlended(sdl::Rect{0, 0, 64, 20}, 0x800000FF);   // half blue over red and black
         f.Renderer().FillRectBlended(sdl::Rect{0, 24, 64, 24}, 0x0000FF00);  // alpha 0: nothing
         f.Renderer().FillRectBlended(sdl::Rect{40, 30, 8, 8}, 0xFF00FF00);   // alpha 0xFF: as FillRect
     },
     {{5, 5, 0x7F0080}, {50, 5, 0x000080}, {5, 30, kRed}, {50, 26, kBlack}, {44, 34, kGreen}, {49, 34, kBlack}}},
    {"DrawRectOutlinesOnly",
     [](BackendFixture& f) {
         // The outline lies inside the rectangle: 10 + 20 - 1 = 29 is the last column and 10 + 10
         // - 1 = 19 the last row.
         f.Renderer().DrawRect(sdl::Rect{10, 10, 20, 10}, 0x00FF00);
     },
     {{10, 10, kGreen}, {29, 10, kGreen}, {10, 19, kGreen}, {29, 19, kGreen}, {20, 15, kBlack}, {30, 10, kBlack}}},
    {"DrawTextureAtItsOwnSize",
     [](BackendFixture& f) {
         DrawWithTexture(f, f.SolidTexture(8, 4, kBlue), [](sdl::IRenderer& r, sdl::ITexture& t) {
             r.DrawTexture(t, sdl::Point{20, 30});
         });
     },
     {{20, 30, kBlue}, {27, 33, kBlue}, {28, 33, kBlack}, {27, 34, kBlack}, {19, 30, kBlack}}},
    {"RenderTextureScaledMultipliesTheSize",
     [](BackendFixture& f) {
         DrawWithTexture(f, f.SolidTexture(10, 5, kRed), [](sdl::IRenderer& r, sdl::ITexture& t) {
             // 10 * 0.5 = 5 wide and 5 * 2 = 10 high, so x 2..6 and y 3..12. The black probes
             // leave one pixel free beyond the edge.
             r.RenderTextureScaled(t, sdl::Point{2, 3}, 0.5f, 2.0f);
         });
     },
     {{2, 3, kRed}, {6, 12, kRed}, {8, 12, kBlack}, {6, 14, kBlack}}},
    {"RenderTextureRotatedTurnsAboutTheCentre",
     [](BackendFixture& f) {
         DrawWithTexture(f, f.SplitTexture(20, 10, kRed, kBlue), [](sdl::IRenderer& r, sdl::ITexture& t) {
             // Half a turn about the centre keeps the picture on x 10..29 and swaps its halves, so
             // blue is now on the left. A turn about the corner at (10, 10) would move it off this
             // area.
             r.RenderTextureRotated(t, sdl::Point{10, 10}, 180.0f);
         });
     },
     {{12, 15, kBlue}, {27, 15, kRed}, {9, 15, kBlack}}},
    {"ClipRectRestrictsDrawingUntilRestored",
     [](BackendFixture& f) {
         // SetClipRect returns the clip it replaces. Without handing that back, the green square
         // at (40, 40) would be cut away by the 10 x 10 clip.
         const sdl::Rect previous = f.Renderer().SetClipRect(sdl::Rect{0, 0, 10, 10});
         f.Renderer().FillRect(sdl::Rect{0, 0, 64, 48}, kRed);
         f.Renderer().SetClipRect(previous);
         f.Renderer().FillRect(sdl::Rect{40, 40, 4, 4}, kGreen);
     },
     {{5, 5, kRed}, {15, 5, kBlack}, {5, 15, kBlack}, {41, 41, kGreen}}},
    {"SetColorModulatesColourAndAlpha",
     [](BackendFixture& f) {
         // A texture with an alpha channel, so that both back ends blend it.
         const std::string white = padui_test::SolidSvg(8, 8, 0xFFFFFF);
         DrawWithTexture(f, f.Renderer().CreateTextureFromSVG(white), [](sdl::IRenderer& r, sdl::ITexture& t) {
             // White times red is red, and alpha 0x80 over black leaves half of it, 0x800000. The
             // alpha bits count here, unlike in FillRect.
             t.SetColor(0x80FF0000);
             r.DrawTexture(t, sdl::Point{0, 0});
         });
     },
     {{4, 4, 0x800000}, {9, 4, kBlack}}},
};

class RendererContract : public ::testing::TestWithParam<std::tuple<std::string, DrawCase>> {};

TEST_P(RendererContract, DrawsTheExpectedPixels)
{
    const auto& [backend, c] = GetParam();
    // A new fixture for each case, so a clip or colour set by one cannot reach the next.
    BackendFixture fixture(backend);
    fixture.Renderer().Clear();
    c.draw(fixture);
    for (const ProbePixel& probe : c.expected) {
        const std::uint32_t actual = ReadPixel(probe.x, probe.y);
        // The tolerance leaves room for the back ends to round blends differently. std::hex comes
        // after the coordinates, which therefore print in decimal.
        EXPECT_TRUE(Near(actual, probe.rgb, 12)) << backend << " " << c.name << " at (" << probe.x << ", " << probe.y
                                                 << "): got " << std::hex << actual << " want " << probe.rgb;
    }
}

std::vector<std::string> Backends()
{
    return {"SDL2", "SDLGPU"};
}

// Each back end is paired with each case. The generated names, such as SDL2_DrawRectOutlinesOnly,
// must be unique and hold only letters, digits and underscores, so case names must too.
INSTANTIATE_TEST_SUITE_P(Backends, RendererContract,
                         ::testing::Combine(::testing::ValuesIn(Backends()), ::testing::ValuesIn(kDrawCases)),
                         [](const auto& row) { return std::get<0>(row.param) + "_" + std::get<1>(row.param).name; });

class RendererTextures : public ::testing::TestWithParam<std::string> {};

TEST_P(RendererTextures, TextIsRenderedOpaqueInItsColour)
{
    BackendFixture fixture(GetParam(), 200, 60);
    TTF_Font* font = TTF_OpenFont(padui_test::DefaultFontPath().c_str(), 24);
    ASSERT_NE(font, nullptr) << SDL_GetError();
    // The colour has alpha bits 00, yet the text must show. The texture is declared after the
    // fixture and so is destroyed before the renderer that made it.
    std::unique_ptr<sdl::ITexture> text(fixture.Renderer().RenderTextToTexture(font, "Hi", 0x00FFFFFF));
    const sdl::Rect rect = text->GetRect();
    EXPECT_GT(rect.w, 10.0f);
    EXPECT_GT(rect.h, 10.0f);
    fixture.Renderer().Clear();
    fixture.Renderer().DrawTexture(*text, sdl::Point{0, 0});
    // Only full white counts: smoothed glyph edges are grey, and the exact number depends on the
    // font, hence a low threshold instead of a count.
    int white = 0;
    for (int y = 0; y < static_cast<int>(rect.h); ++y) {
        for (int x = 0; x < static_cast<int>(rect.w); ++x) {
            white += ReadPixel(x, y) == 0xFFFFFF ? 1 : 0;
        }
    }
    EXPECT_GT(white, 20);
    TTF_CloseFont(font);
}

TEST_P(RendererTextures, EmptyTextGivesATextureWithoutImage)
{
    BackendFixture fixture(GetParam());
    // The null font shows that empty text must be handled before the font is used. The result is
    // still an object, not null, and has size zero.
    std::unique_ptr<sdl::ITexture> text(fixture.Renderer().RenderTextToTexture(nullptr, "", 0xFFFFFF));
    ASSERT_NE(text, nullptr);
    padui_test::CapturedStdout quiet;
    const sdl::Rect rect = text->GetRect();
    EXPECT_EQ(rect.w, 0.0f);
    EXPECT_EQ(rect.h, 0.0f);
}

TEST_P(RendererTextures, ImageFileIsLoadedAndDrawn)
{
    padui_test::TempDir dir;
    padui_test::WriteSolidPng(dir.File("green.png"), 6, 4, kGreen);

    BackendFixture fixture(GetParam());
    std::unique_ptr<sdl::ITexture> image(fixture.Renderer().CreateTextureFromFile(dir.File("green.png")));
    EXPECT_EQ(image->GetRect().w, 6.0f);
    EXPECT_EQ(image->GetRect().h, 4.0f);
    fixture.Renderer().Clear();
    fixture.Renderer().DrawTexture(*image, sdl::Point{1, 1});
    // Drawn at (1, 1), the 6 x 4 image covers x 1..6 and y 1..4, so (6, 4) is its last pixel and
    // (7, 4) the first one beside it.
    EXPECT_EQ(ReadPixel(1, 1), kGreen);
    EXPECT_EQ(ReadPixel(6, 4), kGreen);
    EXPECT_EQ(ReadPixel(7, 4), kBlack);

    padui_test::CapturedStdout quiet;
    std::unique_ptr<sdl::ITexture> missing(fixture.Renderer().CreateTextureFromFile(dir.File("none.png")));
    // A file that cannot be loaded also gives a texture object, so callers get no null to
    // dereference.
    ASSERT_NE(missing, nullptr);
}

TEST_P(RendererTextures, TextureRendererDrawsIntoItsTexture)
{
    BackendFixture fixture(GetParam());
    std::unique_ptr<sdl::ITexture> target(fixture.Renderer().CreateRenderTargetTexture(sdl::Size{16, 16}));
    {
        // The block ends the texture's renderer before the window's renderer uses the texture as a
        // source.
        std::unique_ptr<sdl::IRenderer> into(fixture.Renderer().CreateTextureRenderer(*target));
        into->FillRect(sdl::Rect{0, 0, 16, 16}, kBlue);
        into->FillRect(sdl::Rect{0, 0, 8, 16}, kRed);
    }
    fixture.Renderer().Clear();
    fixture.Renderer().DrawTexture(*target, sdl::Point{10, 10});
    // Window (11, 11) is texture (1, 1), in the half painted red last; (20, 20) is texture (10,
    // 10), still blue; (26, 26) is the first pixel past the 16 x 16 texture.
    EXPECT_EQ(ReadPixel(11, 11), kRed);
    EXPECT_EQ(ReadPixel(20, 20), kBlue);
    EXPECT_EQ(ReadPixel(26, 26), kBlack);
}

// The usual save-and-restore of the clip inside a texture: what was saved draws everywhere
// again once handed back. On SDLGPU the first clip is the texture's full size, as the window's
// first clip is the window's.
TEST_P(RendererTextures, TextureRendererClipSavedAndRestoredDrawsEverywhere)
{
    BackendFixture fixture(GetParam());
    std::unique_ptr<sdl::ITexture> target(fixture.Renderer().CreateRenderTargetTexture(sdl::Size{16, 16}));
    {
        std::unique_ptr<sdl::IRenderer> into(fixture.Renderer().CreateTextureRenderer(*target));
        // Gives the whole texture a known colour first, since the black probe below falls on a
        // part that the clipped red fill must leave alone.
        into->FillRect(sdl::Rect{0, 0, 16, 16}, kBlack);
        const sdl::Rect saved = into->SetClipRect(sdl::Rect{0, 0, 8, 8});
        // The saved numbers are checked on SDLGPU only. For SDL2 the test asks just that handing
        // the value back lifts the clip.
        if (GetParam() == "SDLGPU") {
            EXPECT_EQ(saved.w, 16.0f);
            EXPECT_EQ(saved.h, 16.0f);
        }
        into->FillRect(sdl::Rect{0, 0, 16, 16}, kRed);
        into->SetClipRect(saved);
        // Lies wholly outside the 8 x 8 clip, so it shows only if the restore worked. Its texture
        // pixel (13, 13) is read at window (23, 23).
        into->FillRect(sdl::Rect{12, 12, 4, 4}, kBlue);
    }
    fixture.Renderer().Clear();
    fixture.Renderer().DrawTexture(*target, sdl::Point{10, 10});
    EXPECT_EQ(ReadPixel(14, 14), kRed);
    EXPECT_EQ(ReadPixel(20, 14), kBlack);
    EXPECT_EQ(ReadPixel(23, 23), kBlue);
}

INSTANTIATE_TEST_SUITE_P(Backends, RendererTextures, ::testing::ValuesIn(Backends()), padui_test::BackendName());

// Scaling up a two-pixel image: both back ends filter linearly, so the edge between the two
// colours is a ramp, and the two ramps agree.
TEST(RendererScaling, ScaledImagesAreFilteredAlikeOnBothBackEnds)
{
    // The fixture lives inside the lambda, so one back end is gone before the next starts; only
    // the pixel values outlive it.
    auto scaledRow = [](const std::string& backend) {
        BackendFixture fixture(backend);
        std::unique_ptr<sdl::ITexture> image(fixture.SplitTexture(2, 1, kRed, kBlue));
        fixture.Renderer().Clear();
        // The 2 x 1 image becomes 32 x 4, so the loop reads its full width, and row 2 lies within
        // its height.
        fixture.Renderer().RenderTextureScaled(*image, sdl::Point{0, 0}, 16.0f, 4.0f);
        std::vector<std::uint32_t> row;
        for (int x = 0; x < 32; ++x) {
            row.push_back(ReadPixel(x, 2));
        }
        return row;
    };
    // SDLGPU first: the SDL2 back end sets a process-wide scaling hint that SDL_Quit clears.
    const std::vector<std::uint32_t> gpu = scaledRow("SDLGPU");
    const std::vector<std::uint32_t> sdl2 = scaledRow("SDL2");
    int blended = 0;
    for (size_t x = 0; x < gpu.size(); ++x) {
        EXPECT_TRUE(Near(gpu[x], sdl2[x], 12)) << x << ": " << std::hex << gpu[x] << " vs " << sdl2[x];
        blended += (gpu[x] != kRed && gpu[x] != kBlue) ? 1 : 0;
    }
    // Agreement alone would also hold if neither back end filtered. Unfiltered, each pixel would
    // be pure red or blue and the count 0; a linear ramp between the two source pixels' centres
    // spans about 16.
    EXPECT_GE(blended, 8);
}

}  // namespace
