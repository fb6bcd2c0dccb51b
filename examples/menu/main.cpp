// A TV-style menu on padui: a main menu, an options screen and a library of covers, driven by
// the keyboard and by a game controller.

#include <SDL_joystick.h>

#include "app/application.h"
#include "events/joystick_settings.h"
#include "examples/menu/menu_screens.h"
#include "feedback/default_sounds.h"
#include "resources/file_search.h"
#include "resources/installed_data.h"

int main(int /*argc*/, char* /*argv*/[])
{
    FontSearchPaths.push_back(sdl::InstalledDataDirectory("fonts"));
    FontSearchPaths.push_back(sdl::ExecutableDirectory() + "fonts");
    sdl::UseDefaultSounds();
    // The first controller's d-pad and face buttons.
    sdl::JoystickSettings.joystickId = 0;
    sdl::JoystickSettings.upMask = SDL_HAT_UP;
    sdl::JoystickSettings.downMask = SDL_HAT_DOWN;
    sdl::JoystickSettings.leftMask = SDL_HAT_LEFT;
    sdl::JoystickSettings.rightMask = SDL_HAT_RIGHT;
    sdl::JoystickSettings.buttons = {{0, 0, "Select", sdl::Action::Select}, {0, 1, "Back", sdl::Action::Back}};

    sdl::Application application("padui menu");
    application.Init();
    menu::StartMenu(application.Root().Add<sdl::ScreenStack>());
    application.Run();
    return 0;
}
