// SPDX-License-Identifier: Zlib
// Golden comparison: a change of one pixel beyond the tolerance is caught, one inside it is
// not; a mismatch writes the actual and difference pictures and names them; the update switch
// writes the golden.

#include "testing/golden.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <type_traits>

#include "app/native_handles.h"
#include "testing/headless_app.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/sdl_test_env.h"

namespace {

// The docs call the library padui::testing, after its CMake target; that name reaches the code.
static_assert(std::is_same<padui::testing::GoldenResult, sdl::testing::GoldenResult>::value &&
                  std::is_same<padui::testing::HeadlessApp, sdl::testing::HeadlessApp>::value,
              "padui::testing is the library's namespace");

using sdl::testing::GoldenOptions;
using sdl::testing::GoldenResult;

// Columns 0 to 9 are 0x204080 and columns 10 to 19 are 0xC0C0C0, in ten rows. The tests rely on
// this layout when they pick a pixel to change and work out the difference, so a new size or
// colour here means new numbers there.
sdl::SurfaceHandle Picture()
{
    return sdl::SurfaceHandle(padui_test::SplitSurface(20, 10, 0x204080, 0xC0C0C0));
}

void Poke(SDL_Surface& surface, int x, int y, Uint32 rgb)
{
    // Rows are pitch bytes apart, which can be more than width * 4. The surface must have 32-bit
    // ARGB8888 pixels, as SplitSurface makes them, and the coordinates are not checked against its
    // size.
    auto* row = static_cast<Uint8*>(surface.pixels) + y * surface.pitch;
    // Full alpha, as in the pixels SplitSurface fills, so that only the colour channels can
    // differ.
    const Uint32 pixel = 0xff000000 | rgb;
    std::memcpy(row + x * 4, &pixel, 4);
}

bool Exists(const std::string& path)
{
    return std::ifstream(path).good();
}

class GoldenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the variable came in from the environment, MatchGolden would write the golden instead
        // of comparing with it.
        unsetenv("PADUI_UPDATE_GOLDENS");
        ASSERT_EQ(IMG_SavePNG(Picture().get(), golden.c_str()), 0);
    }
    // No subsystem is asked for, because these tests work on surfaces in memory and open no
    // window.
    padui_test::SdlSession session{0};
    padui_test::TempDir dir;
    // Built from dir, so it has to stay declared after it: members are initialised in order of
    // declaration.
    std::string golden = dir.File("screen.png");
};

TEST_F(GoldenTest, OnePixelBeyondTheToleranceIsCaughtAndInsideItIsNot)
{
    const struct {
        const char* name;
        Uint32 poked;  // pixel (3, 4) of the left half, 0x204080 in the golden
        // The first number is the difference allowed per channel, the second how many pixels may
        // exceed it. 0x244080 is 4 away in red, so {4, 0} accepts it as equal, while {2, 1} counts
        // it but tolerates one such pixel.
        GoldenOptions options;
        bool matched;
        // Counts the pixels beyond the tolerance even when the comparison passes, hence 1 in the
        // row AllowedToDiffer.
        long differing;
    } rows[] = {
        {"Unchanged", 0x204080, {}, true, 0},          {"InsideTheTolerance", 0x214181, {}, true, 0},
        {"OnePixelBeyondIt", 0x244080, {}, false, 1},  {"AllowedToDiffer", 0x244080, {2, 1}, true, 1},
        {"WiderTolerance", 0x244080, {4, 0}, true, 0},
    };
    for (const auto& row : rows) {
        sdl::SurfaceHandle picture = Picture();
        Poke(*picture, 3, 4, row.poked);
        const GoldenResult result = sdl::testing::MatchGolden(*picture, golden, row.options);
        EXPECT_EQ(result.matched, row.matched) << row.name << ": " << result.message;
        EXPECT_EQ(result.differingPixels, row.differing) << row.name;
        // A failed match leaves pictures beside the golden; removing them lets the next row start
        // without them. Where none were written, the error from remove is ignored.
        std::remove((golden + ".actual.png").c_str());
        std::remove((golden + ".diff.png").c_str());
    }
}

