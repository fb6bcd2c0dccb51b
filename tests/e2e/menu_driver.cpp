// SPDX-License-Identifier: Zlib
// The menu example, as the end-to-end test runs it: the same screens, plus a virtual game
// controller that the test plugs in and moves by writing lines on standard input:
//   plug                      a controller with the standard layout is plugged in
//   button NAME press|release  NAME as SDL names it: dpup, dpdown, a, b, leftshoulder, ...
// Everything else (keys, screenshots, SIGTERM) comes from outside, as for the real program.
// The toolkit is not told anything about the controller: it works with no configuration.

#include <SDL.h>

#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "app/application.h"
#include "examples/menu/menu_screens.h"
#include "feedback/default_sounds.h"
#include "resources/file_search.h"
#include "resources/installed_data.h"

namespace {

// Reads commands until standard input closes; SDL's virtual joystick calls lock the joysticks.
void Drive()
{
    SDL_Joystick* pad = nullptr;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string what;
        std::string name;
        std::string state;
        words >> what >> name >> state;
        if (what == "plug" && pad == nullptr) {
            const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                        SDL_CONTROLLER_BUTTON_MAX, 0);
            pad = SDL_JoystickOpen(index);
        } else if (what == "button" && pad != nullptr) {
            const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
            SDL_JoystickSetVirtualButton(pad, button, state == "press" ? SDL_PRESSED : SDL_RELEASED);
        }
    }
}

}  // namespace

int main()
{
    FontSearchPaths.push_back(sdl::ExecutableDirectory() + "fonts");
    sdl::UseDefaultSounds();

    sdl::Application application("padui menu");
    application.Init();
    std::thread reader(Drive);
    reader.detach();  // ends with the process
    menu::StartMenu(application.Root().Add<sdl::ScreenStack>());
    application.Run();
    return 0;
}
