// SPDX-License-Identifier: Zlib
// The soak's short version: 10,000 scripted actions through the example menu, its screens and
// a 100,000-entry list, a frame after each, on each back end. Under AddressSanitizer (the asan
// preset, leak checks on) a leak or a use after free anywhere on the way fails it; everywhere
// it checks that the textures the toolkit holds stay bounded by what one screen shows plus
// the image cache, and that every kind of screen was visited.

#include <gtest/gtest.h>

#include <algorithm>

#include "examples/menu/menu_soak.h"
#include "resources/file_search.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"

namespace {

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, TenThousandActionsKeepTheTexturesBounded)
{
    padui_test::CapturedStdout quiet;  // the menu's missing sounds are reported; not what is tested
    FontSearchPaths.push_back(padui_test::FontDir());
    menu::MenuSoak soak(GetParam());
    int mostTextures = 0;
    int stepsOnLongList = 0;
    int stepsOnOtherScreens = 0;
    int stepsOnShelf = 0;
    for (int step = 0; step < 10000; ++step) {
        soak.Step();
        mostTextures = std::max(mostTextures, soak.LiveTextures());
        stepsOnLongList += soak.OnLongList() ? 1 : 0;
        stepsOnOtherScreens += !soak.OnLongList() && soak.Stack().Depth() > 1 ? 1 : 0;
        stepsOnShelf += soak.OnCoverShelf() ? 1 : 0;
    }
    EXPECT_LE(mostTextures, menu::MenuSoak::TextureBound());
    EXPECT_GT(stepsOnLongList, 1000);
    EXPECT_GT(stepsOnOtherScreens, 1000);
    EXPECT_GT(stepsOnShelf, 100);
}

INSTANTIATE_TEST_SUITE_P(Backends, Soak, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
