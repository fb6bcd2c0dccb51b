// SPDX-License-Identifier: Zlib
#include "testing/golden.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/native_handles.h"

namespace sdl::testing {

namespace {

// Compares pictures pixel by pixel after converting them to ARGB8888, the layout that the pixel
// helpers rely on. MatchGolden either writes the golden, when UpdatingGoldens says so, or loads it
// and runs Compare, which paints the difference picture along the way. A result starts out
// unmatched, so an early return that sets just the message counts as a failure. On a mismatch the
// pictures are saved beside the golden and their paths are appended to the message.
SurfaceHandle AsArgb(SDL_Surface& surface)
{
    return SurfaceHandle(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

// Rows are found by pitch, since a row may be padded beyond four bytes per pixel. memcpy avoids
// reading a Uint32 through a byte pointer that may not be aligned for it. The coordinates are not
// checked, so the caller keeps them inside the surface.
Uint32 PixelAt(const SDL_Surface& surface, int x, int y)
{
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, sizeof pixel);
    return pixel;
}

void SetPixel(SDL_Surface& surface, int x, int y, Uint32 pixel)
{
    auto* row = static_cast<Uint8*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch;
    std::memcpy(row + static_cast<size_t>(x) * 4, &pixel, sizeof pixel);
}

// Shifts 16, 8 and 0 pick red, green and blue; alpha, at 24, is left out. For 0xff102030 and
// 0xff122530 the channels differ by 2, 5 and 0, so the result is 5.
int LargestChannelDifference(Uint32 a, Uint32 b)
{
    int largest = 0;
    for (int shift : {16, 8, 0}) {
        const int difference = std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
        largest = std::max(largest, difference);
    }
    return largest;
}

// The actual picture dimmed to a quarter, with the differing pixels in red.
void MarkDifference(SDL_Surface& diff, int x, int y, bool differs)
{
    const Uint32 pixel = PixelAt(diff, x, y);
    // Shifting the whole word divides each channel by four, and the mask drops the bits that slide
    // in from the channel above: 0x80ff40 becomes 0x203f10. Alpha is set to opaque.
    const Uint32 dimmed = 0xff000000 | ((pixel >> 2) & 0x3f3f3f);
    SetPixel(diff, x, y, differs ? 0xffff0000 : dimmed);
}

// A given diff must have the size of the actual picture and start as a copy of it, because
// MarkDifference reads each pixel before overwriting it. When the sizes differ, no pixel is
// visited and diff stays untouched.
GoldenResult Compare(SDL_Surface& actualArgb, SDL_Surface& expectedArgb, const GoldenOptions& options,
                     SDL_Surface* diff)
{
    GoldenResult result;
    if (actualArgb.w != expectedArgb.w || actualArgb.h != expectedArgb.h) {
        result.message = "the picture is " + std::to_string(actualArgb.w) + " x " + std::to_string(actualArgb.h) +
                         ", the golden " + std::to_string(expectedArgb.w) + " x " + std::to_string(expectedArgb.h);
        return result;
    }
    for (int y = 0; y < actualArgb.h; ++y) {
        for (int x = 0; x < actualArgb.w; ++x) {
            const int difference = LargestChannelDifference(PixelAt(actualArgb, x, y), PixelAt(expectedArgb, x, y));
            result.largestDifference = std::max(result.largestDifference, difference);
            const bool differs = difference > options.channelTolerance;
            result.differingPixels += differs ? 1 : 0;
            if (diff != nullptr) {
                MarkDifference(*diff, x, y, differs);
            }
        }
    }
    // Both limits are inclusive. With the defaults, a channel that is off by 2 does not count,
    // while a single pixel off by 3 fails the match.
    result.matched = result.differingPixels <= options.maxDifferingPixels;
    result.message = std::to_string(result.differingPixels) + " pixels differ by more than " +
                     std::to_string(options.channelTolerance) + " (at most " +
                     std::to_string(options.maxDifferingPixels) + " may); largest difference " +
                     std::to_string(result.largestDifference);
    return result;
}

// The golden's folder is made when missing (a new test's first update run).
bool WriteGolden(SDL_Surface& picture, const std::string& goldenPath, std::string& message)
{
    const std::filesystem::path folder = std::filesystem::path(goldenPath).parent_path();
    std::error_code error;
    // A bare file name has an empty parent path; there is no folder to make then, and error stays
    // clear.
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    if (error) {
        message = "could not make the folder " + folder.string() + " for the golden: " + error.message();
        return false;
    }
    if (IMG_SavePNG(&picture, goldenPath.c_str()) != 0) {
        message = "could not write the golden " + goldenPath + ": " + SDL_GetError();
        return false;
    }
    message = "wrote the golden " + goldenPath;
    return true;
}

// Writes one picture of a mismatch; the message names it only when it was written.
// `what` names the picture with its verb: "picture is", "differences are".
std::string WriteMismatchPicture(SDL_Surface& picture, const std::string& path, const std::string& what,
                                 std::string& message)
{
    // A failed write leaves the comparison's message in place and returns an empty path. The verb
    // is cut from `what` for that message, so "picture is" becomes "picture".
    if (IMG_SavePNG(&picture, path.c_str()) != 0) {
        // SDL's error text would name the file that is not there.
        message += "; could not write the " + what.substr(0, what.rfind(' ')) + " beside the golden";
        return "";
    }
    message += "; the " + what + " " + path;
    return path;
}

}  // namespace

bool UpdatingGoldens()
{
    const char* value = std::getenv("PADUI_UPDATE_GOLDENS");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

GoldenResult CompareImages(SDL_Surface& actual, SDL_Surface& expected, const GoldenOptions& options)
{
    const SurfaceHandle a = AsArgb(actual);
    const SurfaceHandle e = AsArgb(expected);
    if (!a || !e) {
        GoldenResult result;
        result.message = std::string("could not read the pictures: ") + SDL_GetError();
        return result;
    }
    return Compare(*a, *e, options, nullptr);
}

GoldenResult MatchGolden(SDL_Surface& actual, const std::string& goldenPath, const GoldenOptions& options)
{
    GoldenResult result;
    const SurfaceHandle actualArgb = AsArgb(actual);
    if (!actualArgb) {
        result.message = std::string("could not read the picture: ") + SDL_GetError();
        return result;
    }
    // This comes before the golden is loaded, so an update run needs no existing file and matches
    // whenever the new one could be saved.
    if (UpdatingGoldens()) {
        result.goldenWritten = WriteGolden(*actualArgb, goldenPath, result.message);
        result.matched = result.goldenWritten;
        return result;
    }
    const SurfaceHandle golden(IMG_Load(goldenPath.c_str()));
    const SurfaceHandle goldenArgb = golden ? AsArgb(*golden) : SurfaceHandle();
    // A second copy of the actual picture: Compare dims this one while it still reads the colours
    // of actualArgb.
    const SurfaceHandle diff = AsArgb(actual);
    if (goldenArgb && diff) {
        result = Compare(*actualArgb, *goldenArgb, options, diff.get());
    } else {
        result.message = "no golden at " + goldenPath + " (PADUI_UPDATE_GOLDENS=1 writes it)";
    }
    if (result.matched) {
        return result;
    }
    result.actualPath = WriteMismatchPicture(*actualArgb, goldenPath + ".actual.png", "picture is", result.message);
    // With different sizes Compare marked nothing, so diff would be just another copy of the
    // actual picture.
    if (goldenArgb && diff && diff->w == goldenArgb->w && diff->h == goldenArgb->h) {
        result.diffPath = WriteMismatchPicture(*diff, goldenPath + ".diff.png", "differences are", result.message);
    }
    return result;
}

}  // namespace sdl::testing
