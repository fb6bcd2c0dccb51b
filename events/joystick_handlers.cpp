#include "events/joystick_handlers.h"

#include <mutex>

#include "events/event_manager.h"

namespace sdl {

namespace {
constexpr Sint16 kDeadZone = 8000;
// Serialises the look into the queue and the push, for callers on different threads.
std::mutex pushMutex;
}  // namespace

SDL_JoyHatEvent AxisToHat(const SDL_JoyAxisEvent& event)
{
    SDL_JoyHatEvent hat{};
    hat.which = event.which;
    hat.value = SDL_HAT_CENTERED;
    if (event.value > kDeadZone) {
        hat.value = event.axis == 0 ? SDL_HAT_RIGHT : SDL_HAT_UP;
    } else if (event.value < -kDeadZone) {
        hat.value = event.axis == 0 ? SDL_HAT_LEFT : SDL_HAT_DOWN;
    }
    return hat;
}

void PushAction(Action action)
{
    std::lock_guard<std::mutex> lock(pushMutex);
    SDL_Event queued;
    if (SDL_PeepEvents(&queued, 1, SDL_PEEKEVENT, ActionEvent, ActionEvent) == 1) {
        return;
    }
    SDL_Event event{};
    event.type = ActionEvent;
    event.user.code = static_cast<Sint32>(action);
    SDL_PushEvent(&event);
}

}  // namespace sdl
