// SPDX-License-Identifier: Zlib
// An application's own screen test, built against the installed toolkit: with
// PADUI_UPDATE_GOLDENS=1 it writes its golden picture, otherwise it compares with it.
//   screen_test GOLDEN.png FONT_DIR
#include <cstdio>

#include "resources/file_search.h"
#include "testing/golden.h"
#include "testing/headless_app.h"
#include "widgets/button_widget.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: screen_test GOLDEN.png FONT_DIR\n");
        return 2;
    }
    FontSearchPaths.push_back(argv[2]);
    sdl::testing::HeadlessApp app;
    auto& button = app.Root().Add<sdl::ButtonWidget>("Hello");
    button.SetSize(sdl::Size{200, 40});
    button.focused = true;
    app.RunUntilIdle();
    const sdl::SurfaceHandle screen = app.Capture();
    if (!screen) {
        std::printf("no picture\n");
        return 1;
    }
    const sdl::testing::GoldenResult result = sdl::testing::MatchGolden(*screen, argv[1]);
    std::printf("screen_test: %s\n", result.message.c_str());
    return result.matched ? 0 : 1;
}
