// SPDX-License-Identifier: Zlib
#include "resources/font_cache.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "resources/file_search.h"
#include "resources/installed_data.h"
#include "resources/text_texture.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::CountOf;

// Checks how opened fonts are cached by file and height, restyled for each use, measured, and
// looked for on disk. Specs built here go either to a FontCache local to a test or to the free
// functions that style, measure, fit and draw text. Tests share the global FontSearchPaths, which
// the fixture extends before each of its tests and resets after it, and the outline test empties
// the global fontCache between cases. Failures are judged by the null result together with the
// captured log text.
FontSpec MakeFontSpec(const std::string& file, int height)
{
    FontSpec fontSpec;
    fontSpec.fileName = file;
    fontSpec.height = height;
    fontSpec.color = 0xffffff;
    return fontSpec;
}

// The session is a member, so it starts before SetUp and outlives the fonts held by a test's local
// FontCache. TearDown also covers folders that a test itself adds to FontSearchPaths.
class FontCacheTest : public ::testing::Test {
protected:
    void SetUp() override { FontSearchPaths.push_back(padui_test::FontDir()); }
    void TearDown() override { ResetSearchPaths(FontSearchPaths); }
    padui_test::SdlSession session{0};
};

TEST_F(FontCacheTest, OneOpenFontPerFileAndHeightSharedAcrossStyles)
{
    FontCache cache;
    FontSpec plain = MakeFontSpec("Arimo-Regular.ttf", 24);
    FontSpec bold = plain;
    bold.bold = true;
    // FindFont looks up without opening: the file can be found, yet the result is null until
    // OpenAndCacheFont has run.
    EXPECT_EQ(cache.FindFont(plain), nullptr);
    TTF_Font* font = cache.OpenAndCacheFont(plain);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(cache.FindFont(bold), font);
    EXPECT_NE(cache.OpenAndCacheFont(MakeFontSpec("Arimo-Regular.ttf", 12)), font);
    // The key is the file name followed directly by the height, with no style in it, which is why
    // the bold spec above finds the plain font.
    EXPECT_EQ(FontCache::KeyOf(plain), "Arimo-Regular.ttf24");
}

TEST_F(FontCacheTest, StyleIsAppliedBeforeEveryUseOutlineIncluded)
{
    // (Bold with useBoldFace is drawn with the family's bold face, a font of its own:
    // bold_face_test.cpp.)
    FontSpec styled = MakeFontSpec("Arimo-Regular.ttf", 20);
    styled.bold = true;
    styled.underline = true;
    TTF_Font* font = GetStyledFont(styled);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(TTF_GetFontStyle(font), TTF_STYLE_BOLD | TTF_STYLE_UNDERLINE);
    FontSpec plain = MakeFontSpec("Arimo-Regular.ttf", 20);
    plain.outline = 2;
    // The same pointer comes back, so bold and underline from the first use must be cleared on the
    // shared font, not avoided by opening another.
    EXPECT_EQ(GetStyledFont(plain), font);
    EXPECT_EQ(TTF_GetFontStyle(font), TTF_STYLE_NORMAL);
    EXPECT_EQ(TTF_GetFontOutline(font), 2);
    // Going from 2 back to 0 must really reach the font, because the outline is state it keeps
    // between uses.
    plain.outline = 0;
    GetStyledFont(plain);
    EXPECT_EQ(TTF_GetFontOutline(font), 0);
}

// Widths of one text after uses of the same file and height with other outlines: a use with
// no outline measures (and fits) as if the outlined uses had never been.
TEST_F(FontCacheTest, AnOutlineDoesNotOutliveTheUseThatAskedForIt)
{
    const std::string text = "Resume game";
    const struct {
        const char* name;
        std::vector<int> before;  // outlines of the uses before the measured one
        int outline;              // the measured use's
    } rows[] = {
        {"first use", {}, 0},
        {"after an outlined use", {2}, 0},
        {"after two outlines", {2, 3}, 0},
        {"negative after outlined", {2}, -1},
        {"outline again", {0, 3}, 2},
    };
    // Starts from a newly opened font, so plainWidth cannot include an outline left by an earlier
    // test.
    fontCache.CloseAll();
    FontSpec font = MakeFontSpec("Arimo-Regular.ttf", 24);
    const std::int32_t plainWidth = MeasureTextWidth(font, text);
    font.outline = 2;
    const std::int32_t outlinedWidth = MeasureTextWidth(font, text);
    // If both widths were equal, the rows below could not tell a leftover outline from none.
    ASSERT_GT(outlinedWidth, plainWidth);
    for (const auto& row : rows) {
        // Without this, outlines from the previous row would leak in and "first use" would not be
        // one.
        fontCache.CloseAll();
        for (const int outline : row.before) {
            font.outline = outline;
            MeasureTextWidth(font, text);
        }
        font.outline = row.outline;
        // A negative outline counts as none: after {2}, a use with -1 must measure plainWidth.
        const std::int32_t expected = row.outline > 0 ? outlinedWidth : plainWidth;
        EXPECT_EQ(MeasureTextWidth(font, text), expected) << row.name;
        // One pixel to spare must return the text whole; measured with a leftover outline, it
        // could be too wide and get cut.
        EXPECT_EQ(FitText(font, text, expected + 1, true), text) << row.name;
    }
    fontCache.CloseAll();
}

