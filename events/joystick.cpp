#include "events/joystick.h"

#include <SDL_joystick.h>

#include "app/log.h"

namespace sdl {

void Joystick::Open()
{
    const int count = SDL_NumJoysticks();
    Log("SDL: number of joysticks=%d\n", count);
    for (int index = 0; index < count; ++index) {
        SDL_Joystick* handle = SDL_JoystickOpen(index);
        if (handle == nullptr) {
            Log("SDL_JoystickOpen(%d) failed: %s\n", index, SDL_GetError());
            continue;
        }
        joysticks.push_back(handle);
        Log("SDL Joystick %d\n", index);
        const char* name = SDL_JoystickNameForIndex(index);
        Log("  Name: %s\n", name != nullptr ? name : "");
        Log("  Number of Axes: %d\n", SDL_JoystickNumAxes(handle));
        Log("  Number of Buttons: %d\n", SDL_JoystickNumButtons(handle));
        Log("  Number of Balls: %d\n", SDL_JoystickNumBalls(handle));
        Log("  Number of Hats: %d\n", SDL_JoystickNumHats(handle));
    }
}

void Joystick::CloseAll()
{
    for (SDL_Joystick* handle : joysticks) {
        SDL_JoystickClose(handle);
    }
    joysticks.clear();
}

}  // namespace sdl
