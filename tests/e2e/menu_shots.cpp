// SPDX-License-Identifier: Zlib
// The menu example's pictures for the documentation, in its TV look at 1280 x 720, drawn
// headless: docs/widgets.md's steps in the dark variant, docs/text-entry.md's fields typed
// into from a pad, and docs/theme.md's main menu and library in every variant.
//   padui-menu-shots OUTPUT_DIR
// writes menu-main.png, menu-moved.png, menu-options.png, menu-library.png,
// text-entry-search.png, text-entry-name.png and theme-VARIANT-main.png,
// theme-VARIANT-library.png there.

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
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/search_screen.h"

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
        // Each run's application puts the search lists back when it ends, as a new process starts.
        FontSearchPaths.push_back(sdl::ExecutableDirectory() + "fonts");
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
    void Actions(std::initializer_list<sdl::Action> actions)
    {
        for (const sdl::Action action : actions) {
            app->SendAction(action);
        }
        app->RunUntilIdle();
    }
    // Presses the on-screen keyboard's key showing `text` as a pad does.
    void PressKey(sdl::OnScreenKeyboardWidget& keys, const std::string& text)
    {
        if (!app->PressOnScreenKey(keys, text)) {
            std::fprintf(stderr, "padui-menu-shots: no key shows %s\n", text.c_str());
        }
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
    {
        // From a pad: the library's search screen with "1" typed (the covers found beside the
        // keyboard, two titles suggested), then the options screen's name field.
        Run run(sdl::TvVariant::Dark);
        run.Keys({SDLK_DOWN, SDLK_DOWN});
        run.Actions({sdl::Action::Select});  // the library
        auto* library = dynamic_cast<menu::LibraryScreen*>(run.stack->Top());
        if (library == nullptr) {
            std::fprintf(stderr, "padui-menu-shots: the library did not open\n");
            return 1;
        }
        run.Actions({sdl::Action::Right, sdl::Action::Right, sdl::Action::Right, sdl::Action::Right, sdl::Action::Up,
                     sdl::Action::Select});  // up to the search field, which opens the search screen
        auto* searching = dynamic_cast<sdl::SearchScreen*>(run.stack->Top());
        if (searching == nullptr) {
            std::fprintf(stderr, "padui-menu-shots: the search field opened no search screen\n");
            return 1;
        }
        run.PressKey(searching->Keyboard(), "1");
        Save(*run.app, out + "text-entry-search.png");
        run.Actions({sdl::Action::Back, sdl::Action::Back, sdl::Action::Down, sdl::Action::Select});  // the options
        auto* options = dynamic_cast<menu::OptionsScreen*>(run.stack->Top());
        if (options == nullptr) {
            std::fprintf(stderr, "padui-menu-shots: the options did not open\n");
            return 1;
        }
        run.Actions({sdl::Action::Down, sdl::Action::Down, sdl::Action::Down, sdl::Action::Select});  // the Game tab's
        if (options->playerName->Keyboard() == nullptr) {
            std::fprintf(stderr, "padui-menu-shots: the name field opened no keyboard\n");
            return 1;
        }
        for (const char* key : {"Shift", "a", "d", "a"}) {
            run.PressKey(*options->playerName->Keyboard(), key);
        }
        Save(*run.app, out + "text-entry-name.png");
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