TEST_F(GoldenTest, AMismatchWritesTheActualAndTheDifferencePictures)
{
    sdl::SurfaceHandle picture = Picture();
    // This pixel lies in the right half, so black instead of 0xC0C0C0 is off by 0xC0 in each
    // channel, the value expected of largestDifference.
    Poke(*picture, 15, 2, 0x000000);
    const GoldenResult result = sdl::testing::MatchGolden(*picture, golden);
    ASSERT_FALSE(result.matched);
    EXPECT_EQ(result.actualPath, golden + ".actual.png");
    EXPECT_EQ(result.diffPath, golden + ".diff.png");
    EXPECT_NE(result.message.find(result.actualPath), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(result.diffPath), std::string::npos) << result.message;
    EXPECT_EQ(result.largestDifference, 0xC0);
    const sdl::SurfaceHandle actual(IMG_Load(result.actualPath.c_str()));
    // Stops here if the file did not load, since the next line dereferences the handle.
    ASSERT_TRUE(actual);
    EXPECT_TRUE(sdl::testing::CompareImages(*actual, *picture).matched);
    const sdl::SurfaceHandle diff(IMG_Load(result.diffPath.c_str()));
    ASSERT_TRUE(diff);
    // The actual picture dimmed to a quarter everywhere, but the one differing pixel in red.
    sdl::SurfaceHandle expected(padui_test::SplitSurface(20, 10, 0x081020, 0x303030));
    Poke(*expected, 15, 2, 0xFF0000);
    // Quartering 0x204080 gives 0x081020, and 0xC0 gives 0x30. The tolerance of 1 leaves room for
    // rounding, but no pixel may be further off.
    EXPECT_TRUE(sdl::testing::CompareImages(*diff, *expected, GoldenOptions{1, 0}).matched);
}

TEST_F(GoldenTest, MissingGoldenAndSizeMismatchAreReported)
{
    sdl::SurfaceHandle picture = Picture();
    // The folder exists and only the golden is absent, so the actual picture can still be written
    // next to the expected path.
    const GoldenResult missing = sdl::testing::MatchGolden(*picture, dir.File("none.png"));
    EXPECT_FALSE(missing.matched);
    EXPECT_NE(missing.message.find("no golden at " + dir.File("none.png")), std::string::npos);
    EXPECT_TRUE(Exists(dir.File("none.png.actual.png")));

    // One column wider than the golden, the smallest mismatch in width; the message must give both
    // sizes.
    sdl::SurfaceHandle bigger(padui_test::SolidSurface(21, 10, 0x204080));
    const GoldenResult mismatch = sdl::testing::MatchGolden(*bigger, golden);
    EXPECT_FALSE(mismatch.matched);
    EXPECT_NE(mismatch.message.find("the picture is 21 x 10, the golden 20 x 10"), std::string::npos)
        << mismatch.message;
}

TEST_F(GoldenTest, TheUpdateSwitchWritesTheGoldenMakingItsFolder)
{
    const struct {
        const char* name;
        std::string golden;
    } rows[] = {
        {"FolderExists", dir.File("fresh.png")},
        {"FoldersMissing", dir.File("new/deeper/fresh.png")},
    };
    sdl::SurfaceHandle picture = Picture();
    Poke(*picture, 0, 0, 0xFFFFFF);
    for (const auto& row : rows) {
        // The switch is on for the first call only. Left on, the second call could write the
        // golden again rather than compare, and would not show that the first one had stored the
        // right picture. EXPECT_TRUE does not return on failure, so the variable is unset either
        // way.
        setenv("PADUI_UPDATE_GOLDENS", "1", 1);
        const GoldenResult written = sdl::testing::MatchGolden(*picture, row.golden);
        EXPECT_TRUE(written.goldenWritten) << row.name << ": " << written.message;
        unsetenv("PADUI_UPDATE_GOLDENS");
        EXPECT_TRUE(sdl::testing::MatchGolden(*picture, row.golden).matched) << row.name;
    }
}

// A golden whose folder is not there: the actual picture cannot be written beside it, so the
// message must not send anyone looking for it.
TEST_F(GoldenTest, AMismatchNamesOnlyThePicturesItWrote)
{
    sdl::SurfaceHandle picture = Picture();
    // The folder "missing" is not created by the test, and the switch that makes folders is off.
    const std::string unreachable = dir.File("missing/screen.png");
    const GoldenResult result = sdl::testing::MatchGolden(*picture, unreachable);
    EXPECT_FALSE(result.matched);
    EXPECT_TRUE(result.actualPath.empty());
    EXPECT_EQ(result.message.find(unreachable + ".actual.png"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("could not write the picture"), std::string::npos) << result.message;
    // Also shows that a plain comparison did not create the folder in order to save its picture.
    EXPECT_FALSE(Exists(unreachable + ".actual.png"));
}

}  // namespace
