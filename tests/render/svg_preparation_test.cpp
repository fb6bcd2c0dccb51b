// SPDX-License-Identifier: Zlib
// What the preparation step spells out for the rasteriser: style sheets, currentColor, arc
// flags, empty elements, <use>/<symbol>, gradient references, fitting and drawing at a size.
// Each row draws a small document and looks at the pixels where the feature shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "render/svg/svg_surface.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"

namespace {

using padui_test::BackendFixture;
using padui_test::CapturedStdout;

// Rasterises small SVG documents and compares single pixels with the colour a correct reading
// would give. Most tests fill a table of Row entries, wrap the bodies with Svg20 and pass the
// table to ExpectRows, which draws each row and names the one that fails. Tests of requested sizes
// and of refusals use their own tables and loops, and for refusals the printed line is checked
// along with the null surface. The final suite sends documents through the textures of both back
// ends to the window. kClear is the value of a pixel that nothing painted.
constexpr std::uint32_t kClear = 0x00000000;  // 0xRRGGBBAA

using Drawn = padui_test::RasterisedSvg;

// No viewBox is given, so one unit in the body is one pixel and the sample points can be read
// straight from the coordinates.
std::string Svg20(const std::string& body)
{
    return padui_test::SvgDocument("width='20' height='20'", body);
}

// One document and the single pixel that decides it. The sample point must lie well inside a shape
// or well outside it, since antialiased edges give blended colours.
struct Row {
    const char* name;
    std::string svg;
    int x;
    int y;
    // Written as 0xRRGGBBAA, so opaque red is 0xFF0000FF.
    std::uint32_t expected;
};

// Takes a half-open range instead of a whole table, so that a caller can draw parts of one table
// with different options. A row that gives no surface ends this function through ASSERT_NE, so the
// rows after it are not drawn; a wrong colour only records a failure and goes on.
void ExpectRows(const Row* begin, const Row* end, const sdl::SvgRasterOptions& options = {})
{
    for (const Row* row = begin; row != end; ++row) {
        Drawn drawn;
        // The surface uses a pixel buffer that is returned separately, so both are kept in the
        // same Drawn while the pixel is read.
        drawn.surface = sdl::CreateSurfaceFromSVG(row->svg, options, &drawn.pixels);
        ASSERT_NE(drawn.surface, nullptr) << row->name;
        EXPECT_EQ(drawn.At(row->x, row->y), row->expected)
            << row->name << std::hex << " got 0x" << drawn.At(row->x, row->y);
    }
}

// Has a type, two classes and an id for selectors to match. Its own fill is blue, so blue at (10,
// 10) means that no rule took effect.
const std::string kSquare = "<rect class='a b' id='r' x='5' y='5' width='10' height='10' fill='#0000ff'/>";

TEST(SvgStyleSheets, RulesCascadeIntoTheElements)
{
    // Where weight decides, the stronger rule is written first: with #r green and then .a red,
    // going by order alone would give red, so green proves that the id counts for more. Rules that
    // must not apply use a colour different from the expected one, such as the black ones in the
    // comment and the @media block. The compound rect.a.c has to leave the square blue because
    // class c is absent, and .a:hover must not be taken for .a.
    const Row rows[] = {
        {"Class", Svg20("<style>.a{fill:#ff0000}</style>" + kSquare), 10, 10, 0xFF0000FF},
        {"Type", Svg20("<style>rect{fill:#00ff00}</style>" + kSquare), 10, 10, 0x00FF00FF},
        {"Universal", Svg20("<style>*{fill:#00ff00}</style>" + kSquare), 10, 10, 0x00FF00FF},
        {"IdBeatsClassWrittenLater", Svg20("<style>#r{fill:#00ff00} .a{fill:#ff0000}</style>" + kSquare), 10, 10,
         0x00FF00FF},
        {"ClassBeatsType", Svg20("<style>.a{fill:#ff0000} rect{fill:#00ff00}</style>" + kSquare), 10, 10, 0xFF0000FF},
        {"LaterRuleOfEqualWeightWins", Svg20("<style>.a{fill:#ff0000} .b{fill:#00ff00}</style>" + kSquare), 10, 10,
         0x00FF00FF},
        {"GroupedSelectors", Svg20("<style>.x, .b{fill:#ff0000}</style>" + kSquare), 10, 10, 0xFF0000FF},
        {"CompoundNeedsEveryPart", Svg20("<style>rect.a.c{fill:#ff0000}</style>" + kSquare), 10, 10, 0x0000FFFF},
        {"CompoundWithEveryPart", Svg20("<style>rect.a.b{fill:#ff0000}</style>" + kSquare), 10, 10, 0xFF0000FF},
        {"InlineStyleBeatsRule",
         Svg20("<style>.a{fill:#ff0000}</style><rect class='a' style='fill:#00ff00' width='20' height='20'/>"), 10, 10,
         0x00FF00FF},
        {"ImportantBeatsInlineStyle",
         Svg20("<style>.a{fill:#ff0000 !important}</style>"
               "<rect class='a' style='fill:#00ff00' width='20' height='20'/>"),
         10, 10, 0xFF0000FF},
        {"InlineStyleBeatsALaterAttribute", Svg20("<rect style='fill:#00ff00' fill='#ff0000' width='20' height='20'/>"),
         10, 10, 0x00FF00FF},
        {"CommentsAndAtRulesSkipped",
         Svg20("<style><![CDATA[/* .a{fill:#000000} */ @media print { .a{fill:#000000} } .a{fill:#ff0000}]]></style>" +
               kSquare),
         10, 10, 0xFF0000FF},
        {"CombinatorsMatchNothing", Svg20("<style>g .a{fill:#ff0000} .a:hover{fill:#ff0000}</style>" + kSquare), 10, 10,
         0x0000FFFF},
        {"StyleInDefs", Svg20("<defs><style>.a{fill:#ff0000}</style></defs>" + kSquare), 10, 10, 0xFF0000FF},
    };
    ExpectRows(std::begin(rows), std::end(rows));
}

TEST(SvgCurrentColor, TakesTheColourFromRulesAttributesAndTheProgram)
{
    // Fills the whole document and sets no color itself, so the pixel shows the value inherited
    // from around it.
    const std::string path = "<path d='M0 0H20V20H0Z' fill='currentColor'/>";
    // In the gradient row the stops take color from their own place in the document, not from the
    // rectangle that uses the gradient. They therefore come out in the default black although the
    // rectangle says red. In the row with the broken hex colour the bad declaration is dropped, so
    // the group's red is inherited.
    const Row rows[] = {
        {"FromAClassRule",
         Svg20("<style>.ColorScheme-Text{color:#232629}</style>"
               "<path class='ColorScheme-Text' d='M0 0H20V20H0Z' style='fill:currentColor'/>"),
         10, 10, 0x232629FF},
        {"InheritedFromAGroup", Svg20("<g color='#ff0000'>" + path + "</g>"), 10, 10, 0xFF0000FF},
        {"InheritedFromAGroupStyle", Svg20("<g style='color:#00ff00'><g>" + path + "</g></g>"), 10, 10, 0x00FF00FF},
        {"InAGradientStop",
         Svg20("<linearGradient id='g'><stop offset='0' style='stop-color:currentColor'/>"
               "<stop offset='1' stop-color='currentColor'/></linearGradient>"
               "<rect color='#ff0000' width='20' height='20' fill='url(#g)'/>"),
         10, 10, 0x000000FF},
        {"BrokenHexColourIsNotWritten",
         Svg20("<g fill='#ff0000'><path d='M0 0H20V20H0Z' style='fill:#value_light'/></g>"), 10, 10, 0xFF0000FF},
        {"NoColourSetIsTheProgramsColour", Svg20(path), 10, 10, 0x00FF00FF},
    };
    sdl::SvgRasterOptions options;
    // Stands in for a document that sets no color at all.
    options.currentColor = "#00ff00";
    // Only the last row is drawn with the program's colour; the others must pass without one, and
    // the gradient row relies on the black default. New rows belong before the last one, or this
    // split picks the wrong row.
    ExpectRows(std::begin(rows), std::end(rows) - 1);
    ExpectRows(std::end(rows) - 1, std::end(rows), options);
}

TEST(SvgPreparation, CanBeLeftOutToMeasureIt)
{
    // The same text is drawn twice and only the prepare option differs. Prepared, the class rule
    // turns the square red; as written, the sheet has no effect and the blue fill attribute
    // remains.
    const std::string styled = Svg20("<style>.a{fill:#ff0000}</style>" + kSquare);
    sdl::SvgRasterOptions raw;
    raw.prepare = false;
    const Row prepared[] = {{"Prepared", styled, 10, 10, 0xFF0000FF}};
    const Row asWritten[] = {{"AsWritten", styled, 10, 10, 0x0000FFFF}};
    ExpectRows(std::begin(prepared), std::end(prepared));
    ExpectRows(std::begin(asWritten), std::end(asWritten), raw);
}

TEST(SvgSyntax, ArcFlagsAndEmptyElementsAreReadAsWritten)
{
    // Arc flags are single digits that need no separator, so in "a8 8 0 1016 0" the run 1016 means
    // flag 1, flag 0 and x 16. Read as one number it would leave the arc short of arguments.
    // "M5.5.5" likewise holds two numbers, 5.5 and .5, because a second point starts a new one.
    // The bare <stop/> falls back to opaque black.
    const Row rows[] = {
        // A disc of two half arcs, flags run into the numbers after them.
        {"ArcFlagsWithoutSeparators", Svg20("<path d='M2 10a8 8 0 1016 0a8 8 0 10-16 0z' fill='#ff0000'/>"), 10, 10,
         0xFF0000FF},
        {"ArcFlagsWithCommas", Svg20("<path d='M2,10A8,8,0,1,0,18,10A8,8,0,1,0,2,10z' fill='#ff0000'/>"), 10, 14,
         0xFF0000FF},
        {"NumbersRunTogether", Svg20("<path d='M5.5.5h9v19h-9z' fill='#ff0000'/>"), 10, 10, 0xFF0000FF},
        {"StopWithoutAttributesOrSpace",
         Svg20("<linearGradient id='g'><stop/></linearGradient><rect width='20' height='20' fill='url(#g)'/>"), 10, 10,
         0x000000FF},
    };
    ExpectRows(std::begin(rows), std::end(rows));
}

TEST(SvgReferences, UsesSymbolsAndGradientChainsAreSpelledOut)
{
    // Both stops are the same red, so any pixel of the shape tells whether the stops arrived,
    // wherever the gradient runs.
    const std::string red = "<stop offset='0' stop-color='#ff0000'/><stop offset='1' stop-color='#ff0000'/>";
    // The sample points separate right from nearly right. With scale(2) and x and y of 5, the
    // square starts at (10, 10) and is 4 wide, so (11, 11) is red; moving without scaling the
    // offset would end it at 9. The symbol's 2 x 2 viewBox grows tenfold, so (18, 18) is painted
    // only if it is scaled. In the chain, c gets x2 = 10 from a through b, so x = 15 lies past the
    // end and is pure blue, where default geometry would give a mix.
    const Row rows[] = {
        {"UseMovedByXY",
         Svg20("<defs><rect id='r' width='4' height='4' fill='#ff0000'/></defs><use href='#r' x='10' y='10'/>"), 12, 12,
         0xFF0000FF},
        {"UseLeavesTheRestEmpty",
         Svg20("<defs><rect id='r' width='4' height='4' fill='#ff0000'/></defs><use href='#r' x='10' y='10'/>"), 2, 2,
         kClear},
        {"UseTransformThenXY",
         Svg20("<defs><rect id='r' width='2' height='2' fill='#ff0000'/></defs>"
               "<use xlink:href='#r' transform='scale(2)' x='5' y='5'/>"),
         11, 11, 0xFF0000FF},
        {"UseGivesItsFill", Svg20("<defs><rect id='r' width='20' height='20'/></defs><use href='#r' fill='#00ff00'/>"),
         10, 10, 0x00FF00FF},
        {"SymbolScaledIntoTheUse",
         Svg20("<symbol id='s' viewBox='0 0 2 2'><rect width='2' height='2' fill='#ff0000'/></symbol>"
               "<use href='#s' width='20' height='20'/>"),
         18, 18, 0xFF0000FF},
        {"SymbolItselfNotDrawn", Svg20("<symbol id='s'><rect width='20' height='20' fill='#ff0000'/></symbol>"), 10, 10,
         kClear},
        {"GradientStopsThroughHref",
         Svg20("<linearGradient id='base'>" + red +
               "</linearGradient><linearGradient id='g' href='#base'/>"
               "<rect width='20' height='20' fill='url(#g)'/>"),
         10, 10, 0xFF0000FF},
        {"GradientGeometryThroughAChain",
         Svg20("<linearGradient id='a' gradientUnits='userSpaceOnUse' x1='0' x2='10' spreadMethod='pad'>"
               "<stop offset='0' stop-color='#ff0000'/><stop offset='1' stop-color='#0000ff'/></linearGradient>"
               "<linearGradient id='b' xlink:href='#a'/><linearGradient id='c' xlink:href='#b'/>"
               "<rect width='20' height='20' fill='url(#c)'/>"),
         15, 10, 0x0000FFFF},
    };
    ExpectRows(std::begin(rows), std::end(rows));
}

TEST(SvgFitting, ViewBoxesAreFittedWholeAndCentredUnlessToldToStretch)
{
    const std::string wide = "<rect width='20' height='10' fill='#ff0000'/>";
    // A 20 x 10 viewBox in a 20 x 20 image fits at scale 1 and leaves 10 rows spare. Centred, the
    // drawing covers rows 5 to 14, so row 2 is clear and row 10 is red. Aligned to the bottom it
    // covers rows 10 to 19, so row 8 is clear although centring would paint it. With none the
    // height is doubled and row 2 is red.
    const Row rows[] = {
        {"MeetLeavesBandAbove", padui_test::SvgDocument("width='20' height='20' viewBox='0 0 20 10'", wide), 10, 2,
         kClear},
        {"MeetCentres", padui_test::SvgDocument("width='20' height='20' viewBox='0 0 20 10'", wide), 10, 10,
         0xFF0000FF},
        {"AlignedToTheBottom",
         padui_test::SvgDocument("width='20' height='20' viewBox='0 0 20 10' preserveAspectRatio='xMinYMax meet'",
                                 wide),
         10, 8, kClear},
        {"NoneStretches",
         padui_test::SvgDocument("width='20' height='20' viewBox='0 0 20 10' preserveAspectRatio='none'", wide), 10, 2,
         0xFF0000FF},
    };
    ExpectRows(std::begin(rows), std::end(rows));
}

TEST(SvgSize, DrawsAtTheSizeAskedFor)
{
    // Width and height are the size asked for, and x and y are pixels of the result. From 16 to 64
    // the scale is 4, so the square from 4 to 8 covers pixels 16 to 31 and (31, 31) is its last
    // one. In 64 x 32 the height allows only scale 2, so the drawing spans x 16 to 47 and x = 5 is
    // clear. Without a declared size the 4 x 4 rectangle itself is fitted, at scale 8.
    const struct {
        const char* name;
        std::string svg;
        int width;
        int height;
        int x;
        int y;
        std::uint32_t expected;
    } rows[] = {
        {"ViewBoxScaledUp",
         padui_test::SvgDocument("width='16' height='16' viewBox='0 0 16 16'",
                                 "<rect x='4' y='4' width='4' height='4' fill='#ff0000'/>"),
         64, 64, 20, 20, 0xFF0000FF},
        {"NoViewBoxScaledFromItsSize",
         padui_test::SvgDocument("width='16' height='16'", "<rect x='4' y='4' width='4' height='4' fill='#ff0000'/>"),
         64, 64, 31, 31, 0xFF0000FF},
        {"OtherShapeCentred",
         padui_test::SvgDocument("width='16' height='16' viewBox='0 0 16 16'",
                                 "<rect width='16' height='16' fill='#ff0000'/>"),
         64, 32, 5, 16, kClear},
        {"NoSizeAtAllFittedByItsDrawing", padui_test::SvgDocument("", "<rect width='4' height='4' fill='#ff0000'/>"),
         32, 32, 30, 30, 0xFF0000FF},
    };
    for (const auto& row : rows) {
        Drawn drawn;
        drawn.surface = sdl::CreateSurfaceFromSVG(row.svg, row.width, row.height, &drawn.pixels);
        ASSERT_NE(drawn.surface, nullptr) << row.name;
        // The surface has exactly the requested size even where the drawing, keeping its shape,
        // fills only part of it.
        EXPECT_EQ(drawn.surface->w, row.width) << row.name;
        EXPECT_EQ(drawn.surface->h, row.height) << row.name;
        EXPECT_EQ(drawn.At(row.x, row.y), row.expected) << row.name << std::hex << " got 0x" << drawn.At(row.x, row.y);
    }
}

TEST(SvgSize, AbsurdRequestedSizesAreRefused)
{
    // A zero side, a negative side and an area too large: 20000 x 20000 at four bytes a pixel
    // would need 1.6 billion bytes.
    for (const auto& size : {std::make_pair(0, 10), std::make_pair(10, -1), std::make_pair(20000, 20000)}) {
        Drawn drawn;
        CapturedStdout out;
        drawn.surface =
            sdl::CreateSurfaceFromSVG(padui_test::SolidSvg(8, 8, 0xFF0000), size.first, size.second, &drawn.pixels);
        EXPECT_EQ(drawn.surface, nullptr);
        // The whole output is compared, so the refusal must be one line that repeats both numbers
        // as they were passed.
        EXPECT_EQ(out.Text(), "CreateSurfaceFromSVG: refused a requested size of " + std::to_string(size.first) +
                                  " x " + std::to_string(size.second) + "\n");
    }
}

// Levels written from the top down, so that each is copied before its own uses are expanded.
std::string NestedUses(int levels, int copies)
{
    // Level 0 is the only one that holds a shape; the levels above it hold nothing but uses of the
    // level below.
    std::string body = "<defs><rect id='u0' width='1' height='1'/>";
    // The number of shapes after expansion is copies to the power of levels. For example, two
    // levels of three copies give a u2 with three uses of u1, each with three uses of u0, so nine
    // rectangles from a few short lines.
    for (int level = levels; level >= 1; --level) {
        body += "<g id='u" + std::to_string(level) + "'>";
        for (int copy = 0; copy < copies; ++copy) {
            body += "<use href='#u" + std::to_string(level - 1) + "'/>";
        }
        body += "</g>";
    }
    // Everything else sits in defs, so this one use of the top level is what sets off the drawing
    // of the tree.
    return Svg20(body + "</defs><use href='#u" + std::to_string(levels) + "'/>");
}

TEST(SvgReferences, LoopsDeepNestingAndExplosionsAreRefused)
{
    // The last two rows keep the limits apart. Forty levels of one copy end in a single rectangle,
    // so only the depth can be refused. Nine levels of ten copies are shallow but would give a
    // billion rectangles, so the size of the copies is what stops them.
    const struct {
        const char* name;
        std::string svg;
        const char* logged;
    } rows[] = {
        {"UseOfItself", Svg20("<use id='u' href='#u'/>"), "CreateSurfaceFromSVG: refused a <use> reference loop\n"},
        {"UseOfItsAncestor", Svg20("<g id='a'><rect width='2' height='2'/><g><use href='#a'/></g></g>"),
         "CreateSurfaceFromSVG: refused a <use> reference loop\n"},
        {"TwoUsesOfEachOther", Svg20("<g id='a'><use href='#b'/></g><g id='b'><use href='#a'/></g>"),
         "CreateSurfaceFromSVG: refused a <use> reference loop\n"},
        {"NestedTooDeeply", NestedUses(40, 1), "CreateSurfaceFromSVG: refused <use> references nested too deeply\n"},
        {"BillionLaughs", NestedUses(9, 10), "CreateSurfaceFromSVG: refused <use> copies too large\n"},
    };
    for (const auto& row : rows) {
        Drawn drawn;
        CapturedStdout out;
        drawn.surface = sdl::CreateSurfaceFromSVG(row.svg, &drawn.pixels);
        EXPECT_EQ(drawn.surface, nullptr) << row.name;
        // Comparing the complete text also shows that a refusal is reported once, however many
        // uses the document holds.
        EXPECT_EQ(out.Text(), row.logged) << row.name;
    }
}

TEST(SvgStyleSheets, AStyleSheetTooCostlyForItsDocumentIsIgnoredWithALine)
{
    std::string sheet;
    // The * in each rule matches whatever is in the document, so the matching work is 100000 rules
    // for each of its elements. The numbered classes match nothing and make each selector list
    // different.
    for (int i = 0; i < 100000; ++i) {
        sheet += ".c" + std::to_string(i) + ",* {fill:#ff0000}\n";
    }
    std::string shapes;
    for (int i = 0; i < 20; ++i) {
        // Each shape covers the whole image in green, so red could only come from the sheet.
        shapes += "<rect width='20' height='20' fill='#00ff00'/>";
    }
    Drawn drawn;
    CapturedStdout out;
    drawn.surface = sdl::CreateSurfaceFromSVG(Svg20("<style>" + sheet + "</style>" + shapes), &drawn.pixels);
    ASSERT_NE(drawn.surface, nullptr);
    // Green shows that the sheet was dropped as a whole: a single applied rule would have turned
    // the pixel red. The document itself is still drawn.
    EXPECT_EQ(drawn.At(10, 10), 0x00FF00FFu);
    EXPECT_NE(out.Text().find("style sheets of "), std::string::npos) << out.Text();
}

// Through the back ends' texture path: a symbolic icon coloured by its style sheet.
class SvgPreparedTexture : public ::testing::TestWithParam<std::string> {};

// Follows one colour all the way: the class rule sets color, the fill takes it through
// currentColor, and the texture carries it to the window. The square starts at 4 in the document
// and is drawn at 10, so it is expected at 14.
TEST_P(SvgPreparedTexture, StyleSheetColourReachesTheScreen)
{
    BackendFixture fixture(GetParam());
    std::unique_ptr<sdl::ITexture> texture(fixture.Renderer().CreateTextureFromSVG(padui_test::SvgDocument(
        "width='16' height='16'",
        "<style>.ColorScheme-Text{color:#00ff00}</style>"
        "<rect class='ColorScheme-Text' x='4' y='4' width='8' height='8' fill='currentColor'/>")));
    fixture.Renderer().Clear();
    fixture.Renderer().DrawTexture(*texture, sdl::Point{10, 10});
    padui_test::ExpectFilledRect(sdl::Rect{14, 14, 8, 8}, 0x00FF00);
}

TEST_P(SvgPreparedTexture, ARequestedSizeIsDrawnInRealPixels)
{
    BackendFixture fixture(GetParam());
    std::unique_ptr<sdl::ITexture> texture(fixture.Renderer().CreateTextureFromSVG(
        padui_test::SvgDocument("width='8' height='8' viewBox='0 0 8 8'",
                                "<rect x='2' y='2' width='4' height='4' fill='#00ff00'/>"),
        32, 24));
    // The texture reports the size asked for, not the 8 x 8 that the document declares.
    EXPECT_EQ(texture->GetRect().w, 32.0f);
    EXPECT_EQ(texture->GetRect().h, 24.0f);
    fixture.Renderer().Clear();
    // The square starts at 2 units, which is 6 pixels at scale 3. With the offset of 10 and the
    // side margin of 4 that gives x = 20, and y = 16 as there is no margin above.
    fixture.Renderer().DrawTexture(*texture, sdl::Point{10, 10});
    // Scaled by 3 (the height limits it), centred: 4 px of margin left and right.
    padui_test::ExpectFilledRect(sdl::Rect{20, 16, 12, 12}, 0x00FF00);
}

// The values are the names that BackendFixture is built with, so each test of the suite runs once
// for each back end.
INSTANTIATE_TEST_SUITE_P(Backends, SvgPreparedTexture, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
