// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Compares a picture of a screen with a golden PNG within a tolerance. On a mismatch it writes
/// the actual picture and a difference picture beside the golden and names them in the
/// message. With PADUI_UPDATE_GOLDENS=1 in the environment it writes the golden instead.
/// Works with any test framework (testing/golden_gtest.h adds a GoogleTest assertion).

#include <string>

struct SDL_Surface;

namespace sdl::testing {

/// How close a picture must come to its golden to match.
struct GoldenOptions {
    int channelTolerance = 2;     ///< largest difference per colour channel that still matches
    long maxDifferingPixels = 0;  ///< pixels beyond the tolerance that may still differ
};

/// What a comparison found, and which pictures it wrote.
struct GoldenResult {
    bool matched = false;        ///< within the options; when updating, whether the golden was written
    bool goldenWritten = false;  ///< the golden was written instead of compared
    long differingPixels = 0;    ///< pixels beyond the tolerance
    int largestDifference = 0;   ///< per channel, over every pixel
    std::string message;         ///< what happened, with the paths of the pictures written
    std::string actualPath;      ///< "<golden>.actual.png", written on a mismatch
    std::string diffPath;        ///< "<golden>.diff.png": differing pixels red on the dimmed actual
};

/// Compares two pictures of the same size; alpha is not compared.
GoldenResult CompareImages(SDL_Surface& actual, SDL_Surface& expected, const GoldenOptions& options = {});

/// Compares with the golden file (or writes it, see above).
GoldenResult MatchGolden(SDL_Surface& actual, const std::string& goldenPath, const GoldenOptions& options = {});

/// True when PADUI_UPDATE_GOLDENS is set to 1.
bool UpdatingGoldens();

}  // namespace sdl::testing

// The library is the CMake target padui::testing; the same name reaches its namespace.
namespace padui {
namespace testing = sdl::testing;
}  // namespace padui
