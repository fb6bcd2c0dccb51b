// The menu example, as the end-to-end test runs it: the same screens, plus a virtual game
// controller that the test moves by writing lines on standard input:
//   hat up|down|left|right|centre      button N press|release
// Everything else (keys, screenshots, SIGTERM) comes from outside, as for the real program.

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

Uint8 HatValue(const std::string& word)
{
    if (word == "up") {
        return SDL_HAT_UP;
    }
    if (word == "down") {
        return SDL_HAT_DOWN;
    }
    if (word == "left") {
        return SDL_HAT_LEFT;
    }
    return word == "right" ? SDL_HAT_RIGHT : SDL_HAT_CENTERED;
}

// Reads commands until standard input closes; SDL's virtual joystick calls lock the joysticks.
void MovePad(SDL_Joystick* pad)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string what;
        std::string value;
        words >> what >> value;
        if (what == "hat") {
            SDL_JoystickSetVirtualHat(pad, 0, HatValue(value));
        } else if (what == "button") {
            std::string state;
            words >> state;
            SDL_JoystickSetVirtualButton(pad, std::stoi(value), state == "press" ? SDL_PRESSED : SDL_RELEASED);
        }
    }
}

}  // namespace

int main()
{
    FontSearchPaths.push_back(sdl::ExecutableDirectory() + "fonts");
    sdl::UseDefaultSounds();
    menu::UseFirstController();

    sdl::Application application("padui menu");
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    application.Init();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    std::thread reader(MovePad, pad);
    reader.detach();  // ends with the process
    menu::StartMenu(application.Root().Add<sdl::ScreenStack>());
    application.Run();
    return 0;
}
