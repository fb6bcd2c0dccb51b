// SPDX-License-Identifier: Zlib
// SDL_ttf empties a font's glyph cache whenever its hinting or outline is set, and when its
// style changes, so the font cache sets a shared font's settings only where they differ from
// what the font has. The three setters are wrapped at link time (see CMakeLists.txt): each
// call is recorded, then passed to SDL_ttf.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resources/file_search.h"
#include "resources/font_cache.h"
#include "tests/support/sdl_test_env.h"

namespace {
std::vector<std::string> settingCalls;
}  // namespace

extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the linker's names
void __real_TTF_SetFontStyle(TTF_Font* font, int style);
void __real_TTF_SetFontHinting(TTF_Font* font, int hinting);
void __real_TTF_SetFontOutline(TTF_Font* font, int outline);

void __wrap_TTF_SetFontStyle(TTF_Font* font, int style)
{
    settingCalls.push_back("style " + std::to_string(style));
    __real_TTF_SetFontStyle(font, style);
}
void __wrap_TTF_SetFontHinting(TTF_Font* font, int hinting)
{
    settingCalls.push_back("hinting " + std::to_string(hinting));
    __real_TTF_SetFontHinting(font, hinting);
}
void __wrap_TTF_SetFontOutline(TTF_Font* font, int outline)
{
    settingCalls.push_back("outline " + std::to_string(outline));
    __real_TTF_SetFontOutline(font, outline);
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
}

namespace {

FontSpec StyledFont(bool bold, int outline)
{
    FontSpec fontSpec;
    fontSpec.fileName = "Arimo-Regular.ttf";
    fontSpec.height = 17;
    fontSpec.color = 0xffffff;
    fontSpec.bold = bold;
    fontSpec.outline = outline;
    return fontSpec;
}

// A font is prepared for `before`, perhaps changed behind the cache's back, then for `after`:
// only the settings that differ are set, and the font ends up as before: the style exactly the
// FontSpec's, hinting normal, an outline of 0 keeping the font's outline.
TEST(FontSettings, OnlySettingsThatDifferAreSet)
{
    padui_test::SdlSession session{0};
    FontSearchPaths.push_back(padui_test::FontDir());
    const struct {
        const char* name;
        FontSpec before;
        std::function<void(TTF_Font*)> meanwhile;
        FontSpec after;
        std::vector<std::string> calls;
        int style;
        int outline;
    } rows[] = {
        {"SameFontSpecAgain", StyledFont(false, 0), nullptr, StyledFont(false, 0), {}, TTF_STYLE_NORMAL, 0},
        {"BoldAfterPlain", StyledFont(false, 0), nullptr, StyledFont(true, 0), {"style 1"}, TTF_STYLE_BOLD, 0},
        {"PlainAfterBold", StyledFont(true, 0), nullptr, StyledFont(false, 0), {"style 0"}, TTF_STYLE_NORMAL, 0},
        {"SameOutlineAgain", StyledFont(false, 2), nullptr, StyledFont(false, 2), {}, TTF_STYLE_NORMAL, 2},
        {"NoOutlineKeepsTheFonts", StyledFont(false, 2), nullptr, StyledFont(false, 0), {}, TTF_STYLE_NORMAL, 2},
        {"OutlineChanged", StyledFont(false, 2), nullptr, StyledFont(false, 3), {"outline 3"}, TTF_STYLE_NORMAL, 3},
        {"HintingChangedElsewhere",
         StyledFont(false, 0),
         [](TTF_Font* font) { TTF_SetFontHinting(font, TTF_HINTING_MONO); },
         StyledFont(false, 0),
         {"hinting 0"},
         TTF_STYLE_NORMAL,
         0},
    };
    for (const auto& row : rows) {
        FontCache cache;
        TTF_Font* font = cache.OpenAndCacheFont(row.before);
        ASSERT_NE(font, nullptr);
        TTF_SetFontOutline(font, 0);
        ApplyFontStyle(font, row.before);
        if (row.meanwhile) {
            row.meanwhile(font);
        }
        settingCalls.clear();
        ApplyFontStyle(font, row.after);
        EXPECT_EQ(settingCalls, row.calls) << row.name;
        EXPECT_EQ(TTF_GetFontStyle(font), row.style) << row.name;
        EXPECT_EQ(TTF_GetFontHinting(font), TTF_HINTING_NORMAL) << row.name;
        EXPECT_EQ(TTF_GetFontOutline(font), row.outline) << row.name;
    }
    ResetSearchPaths(FontSearchPaths);
}

}  // namespace
