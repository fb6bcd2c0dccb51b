// SPDX-License-Identifier: Zlib
// The user's text size: the setting clamps (and says so) outside 100 % to 200 %, scales every
// font of the theme once from its 100 % size, and the menu example at 1080p at 100, 150 and
// 200 % cuts no text that it did not cut at 100 % (no label shortened, no text past its
// widget's edges), on its main menu and options screen, which match their goldens.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/text_scale.h"
#include "app/tv_theme.h"
#include "examples/menu/menu_look.h"
#include "examples/menu/menu_screens.h"
#include "render/itexture.h"
#include "resources/button_glyphs.h"
#include "resources/file_search.h"
#include "resources/text_texture.h"
#include "testing/golden.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/choice_row_widget.h"
#include "widgets/container.h"
#include "widgets/text_field_widget.h"
#include "widgets/tile_widget.h"

namespace {

using sdl::testing::HeadlessApp;

TEST(TextScale, ClampedAndLoggedOutsideOneToTwo)
{
    const struct {
        float asked;
        float used;
        bool logged;
    } rows[] = {
        {1.0f, 1.0f, false}, {1.5f, 1.5f, false}, {2.0f, 2.0f, false},
        {0.5f, 1.0f, true},  {3.0f, 2.0f, true},  {std::numeric_limits<float>::quiet_NaN(), 1.0f, true},
    };
    for (const auto& row : rows) {
        Settings.textScale = row.asked;
        padui_test::CapturedStdout log;
        EXPECT_EQ(TextScale(), row.used) << row.asked;
        EXPECT_EQ(log.Text().find("Settings.textScale") != std::string::npos, row.logged) << row.asked << log.Text();
    }
    ResetSettings();
    EXPECT_EQ(Settings.textScale, 1.0f);
}

TEST(TextScale, ScalesEveryFontOfTheThemeFromItsFullSize)
{
    const Theme full = sdl::TvTheme(sdl::TvVariant::Dark, 1.0f);
    Theme theme = full;
    ApplyTextScale(theme, 1.5f);
    EXPECT_EQ(theme.defaultFont.height, 60);
    EXPECT_EQ(theme.titleFont.height, 96);
    EXPECT_EQ(theme.captionFont.height, 45);
    EXPECT_EQ(theme.textScale, 1.5f);
    EXPECT_EQ(TextLayoutPixels(96, theme), 144.0f);
    ApplyTextScale(theme, 2.0f);  // from 150 %, not on top of it
    EXPECT_EQ(theme.titleFont.height, 128);
    ApplyTextScale(theme, 1.0f);
    EXPECT_EQ(theme.defaultFont.height, full.defaultFont.height);
    EXPECT_EQ(theme.gridUnit, full.gridUnit);  // spacing is not text
    // The setting reaches a TV theme made after it; the default theme's font too, applied.
    Settings.textScale = 2.0f;
    EXPECT_EQ(sdl::TvTheme(sdl::TvVariant::Dark, 1.0f).defaultFont.height, 80);
    ApplyTextScale(Settings.theme, TextScale());
    EXPECT_EQ(Settings.theme.defaultFont.height, 48);
    ResetSettings();
    EXPECT_EQ(Settings.theme.defaultFont.height, 24);
}

TEST(TextScale, TheMenuExampleTakesItFromTheCommandLine)
{
    const struct {
        std::vector<std::string> arguments;
        bool accepted;
        int percent;
        std::string error;
    } rows[] = {
        {{"--text-size", "150"}, true, 150, ""},
        {{"--text-size", "250"}, true, 250, ""},  // the setting clamps it, and says so
        {{"--text-size", "big"}, false, 100, "--text-size big"},
        {{"--text-size"}, false, 100, "--text-size"},
    };
    for (const auto& row : rows) {
        menu::MenuOptions options;
        std::string error;
        EXPECT_EQ(menu::ParseMenuOptions(row.arguments, options, error), row.accepted) << row.error;
        EXPECT_EQ(options.textSize, row.percent) << row.error;
        EXPECT_EQ(error, row.error);
    }
}

// What of a screen's text does not show whole: a label's text shortened to its width, a row
// showing only some of its values or shortening its label, a field too low for its line, a
// caption wider than its tile, a text texture past its widget's edges.
template <typename Visit>
void Walk(sdl::Widget& widget, const Visit& visit)
{
    if (!widget.visible) {
        return;
    }
    visit(widget);
    if (auto* container = dynamic_cast<sdl::Container*>(&widget)) {
        for (sdl::Widget* child : container->children) {
            Walk(*child, visit);
        }
    }
}

std::set<std::string> CutTexts(sdl::Widget& screen)
{
    std::set<std::string> cut;
    Walk(screen, [&cut](sdl::Widget& widget) {
        std::string what;
        if (auto* label = dynamic_cast<sdl::LabelWidget*>(&widget)) {
            what = label->text;
            if (!what.empty() && MeasureTextWidth(label->textStyle.font, what) >= label->MaximumTextWidth()) {
                cut.insert("shortened: " + what);
            }
        } else if (auto* row = dynamic_cast<sdl::ChoiceRowWidget*>(&widget)) {
            what = row->Label();
            // A row the list has scrolled out of sight draws nothing yet; one drawn must show all.
            const std::size_t drawn = widget.cachedTextures.size();
            if (drawn != 0 && drawn < 1 + row->Values().size()) {
                cut.insert("values left out: " + what);
            }
        } else if (auto* field = dynamic_cast<sdl::TextFieldWidget*>(&widget)) {
            what = field->placeholder;
            if (static_cast<float>(field->GetPreferredHeight()) > widget.size.h) {
                cut.insert("too low: " + what);
            }
        } else if (auto* tile = dynamic_cast<sdl::TileWidget*>(&widget)) {
            what = tile->Caption();
            if (MeasureTextWidth(tile->captionFont, what) >= static_cast<std::int32_t>(widget.size.w)) {
                cut.insert("shortened: " + what);
            }
        } else {
            return;
        }
        for (const sdl::CachedTexture& entry : widget.cachedTextures) {
            const sdl::Rect r = entry.texture->GetRect();
            if (entry.offset.x < 0.0f || entry.offset.y < 0.0f || entry.offset.x + r.w > widget.size.w + 0.5f ||
                entry.offset.y + r.h > widget.size.h + 0.5f) {
                cut.insert("past its edges: " + what);
            }
        }
    });
    return cut;
}

struct SizeCase {
    const char* name;
    int percent;
};

class MenuTextSize : public ::testing::TestWithParam<SizeCase> {
protected:
    // The main menu's and the options screen's cut texts at the text size, matched with
    // their goldens (100 % is the look of the TV goldens).
    static std::set<std::string> Run(int percent, bool matchGoldens)
    {
        menu::MenuOptions options;
        options.width = 1920;
        options.height = 1080;
        options.textSize = percent;
        menu::ApplyMenuOptions(options);
        menu::ForgetChoices();
        FontSearchPaths.push_back(padui_test::FontDir());  // each application puts the list back when it goes
        sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
        HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
        auto& stack = app.Root().Add<sdl::ScreenStack>();
        menu::StartMenu(stack);
        app.RunUntilIdle();
        const std::string dir = std::string(PADUI_GOLDEN_DIR) + "/tv-";
        const std::string suffix = percent == 100 ? "-1080p.png" : "-1080p-text" + std::to_string(percent) + ".png";
        if (matchGoldens) {
            EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, dir + "main" + suffix));
        }
        std::set<std::string> cut = CutTexts(*stack.Top());
        for (int i = 0; i < 3; ++i) {
            app.SendKey(SDLK_DOWN);
        }
        app.SendKey(SDLK_RETURN);
        app.RunUntilIdle();
        if (matchGoldens) {
            EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, dir + "options" + suffix));
        }
        for (const std::string& text : CutTexts(*stack.Top())) {
            cut.insert("options, " + text);
        }
        return cut;
    }
};

TEST_P(MenuTextSize, NoTextCutThatWasWholeAtFullSize)
{
    const std::set<std::string> atFull = Run(100, false);
    const std::set<std::string> bigger = Run(GetParam().percent, true);
    for (const std::string& text : bigger) {
        EXPECT_EQ(atFull.count(text), 1u) << "at " << GetParam().percent << " %: " << text;
    }
    EXPECT_EQ(Settings.textScale, 1.0f) << "the application put the setting back";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuTextSize,
                         ::testing::Values(SizeCase{"Full", 100}, SizeCase{"OneAndAHalf", 150},
                                           SizeCase{"Double", 200}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
