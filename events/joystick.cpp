// SPDX-License-Identifier: Zlib
#include "events/joystick.h"

#include <SDL_joystick.h>

#include <algorithm>

#include "app/log.h"

namespace sdl {

// Keeps one owning handle per open joystick, filled first from the devices present at start and
// then from those the arrivals service passes on. An arrival comes with a device index and a
// removal with an instance id, so both are matched to open handles by instance id. CloseAll and
// ForgetAll stop the service before emptying the list.
void Joystick::Open()
{
    const int count = SDL_NumJoysticks();
    Log("SDL: number of joysticks=%d\n", count);
    for (int index = 0; index < count; ++index) {
        OpenIndex(index);
    }
    arrivals.Start();
}

void Joystick::OpenIndex(int index)
{
    JoystickHandle opened(SDL_JoystickOpen(index));
    if (!opened) {
        Log("SDL_JoystickOpen(%d) failed: %s\n", index, SDL_GetError());
        return;
    }
    // The raw pointer stays usable after the move below, since the list then owns the same
    // joystick.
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

void Joystick::OpenAdded(int deviceIndex)
{
    // Device indices shift as pads come and go, so the duplicate check needs the instance id,
    // which is -1 for an index no longer valid.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || Find(id) != joysticks.end()) {
        return;  // gone already, or opened at start (SDL reports those pads once more)
    }
    OpenIndex(deviceIndex);
}

void Joystick::CloseRemoved(int instanceId)
{
    const auto removed = Find(instanceId);
    if (removed != joysticks.end()) {
        joysticks.erase(removed);
        Log("SDL Joystick with instance id %d removed\n", instanceId);
    }
}

std::vector<JoystickHandle>::iterator Joystick::Find(int instanceId)
{
    return std::find_if(joysticks.begin(), joysticks.end(), [instanceId](const JoystickHandle& handle) {
        return SDL_JoystickInstanceID(handle.get()) == instanceId;
    });
}

void Joystick::ForgetAll()
{
    arrivals.Stop();
    for (JoystickHandle& handle : joysticks) {
        // Gives up ownership, so that clear() below closes nothing: SDL has already freed these
        // joysticks.
        static_cast<void>(handle.release());
    }
    joysticks.clear();
}

void Joystick::CloseAll()
{
    arrivals.Stop();
    for (JoystickHandle& handle : joysticks) {
        handle.reset();  // in the order they were opened
    }
    joysticks.clear();
}

}  // namespace sdl
