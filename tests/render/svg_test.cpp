// SPDX-License-Identifier: Zlib
#include "render/svg/svg_surface.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"

namespace {

using padui_test::BackendFixture;
using padui_test::CapturedStdout;
using padui_test::ReadPixel;

using SurfaceResult = padui_test::RasterisedSvg;

// The first argument is the root element's attributes, not just a size, and the second the markup
// inside it.
std::string Svg(const std::string& size, const std::string& body = "")
{
    return padui_test::SvgDocument(size, body);
}

// The pitch is 40 pixels of 4 bytes, 160, with no padding between rows. Other tests here compute
// byte offsets into the pixels on that basis.
TEST(SvgSurface, DeclaredSizeGivesTheSurfaceSizeAndPitch)
{
    SurfaceResult result;
    result.surface = sdl::CreateSurfaceFromSVG(Svg("width='40' height='20'"), &result.pixels);
    ASSERT_NE(result.surface, nullptr);
    EXPECT_EQ(result.surface->w, 40);
    EXPECT_EQ(result.surface->h, 20);
    EXPECT_EQ(result.surface->pitch, 160);
    // The surface points at the buffer handed back through the second argument and holds no copy,
    // so that buffer has to live as long as the surface is used.
    EXPECT_EQ(result.surface->pixels, result.pixels);
    // Red in the lowest byte and alpha in the highest means R, G, B, A in memory on a
    // little-endian machine, the order in which the tests below read bytes 0 to 3.
    EXPECT_EQ(result.surface->format->Rmask, 0x000000FFu);
    EXPECT_EQ(result.surface->format->Amask, 0xFF000000u);
}

TEST(SvgSurface, FractionalWidthIsTruncatedAndTheDrawingIsCut)
{
    SurfaceResult result;
    result.surface = sdl::CreateSurfaceFromSVG(
        Svg("width='40.7' height='10'", "<rect x='0' y='0' width='100' height='10' fill='#ff0000'/>"), &result.pixels);
    ASSERT_NE(result.surface, nullptr);
    EXPECT_EQ(result.surface->w, 40);
    // The last pixel of the first row, column 39 at byte 156. The rectangle is 100 wide and runs
    // past the edge, so this pixel must be fully red and opaque, not faded by the lost 0.7.
    const unsigned char* last = result.pixels + 39 * 4;
    EXPECT_EQ(last[0], 255);
    EXPECT_EQ(last[3], 255);
}

TEST(SvgSurface, TextWithoutSvgRootGivesAnEmptyImageAndTheCallerTextIsUnchanged)
{
    const std::string text = "<html><body>not a drawing</body></html>";
    // A separate copy, so that a parser writing into the caller's string would show up in the last
    // comparison.
    const std::string copy = text;
    SurfaceResult result;
    CapturedStdout out;
    result.surface = sdl::CreateSurfaceFromSVG(text, &result.pixels);
    EXPECT_EQ(out.Text(), "");
    // Both no surface and a surface without area count as empty here; what matters is that nothing
    // is logged and no picture appears.
    if (result.surface != nullptr) {
        EXPECT_EQ(result.surface->w * result.surface->h, 0);
    }
    EXPECT_EQ(text, copy);
}

TEST(SvgSurface, AbsurdSizesAreRefusedBeforeAnyAllocation)
{
    // Each row is too large or invalid in its own way: 16385 x 1 has few pixels but one side too
    // long, while 9000 x 9000 has shorter sides but 81 million pixels, 324 MB at four bytes each.
    // 1e30 fits no int, and -5 is negative.
    for (const char* size : {"width='100000' height='100000'", "width='16385' height='1'", "width='9000' height='9000'",
                             "width='1e30' height='1e30'", "width='-5' height='5'"}) {
        SurfaceResult result;
        CapturedStdout out;
        result.surface = sdl::CreateSurfaceFromSVG(Svg(size), &result.pixels);
        EXPECT_EQ(result.surface, nullptr) << size;
        EXPECT_EQ(result.pixels, nullptr) << size;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the size printed after it free.
        EXPECT_EQ(out.Text().rfind("CreateSurfaceFromSVG: refused image of size ", 0), 0u) << size << out.Text();
    }
}

class SvgTexture : public ::testing::TestWithParam<std::string> {};

TEST_P(SvgTexture, FilledRectangleIsThatColourWhereItShouldBe)
{
    BackendFixture fixture(GetParam());
    std::unique_ptr<sdl::ITexture> texture(fixture.Renderer().CreateTextureFromSVG(
        Svg("width='32' height='16'", "<rect x='8' y='4' width='16' height='8' fill='#00ff00'/>")));
    EXPECT_EQ(texture->GetRect().w, 32.0f);
    EXPECT_EQ(texture->GetRect().h, 16.0f);
    fixture.Renderer().Clear();
    fixture.Renderer().DrawTexture(*texture, sdl::Point{10, 10});
    // The rectangle starts at (8, 4) in the drawing and the texture is drawn at (10, 10), so it
    // lands at (18, 14) with its size unchanged.
    padui_test::ExpectFilledRect(sdl::Rect{18, 14, 16, 8}, 0x00FF00);
}

// Failure here is a texture object of width 0, not a null pointer, so callers can still ask for
// its size.
TEST_P(SvgTexture, EmptyDocumentGivesATextureWithoutImageAndTheBackEndSaysSo)
{
    BackendFixture fixture(GetParam());
    CapturedStdout out;
    std::unique_ptr<sdl::ITexture> texture(fixture.Renderer().CreateTextureFromSVG("no svg here"));
    ASSERT_NE(texture, nullptr);
    const std::string text = out.Text();
    EXPECT_NE(text.find("CreateTextureFromSurface"), std::string::npos) << text;
    // Takes up whatever asking an empty texture for its size may print; the text checked above was
    // already copied.
    padui_test::CapturedStdout quiet;
    EXPECT_EQ(texture->GetRect().w, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Backends, SvgTexture, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace

namespace {

// Inputs the fuzzer found to break the rasteriser or parser, contained where we call them.
TEST(SvgContainment, DrawingsTheRasteriserCannotHandleAreRefused)
{
    // Both documents declare small sizes, so the size limits cannot catch them: one has path
    // coordinates up to 1e30, the other a fill whose url( is never closed.
    const struct {
        const char* name;
        std::string svg;
        const char* logged;
    } rows[] = {
        {"HugeCoordinates", Svg("width='32' height='32'", "<path d='M0 0 L1e30 1e10 L-1e30 3e29' stroke='black'/>"),
         "CreateSurfaceFromSVG: refused coordinates out of range\n"},
        {"UnterminatedUrl", Svg("width='8' height='8'", "<rect width='8' height='8' fill='url(#g'/>"),
         "CreateSurfaceFromSVG: refused an unterminated url( reference\n"},
    };
    for (const auto& row : rows) {
        SurfaceResult result;
        CapturedStdout out;
        result.surface = sdl::CreateSurfaceFromSVG(row.svg, &result.pixels);
        EXPECT_EQ(result.surface, nullptr) << row.name;
        // The whole output is compared, so a second line or a different reason for refusing also
        // fails.
        EXPECT_EQ(out.Text(), row.logged) << row.name;
    }
}

// The parser's style sheets leave a rule without a body unset, and a class naming it reads
// through a null pointer. A class attribute right after another attribute's closing quote is
// an attribute to the parser too.
TEST(SvgContainment, ClassesOfADocumentThatCannotBeReadNeverReachTheParser)
{
    // The rule's brace is still open when the style element ends. The second and third documents
    // put class straight after a closing single or double quote, where a search for a space before
    // the name would miss it.
    for (const std::string& svg : {
             std::string("<svg width='8' height='8'><style>.a{fill:red</style><rect class='a' width='8' height='8'/>"),
             std::string(
                 "<svg width='8' height='8'><style>.a{fill:red</style><rect x='0'class='a' width='8' height='8'/>"),
             std::string("<svg width='8' height='8'><style>.a{fill:red</style><rect x=\"0\"class='a' width='8'/>"),
         }) {
        SurfaceResult result;
        CapturedStdout out;
        result.surface = sdl::CreateSurfaceFromSVG(svg, &result.pixels);  // crashed before
        // Unlike the drawings refused above, these must still give a picture of the declared
        // width.
        ASSERT_NE(result.surface, nullptr) << svg << out.Text();
        EXPECT_EQ(result.surface->w, 8) << svg;
    }
}

TEST(SvgContainment, OneStopGradientPaintsItsColour)
{
    SurfaceResult result;
    result.surface =
        sdl::CreateSurfaceFromSVG(Svg("width='8' height='8'",
                                      "<defs><linearGradient id='g'><stop offset='0' stop-color='#0000ff'/>"
                                      "</linearGradient></defs><rect width='8' height='8' fill='url(#g)'/>"),
                                  &result.pixels);
    ASSERT_NE(result.surface, nullptr);
    // Row 4, column 4 of an 8 pixel wide picture: (4 * 8 + 4) * 4 = byte 144. Blue is byte 2 and
    // alpha byte 3.
    const unsigned char* centre = result.pixels + (4 * 8 + 4) * 4;
    EXPECT_EQ(centre[0], 0);
    EXPECT_EQ(centre[2], 255);
    EXPECT_EQ(centre[3], 255);
}

}  // namespace

namespace {

// The rasteriser draws no text: a document with text elements still gives its picture, and
// one line says its text is not drawn, once per document however much text it holds.
// Markup that only looks like text (an end tag, a comment, other names) says nothing.
TEST(SvgText, ADocumentWithTextSaysOnceThatItsTextIsNotDrawn)
{
    const char* const kNotDrawn = "CreateSurfaceFromSVG: the document's text is not drawn (no text support)\n";
    const struct {
        const char* name;
        std::string body;
        bool logged;
    } rows[] = {
        {"OneText", "<rect width='4' height='4' fill='red'/><text x='1' y='3'>Hi</text>", true},
        {"TwoTextsWithSpans", "<text>A</text><g><text><tspan>B</tspan></text></g>", true},
        {"EmptyText", "<text/>", true},
        {"PrefixedText", "<svg:text>Hi</svg:text>", true},
        {"TextWithAttributesOnLines", "<text\n  x='1'>Hi</text>", true},
        {"NoText", "<rect width='4' height='4' fill='red'/>", false},
        {"TextInAComment", "<!-- <text>Hi</text> -->", false},
        {"OtherNamesStartingAlike", "<textPath/><texts/>", false},
    };
    // A fresh capture for each row keeps one document's message from counting for the next.
    for (const auto& row : rows) {
        SurfaceResult result;
        CapturedStdout out;
        result.surface = sdl::CreateSurfaceFromSVG(Svg("width='8' height='8'", row.body), &result.pixels);
        EXPECT_NE(result.surface, nullptr) << row.name;
        // Comparing the entire output is what proves "once": the row with two text elements would
        // fail on a repeated line.
        EXPECT_EQ(out.Text(), row.logged ? kNotDrawn : "") << row.name;
    }
}

}  // namespace
