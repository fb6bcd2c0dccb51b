// SPDX-License-Identifier: Zlib
#pragma once
// A long scripted run of the menu example, headless: actions drawn from a fixed-seed sequence
// move through the main menu, the options and the library, and now and then through a screen
// with a 100,000-entry list or a shelf of covers read from disk in the background; every action is followed by the
// frame it asks for. Used by the soak benchmark (a million actions) and by its short version in the tests.

#include <cstdint>
#include <random>
#include <string>

#include "testing/headless_app.h"
#include "widgets/screen_stack.h"

namespace menu {

class MenuSoak {
public:
    explicit MenuSoak(const std::string& backend);

    // One action and the frame after it.
    void Step();
    std::int64_t Steps() const { return steps; }
    // Textures the toolkit holds: every widget's cached ones and the image cache's.
    int LiveTextures();
    // The most textures one screen can hold at once, plus the image cache's capacity.
    static int TextureBound();
    sdl::ScreenStack& Stack() { return *stack; }
    // Whether the long list's screen is on top, and how far down its list the focus is.
    bool OnLongList() const;
    std::int32_t LongListIndex() const;
    // Whether the shelf of covers read from disk is on top.
    bool OnCoverShelf() const;

private:
    sdl::testing::HeadlessApp app;
    sdl::ScreenStack* stack = nullptr;
    std::mt19937 random{20261216};
    std::int64_t steps = 0;
};

// Resident memory of this process in KiB, from /proc/self/statm.
long ResidentKiB();

}  // namespace menu
