#include "events/joystick.h"

#include <SDL_joystick.h>

#include "app/log.h"

namespace sdl {

void Joystick::Open()
{
    const int count = SDL_NumJoysticks();
    Log("SDL: number of joysticks=%d\n", count);
    for (int index = 0; index < count; ++index) {
        JoystickHandle opened(SDL_JoystickOpen(index));
        if (!opened) {
            Log("SDL_JoystickOpen(%d) failed: %s\n", index, SDL_GetError());
            continue;
        }
        SDL_Joystick* handle = opened.get();
        joysticks.push_back(std::move(opened));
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
    for (JoystickHandle& handle : joysticks) {
        handle.reset();  // in the order they were opened
    }
    joysticks.clear();
}

}  // namespace sdl
