#include "events/joystick_handlers.h"

#include <SDL_events.h>

#include <mutex>

#include "app/log.h"
#include "events/event_manager.h"

namespace sdl {

namespace {
constexpr Sint16 kDeadZone = 8000;
// Serialises the look into the queue and the push, for callers on different threads.
std::mutex pushMutex;

int QueuedActions()
{
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, ActionEvent, ActionEvent);
}

void PushActionEvent(Action action)
{
    SDL_Event event{};
    event.type = ActionEvent;
    event.user.code = static_cast<Sint32>(action);
    SDL_PushEvent(&event);
}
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
    if (QueuedActions() > 0) {
        return;
    }
    PushActionEvent(action);
}

void QueueAction(Action action)
{
    std::lock_guard<std::mutex> lock(pushMutex);
    if (QueuedActions() >= kMaxQueuedActions) {
        Log("Warning: QueueAction: %d actions are waiting already - action %d dropped\n", kMaxQueuedActions,
            static_cast<int>(action));
        return;
    }
    PushActionEvent(action);
}

}  // namespace sdl