// "font1" at height 2 and "font" at height 12 both give the key "font12", so looking up the second
// returns the font opened for the first.
TEST_F(FontCacheTest, KeysThatConcatenateAlikeShareAnEntry)
{
    padui_test::TempDir dir;
    std::filesystem::copy_file(padui_test::DefaultFontPath(), dir.File("font1"));
    std::filesystem::copy_file(padui_test::DefaultFontPath(), dir.File("font"));
    FontSearchPaths.push_back(dir.Path());
    FontCache cache;
    TTF_Font* first = cache.OpenAndCacheFont(MakeFontSpec("font1", 2));
    EXPECT_EQ(cache.FindFont(MakeFontSpec("font", 12)), first);
}

TEST_F(FontCacheTest, MissingAndBrokenFontsAreLoggedAndRetried)
{
    padui_test::TempDir dir;
    padui_test::WriteFile(dir.File("broken.ttf"), "this is not a font");
    FontSearchPaths.push_back(dir.Path());
    FontCache cache;
    CapturedStdout out;
    EXPECT_EQ(cache.OpenAndCacheFont(MakeFontSpec("absent.ttf", 10)), nullptr);
    EXPECT_EQ(cache.OpenAndCacheFont(MakeFontSpec("broken.ttf", 10)), nullptr);
    EXPECT_EQ(cache.OpenAndCacheFont(MakeFontSpec("broken.ttf", 10)), nullptr);
    const std::string text = out.Text();
    EXPECT_EQ(CountOf(text, "FontCache::OpenAndCacheFont, could not find font file absent.ttf\n"), 1);
    // Two attempts give two lines, so a failure is not remembered. The match stops at the colon,
    // leaving out the reason that follows.
    EXPECT_EQ(CountOf(text, "FontCache::OpenAndCacheFont, could not open font file " + dir.Path() +
                                "/broken.ttf (height=10): "),
              2);
    EXPECT_EQ(cache.FindFont(MakeFontSpec("broken.ttf", 10)), nullptr);
}

TEST_F(FontCacheTest, TextTextureNeedsTextAndWidthBeforeAnyFontIsOpened)
{
    padui_test::RecordingRenderer renderer;
    CapturedStdout out;
    const FontSpec missing = MakeFontSpec("absent.ttf", 10);
    EXPECT_EQ(CreateTextTexture(renderer, missing, "", 100, false), nullptr);
    EXPECT_EQ(CreateTextTexture(renderer, missing, "text", 0, false), nullptr);
    EXPECT_EQ(CreateTextTexture(renderer, missing, "text", -5, false), nullptr);
    EXPECT_EQ(out.Text(), "");  // the missing font was never looked for
    CapturedStdout looked;
    EXPECT_EQ(CreateTextTexture(renderer, missing, "text", 100, false), nullptr);
    // A single call logs the missing file twice, as each search for it reports again.
    EXPECT_EQ(CountOf(looked.Text(), "could not find font file absent.ttf"), 2);

    std::unique_ptr<sdl::ITexture> hello(
        CreateTextTexture(renderer, MakeFontSpec("Arimo-Regular.ttf", 24), "Hello World", 1000, true));
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(renderer.calls.back().text, "Hello World");
    // A font that cannot be opened leaves nothing to measure with, so the fitted text is empty.
    EXPECT_EQ(FitText(missing, "text", 100, false), "");
}

}  // namespace

namespace {

// A font found nowhere on FontSearchPaths is looked for where the toolkit's data is installed:
// here the installed layout beside the running program (<bindir>/../share/padui/fonts),
// made for the test. The program's own folders still come first, and a font in none of
// them is still reported.
TEST(FontCacheInstalledData, AFontMissingFromTheSearchListIsFoundInTheInstalledData)
{
    // Declared first so that it is destroyed last, after the cache and its open font.
    padui_test::SdlSession session{0};
    const std::string installed = sdl::InstalledDataDirectory("fonts");
    ASSERT_FALSE(installed.empty());
    // Two steps up from share/padui/fonts is share, the topmost folder the test may have to
    // create.
    const std::filesystem::path share = std::filesystem::path(installed).parent_path().parent_path();
    // Must be read before create_directories, which would make it true every time.
    const bool shareExisted = std::filesystem::exists(share);
    std::filesystem::create_directories(installed);
    const std::string fontName = "PaduiInstalledDataTest.ttf";
    // Overwriting lets the test run again after a run that stopped before removing its copy.
    std::filesystem::copy_file(padui_test::DefaultFontPath(), installed + "/" + fontName,
                               std::filesystem::copy_options::overwrite_existing);
    padui_test::TempDir elsewhere;
    padui_test::ScopedWorkingDirectory cwd(elsewhere.Path());

    FontCache cache;
    CapturedStdout out;
    // From here on the checks are EXPECT, not ASSERT, so a failure still reaches the clean-up at
    // the end.
    EXPECT_NE(cache.OpenAndCacheFont(MakeFontSpec(fontName, 12)), nullptr);
    EXPECT_EQ(cache.OpenAndCacheFont(MakeFontSpec("absent.ttf", 12)), nullptr);
    EXPECT_EQ(out.Text(), "FontCache::OpenAndCacheFont, could not find font file absent.ttf\n");

    // The content is deliberately not a font: the failure to open it, logged with the bare file
    // name, shows that the working directory won over the valid installed copy. Height 13 makes a
    // new key, so the font cached at 12 cannot answer.
    padui_test::WriteFile(elsewhere.File(fontName), "the program's own, found first");
    CapturedStdout own;
    EXPECT_EQ(cache.OpenAndCacheFont(MakeFontSpec(fontName, 13)), nullptr);
    EXPECT_EQ(CountOf(own.Text(), "could not open font file " + fontName + " (height=13)"), 1) << own.Text();

    std::filesystem::remove(installed + "/" + fontName);
    // A share folder that was there before may hold other files, so it is removed whole only if
    // this test made it.
    if (!shareExisted) {
        std::filesystem::remove_all(share);
    }
}

}  // namespace
