// SPDX-License-Identifier: Zlib
#include "events/joystick_handlers.h"

#include <SDL_events.h>
#include <SDL_joystick.h>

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

namespace {
// Where the axis rests. A trigger rests at one end (-32768) and must not read as held there; a
// stick rests in the middle, and an axis SDL knows nothing of counts as a stick.
int RestOf(const SDL_JoyAxisEvent& event)
{
    Sint16 rest = 0;
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(event.which);
    if (joystick == nullptr || SDL_JoystickGetAxisInitialState(joystick, event.axis, &rest) == SDL_FALSE) {
        return 0;
    }
    return rest < -kDeadZone || rest > kDeadZone ? rest : 0;
}
}  // namespace

SDL_JoyHatEvent AxisToHat(const SDL_JoyAxisEvent& event)
{
    SDL_JoyHatEvent hat{};
    hat.which = event.which;
    hat.value = SDL_HAT_CENTERED;
    const int fromRest = event.value - RestOf(event);
    if (fromRest > kDeadZone) {
        hat.value = event.axis == 0 ? SDL_HAT_RIGHT : SDL_HAT_UP;
    } else if (fromRest < -kDeadZone) {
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
