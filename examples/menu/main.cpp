// SPDX-License-Identifier: Zlib
// A TV-style menu on padui: a main menu, an options screen and a library of covers, driven by
// the keyboard and by a game controller. --size WxH, --fullscreen, --theme dark|light|
// high-contrast and --text-size 100..200 (percent) choose the window and the look.

#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "examples/menu/menu_look.h"
#include "examples/menu/menu_screens.h"
#include "feedback/default_sounds.h"
#include "resources/file_search.h"
#include "resources/installed_data.h"

int main(int argc, char* argv[])
{
    menu::MenuOptions options;
    std::string error;
    if (!menu::ParseMenuOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr,
                     "padui menu: cannot use \"%s\"; usage: %s [--size WxH] [--fullscreen] "
                     "[--theme dark|light|high-contrast] [--text-size 100..200]\n",
                     error.c_str(), argv[0]);
        return 2;
    }
    menu::ApplyMenuOptions(options);
    FontSearchPaths.push_back(sdl::InstalledDataDirectory("fonts"));
    FontSearchPaths.push_back(sdl::ExecutableDirectory() + "fonts");
    sdl::UseDefaultSounds();

    sdl::Application application("padui menu");
    application.Init();
    menu::StartMenu(application.Root().Add<sdl::ScreenStack>());
    application.Run();
    return 0;
}
