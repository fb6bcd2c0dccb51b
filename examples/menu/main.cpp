// SPDX-License-Identifier: Zlib
// A TV-style menu on padui: a main menu, an options screen and a library of covers, driven by
// the keyboard and by a game controller.

#include "app/application.h"
#include "examples/menu/menu_screens.h"
#include "feedback/default_sounds.h"
#include "resources/file_search.h"
#include "resources/installed_data.h"

int main(int /*argc*/, char* /*argv*/[])
{
    FontSearchPaths.push_back(sdl::InstalledDataDirectory("fonts"));
    FontSearchPaths.push_back(sdl::ExecutableDirectory() + "fonts");
    sdl::UseDefaultSounds();

    sdl::Application application("padui menu");
    application.Init();
    menu::StartMenu(application.Root().Add<sdl::ScreenStack>());
    application.Run();
    return 0;
}
