// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// GoogleTest assertions for golden pictures (header only: the testing library itself does not
/// need GoogleTest).
/// @code
///   EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, "goldens/main.png"));
/// @endcode

#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "headless_app.h"

namespace sdl::testing {

/// Takes a picture of the application's window and matches it with the golden file; the
/// failure message says why and where the actual and difference pictures went.
inline ::testing::AssertionResult ScreenMatchesGolden(const HeadlessApp& app, const std::string& goldenPath,
                                                      const GoldenOptions& options = {})
{
    const SurfaceHandle screen = app.Capture();
    if (!screen) {
        return ::testing::AssertionFailure() << "no picture of the window could be taken";
    }
    const GoldenResult result = MatchGolden(*screen, goldenPath, options);
    if (result.matched) {
        return ::testing::AssertionSuccess() << result.message;
    }
    return ::testing::AssertionFailure() << goldenPath << ": " << result.message;
}

}  // namespace sdl::testing
