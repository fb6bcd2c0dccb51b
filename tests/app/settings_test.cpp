// SPDX-License-Identifier: Zlib
#include "app/settings.h"

#include <gtest/gtest.h>

#include "app/log.h"
#include "tests/support/sdl_test_env.h"

namespace {

// Checks the start values of the global settings, what a reset restores, the values of blank style
// records and the text Log puts on standard output. Settings and rendererName are globals shared
// by the tests, so the defaults are read first: the reset test changes both and leaves
// rendererName at "SDL2".
TEST(Settings, DefaultsAtStart)
{
    EXPECT_EQ(Settings.windowWidth, 800);
    EXPECT_EQ(Settings.windowHeight, 600);
    EXPECT_FALSE(Settings.fullscreen);
    EXPECT_EQ(rendererName, "SDLGPU");
    EXPECT_FALSE(Settings.theme.showOutlines);
    EXPECT_EQ(Settings.theme.outlineColor, 0xff0000u);
    EXPECT_EQ(Settings.theme.focusColor, 0xc0c0c0u);
    EXPECT_EQ(Settings.theme.defaultFont.fileName, "Arimo-Regular.ttf");
    EXPECT_EQ(Settings.theme.defaultFont.height, 24);
    EXPECT_EQ(Settings.theme.defaultFont.color, 0xffffffu);
}

TEST(Settings, ResetRestoresEveryFieldButNotTheRendererName)
{
    // Each field set here leaves its default, so the checks after ResetSettings can tell a
    // restored value from one never touched.
    Settings.windowWidth = 1;
    Settings.fullscreen = true;
    Settings.theme.showOutlines = true;
    Settings.theme.defaultFont.bold = true;
    Settings.theme.defaultFont.height = 30;
    rendererName = "SDL2";
    ResetSettings();
    EXPECT_EQ(Settings.windowWidth, 800);
    EXPECT_FALSE(Settings.fullscreen);
    EXPECT_FALSE(Settings.theme.showOutlines);
    EXPECT_FALSE(Settings.theme.defaultFont.bold);
    EXPECT_EQ(Settings.theme.defaultFont.height, 24);
    EXPECT_EQ(rendererName, "SDL2");
}

TEST(StyleRecords, BlankFontAndTextStyle)
{
    const TextStyle blank(FontSpec{}, "", "", Insets{});
    EXPECT_EQ(blank.font.fileName, "");
    EXPECT_EQ(blank.font.height, -1);
    EXPECT_EQ(blank.font.color, 0x80000000u);
    EXPECT_FALSE(blank.ellipsis);
    EXPECT_EQ(blank.insets.left + blank.insets.top + blank.insets.right + blank.insets.bottom, 0);
}

TEST(Log, WritesExactlyWhatPrintfWouldWithNoLineEndOfItsOwn)
{
    padui_test::CapturedStdout out;
    // Two calls make one line: a line end added by Log would split the text after "a=5".
    Log("a=%d", 5);
    Log(" b=%s\n", "x");
    EXPECT_EQ(out.Text(), "a=5 b=x\n");
}

}  // namespace
