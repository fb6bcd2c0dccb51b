// SPDX-License-Identifier: Zlib
// Bold text is drawn with the family's own bold face where it has one (beside the font, or
// through fontconfig), and synthesised by SDL_ttf only where it has none.

#include "text/bold_face.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "app/native_handles.h"
#include "app/tv_theme.h"
#include "resources/file_search.h"
#include "resources/font_cache.h"
#include "tests/support/sdl_test_env.h"

namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDroid = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

class BoldFaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        FontSearchPaths.push_back(dir.Path());
        std::filesystem::copy_file(padui_test::DefaultFontPath(), dir.File("Title.ttf"));
        sdl::boldFaces.Forget();
        fontCache.CloseAll();
    }
    void TearDown() override
    {
        fontCache.CloseAll();
        sdl::boldFaces.Forget();
        ResetSearchPaths(FontSearchPaths);
    }
    static FontSpec Bold(const std::string& file, int height)
    {
        FontSpec fontSpec;
        fontSpec.fileName = file;
        fontSpec.height = height;
        fontSpec.color = 0xffffff;
        fontSpec.bold = true;
        fontSpec.useBoldFace = true;
        return fontSpec;
    }

    padui_test::TempDir dir;
    padui_test::SdlSession session{0};
};

TEST_F(BoldFaceTest, TheFamilysBoldFaceElseTheSynthesisedStyle)
{
    const struct {
        const char* name;
        std::string file;
        std::string boldFace;   // "": synthesised
        const char* styleName;  // of the face bold text draws with
    } rows[] = {
        {"beside it, Regular to Bold", "Arimo-Regular.ttf", "Arimo-Bold.ttf", "Bold"},
        {"beside it, -Bold added", kDejaVu, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "Bold"},
        {"its family through fontconfig", "Title.ttf", "/usr/share/fonts/truetype/croscore/Arimo-Bold.ttf", "Bold"},
        {"a family with no bold face", kDroid, "", "Regular"},  // SDL_ttf emboldens it
    };
    for (const auto& row : rows) {
        const FontSpec bold = Bold(row.file, 24);
        EXPECT_EQ(sdl::boldFaces.FileFor(bold), row.boldFace) << row.name;
        TTF_Font* font = GetStyledFont(bold);
        ASSERT_NE(font, nullptr) << row.name;
        EXPECT_STREQ(TTF_FontFaceStyleName(font), row.styleName) << row.name;
        EXPECT_EQ(TTF_GetFontStyle(font), TTF_STYLE_BOLD) << row.name;
        FontSpec plain = bold;
        plain.bold = false;
        EXPECT_STRNE(TTF_FontFaceStyleName(GetStyledFont(plain)), "Bold") << row.name;
    }
    padui_test::CapturedStdout quiet;
    EXPECT_EQ(sdl::boldFaces.FileFor(Bold("NoSuchFont.ttf", 24)), "");
}

// A weight asks for the family's face nearest to it; the font's own face where none is nearer,
// emboldened by SDL_ttf only for a heavy weight. The weight decides: `bold` is not read.
TEST_F(BoldFaceTest, WeightsComeFromTheFamilysFaces)
{
    const std::string croscoreBold = "/usr/share/fonts/truetype/croscore/Arimo-Bold.ttf";
    const struct {
        const char* name;
        std::string file;
        int weight;
        bool bold;
        std::string face;       // "": the font's own
        const char* styleName;  // of the face drawn with
        int ttfStyle;           // as SDL_ttf reports it: a face marked bold reports bold
    } rows[] = {
        {"extra light, a face of its own", kDejaVu, FC_WEIGHT_EXTRALIGHT, false,
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf", "ExtraLight", TTF_STYLE_NORMAL},
        {"bold, the face beside it", kDejaVu, FC_WEIGHT_BOLD, false,
         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "Bold", TTF_STYLE_BOLD},
        {"semibold, nearest is the bold face", "Title.ttf", FC_WEIGHT_SEMIBOLD, false, croscoreBold, "Bold",
         TTF_STYLE_BOLD},
        {"medium, nearest is the regular face", "Arimo-Regular.ttf", FC_WEIGHT_MEDIUM, false, "", "Regular",
         TTF_STYLE_NORMAL},
        {"light asked with bold set: the weight decides", "Arimo-Regular.ttf", FC_WEIGHT_LIGHT, true, "", "Regular",
         TTF_STYLE_NORMAL},
        {"bold of a family with none: synthesised", kDroid, FC_WEIGHT_BOLD, false, "", "Regular", TTF_STYLE_BOLD},
        {"light of a family with none: as it is", kDroid, FC_WEIGHT_LIGHT, false, "", "Regular", TTF_STYLE_NORMAL},
    };
    for (const auto& row : rows) {
        FontSpec asked = Bold(row.file, 24);
        asked.bold = row.bold;
        asked.useBoldFace = false;
        asked.weight = row.weight;
        EXPECT_EQ(sdl::boldFaces.FileFor(asked, row.weight), row.face) << row.name;
        TTF_Font* font = GetStyledFont(asked);
        ASSERT_NE(font, nullptr) << row.name;
        EXPECT_STREQ(TTF_FontFaceStyleName(font), row.styleName) << row.name;
        EXPECT_EQ(TTF_GetFontStyle(font), row.ttfStyle) << row.name;
    }
    // Weight 0 keeps the plain bold as it was: the shared regular font, emboldened.
    FontSpec plainBold = Bold("Arimo-Regular.ttf", 24);
    plainBold.useBoldFace = false;
    FontSpec regular = plainBold;
    regular.bold = false;
    EXPECT_EQ(GetStyledFont(plainBold), GetStyledFont(regular));
    EXPECT_EQ(TTF_GetFontStyle(GetStyledFont(plainBold)), TTF_STYLE_BOLD);
}

// Blank columns between the letters of a title: a synthesised bold at title size joins
// letters that the real bold face keeps apart.
int InkRuns(TTF_Font* font, const char* text)
{
    const sdl::SurfaceHandle surface(TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255}));
    if (!surface) {
        return 0;
    }
    int runs = 0;
    bool inInk = false;
    for (int x = 0; x < surface->w; ++x) {
        bool ink = false;
        for (int y = 0; y < surface->h && !ink; ++y) {
            const auto* row =
                static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            ink = row[x * 4 + 3] > 96;  // ARGB8888: alpha is the high byte
        }
        runs += ink && !inInk ? 1 : 0;
        inInk = ink;
    }
    return runs;
}

TEST_F(BoldFaceTest, TitlesLettersDoNotTouch)
{
    const FontSpec title = sdl::TvTheme(sdl::TvVariant::Dark, 1.5f).titleFont;
    ASSERT_TRUE(title.bold);
    TTF_Font* font = GetStyledFont(title);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(InkRuns(font, "Options"), 7);
    EXPECT_EQ(InkRuns(font, "Library"), 7);
}

}  // namespace
