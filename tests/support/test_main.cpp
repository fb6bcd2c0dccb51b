// SPDX-License-Identifier: Zlib
// Test entry point: headless SDL drivers and reduced motion unless the environment chose others.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Pictures and frame counts as they are without animations; the tests of motion turn it on.
    setenv("PADUI_REDUCED_MOTION", "1", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
