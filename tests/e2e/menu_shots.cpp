// SPDX-License-Identifier: Zlib
// The menu example's pictures for the documentation, in its TV look at 1280 x 720, drawn
// headless: docs/widgets.md's steps in the dark variant, and docs/theme.md's main menu and
// library in every variant.
//   padui-menu-shots OUTPUT_DIR
// writes menu-main.png, menu-moved.png, menu-options.png, menu-library.png and
// theme-VARIANT-main.png, theme-VARIANT-library.png there.

#include <SDL.h>

#include <cstdio>
#include <string>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "examples/menu/menu_look.h"
#include "examples/menu/menu_screens.h"
#include "resources/file_search.h"
#include "resources/installed_data.h"
#include "testing/headless_app.h"

namespace {

int failures = 0;

void Save(const sdl::testing::HeadlessApp& app, const std::string& path)
{
    if (!app.SavePng(path)) {
        std::fprintf(stderr, "padui-menu-shots: could not write %s\n", path.c_str());
        ++failures;
    }
}

// The example as a fresh run of `padui-menu-example --theme NAME` starts it.
struct Run {
    explicit Run(sdl::TvVariant variant)
    {
        menu::MenuOptions options;
        options.variant = variant;
        menu::ApplyMenuOptions(options);
        menu::ForgetChoices();
        app = std::make_unique<sdl::testing::HeadlessApp>(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
        stack = &app->Root().Add<sdl::ScreenStack>();
        menu::StartMenu(*stack);
        app->RunUntilIdle();
    }
    void Keys(std::initializer_list<std::int32_t> keys)
    {
        for (const std::int32_t key : keys) {
            app->SendKey(key);
        }
        app->RunUntilIdle();
    }
    std::unique_ptr<sdl::testing::HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string out = std::string(argv[1]) + "/";
    FontSearchPaths.push_back(sdl::ExecutableDirectory() + "fonts");
    {
        Run run(sdl::TvVariant::Dark);
        Save(*run.app, out + "menu-main.png");
        run.Keys({SDLK_DOWN});
        Save(*run.app, out + "menu-moved.png");
        run.Keys({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});  // Options
        Save(*run.app, out + "menu-options.png");
        run.Keys({SDLK_ESCAPE, SDLK_UP, SDLK_RETURN, SDLK_RIGHT, SDLK_DOWN});  // Library, then a move
        Save(*run.app, out + "menu-library.png");
    }
    for (const sdl::TvVariant variant : {sdl::TvVariant::Dark, sdl::TvVariant::Light, sdl::TvVariant::HighContrast}) {
        Run run(variant);
        const std::string prefix = out + "theme-" + sdl::TvVariantName(variant);
        Save(*run.app, prefix + "-main.png");
        run.Keys({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});  // Library
        Save(*run.app, prefix + "-library.png");
    }
    return failures == 0 ? 0 : 1;
}
