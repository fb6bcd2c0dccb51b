// SPDX-License-Identifier: Zlib
#include "events/held_input.h"

#include <SDL.h>

#include <cstdlib>
#include <iterator>

#include "events/controller_settings.h"
#include "events/joystick_handlers.h"

namespace sdl {

namespace {

// What an event does to its input.
enum class Phase { None, Press, Repeat, Held, Release };

// An event reduced to what Filter needs. Together with the Kind, device and number identify the
// input; keys leave device at 0 and use the key code as number.
struct Classified {
    Phase phase = Phase::None;
    std::int32_t device = 0;
    std::int32_t number = 0;
};

// The same strict comparison as for the stick's directions: with 8000 as the dead zone, 8000 is
// rest and -8001 is not. It applies to all of a pad's axes.
bool PadAxisOffRest(std::int16_t value)
{
    return std::abs(static_cast<int>(value)) > ControllerSettings.stickDeadZone;
}

// Builds an axis event so that values from the queue and from SDL's state are judged by the same
// AxisToHat call.
bool JoystickAxisOffRest(std::int32_t which, std::int32_t axis, std::int16_t value)
{
    SDL_JoyAxisEvent event{};
    event.which = which;
    event.axis = static_cast<Uint8>(axis);
    event.value = value;
    return AxisToHat(event).value != SDL_HAT_CENTERED;  // the loop's own dead zone and rest
}

Phase PressOrRelease(bool pressed)
{
    return pressed ? Phase::Press : Phase::Release;
}

// Hats and axes report positions, not presses, so a single event cannot tell a new hold from one
// that goes on; Held covers both.
Phase HeldOrRelease(bool held)
{
    return held ? Phase::Held : Phase::Release;
}

}  // namespace

// Returns true for an event of an input held since the last MarkHeldAsStale. If Enter was down at
// that moment, its repeats and its release give true and its next press gives false. Every press
// and release also updates held, so the next marking knows what is down.
bool HeldInput::Filter(const SDL_Event& event)
{
    Kind kind = Kind::Key;
    Classified c;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        c = {event.type == SDL_KEYUP ? Phase::Release : (event.key.repeat != 0 ? Phase::Repeat : Phase::Press), 0,
             event.key.keysym.sym};
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        kind = Kind::JoystickButton;
        c = {PressOrRelease(event.type == SDL_JOYBUTTONDOWN), event.jbutton.which, event.jbutton.button};
        break;
    case SDL_JOYHATMOTION:
        kind = Kind::JoystickHat;
        c = {HeldOrRelease(event.jhat.value != SDL_HAT_CENTERED), event.jhat.which, event.jhat.hat};
        break;
    case SDL_JOYAXISMOTION:
        kind = Kind::JoystickAxis;
        c = {HeldOrRelease(JoystickAxisOffRest(event.jaxis.which, event.jaxis.axis, event.jaxis.value)),
             event.jaxis.which, event.jaxis.axis};
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        kind = Kind::PadButton;
        c = {PressOrRelease(event.type == SDL_CONTROLLERBUTTONDOWN), event.cbutton.which, event.cbutton.button};
        break;
    case SDL_CONTROLLERAXISMOTION:
        kind = Kind::PadAxis;
        c = {HeldOrRelease(PadAxisOffRest(event.caxis.value)), event.caxis.which, event.caxis.axis};
        break;
    default:
        return false;
    }
    const Input input{kind, c.device, c.number};
    switch (c.phase) {
    // A new press proves that the earlier hold is over, even when its release was never seen, so
    // the stale mark goes and the press counts.
    case Phase::Press:
        held.insert(input);
        stale.erase(input);
        return false;
    case Phase::Repeat:
        return stale.count(input) != 0;
    case Phase::Held:
        // A stick or hat that moves on while held from before stays ignored until it rests.
        held.insert(input);
        return stale.count(input) != 0;
    case Phase::Release:
        held.erase(input);
        // The count erased is 1 just when this release ends a stale hold: that release still gives
        // true, and afterwards the input is free again.
        return stale.erase(input) != 0;
    case Phase::None:
        break;
    }
    return false;
}

void HeldInput::Mark(Kind kind, std::int32_t device, std::int32_t number)
{
    held.insert(Input{kind, device, number});
}

void HeldInput::MarkHeldAsStale()
{
    // Keys and buttons seen pressed count even when SDL's state says released: a quick tap
    // whose release still waits in the queue is from before. A stick or hat is taken from
    // SDL's state only: its going back to rest may never have been seen, and a queued return
    // to rest does nothing anyway.
    for (auto input = held.begin(); input != held.end();) {
        const Kind kind = std::get<0>(*input);
        // Erasing yields the following element, which keeps the loop valid while entries go.
        input = kind == Kind::JoystickHat || kind == Kind::JoystickAxis || kind == Kind::PadAxis ? held.erase(input)
                                                                                                 : std::next(input);
    }
    int keys = 0;
    const Uint8* keyboard = SDL_GetKeyboardState(&keys);
    // SDL's array is indexed by scancode but Filter identifies keys by key code, so each pressed
    // one is translated; otherwise the marks would match no event.
    for (int scancode = 0; keyboard != nullptr && scancode < keys; ++scancode) {
        if (keyboard[scancode] != 0) {
            Mark(Kind::Key, 0, SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)));
        }
    }
    MarkDevicesHeld();
    // Replaces the earlier marks outright. From here the two sets part: new presses enter held
    // only.
    stale = held;
}

// Only devices that are open have a state; the others send no events either.
void HeldInput::MarkDevicesHeld()
{
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) {
        return;
    }
    const bool pads = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        // A pad opened as a game controller also has an open joystick below it and sends both
        // kinds of events. It is marked under both, because Filter keeps raw and pad inputs apart.
        if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id)) {
            MarkJoystickHeld(joystick, id);
        }
        if (SDL_GameController* pad = pads ? SDL_GameControllerFromInstanceID(id) : nullptr) {
            MarkPadHeld(pad, id);
        }
    }
}

// Buttons, hats and axes are numbered separately from 0, and the Kind in each mark keeps button 0
// distinct from hat 0 and axis 0.
void HeldInput::MarkJoystickHeld(SDL_Joystick* joystick, std::int32_t id)
{
    for (int button = 0; button < SDL_JoystickNumButtons(joystick); ++button) {
        if (SDL_JoystickGetButton(joystick, button) != 0) {
            Mark(Kind::JoystickButton, id, button);
        }
    }
    for (int hat = 0; hat < SDL_JoystickNumHats(joystick); ++hat) {
        if (SDL_JoystickGetHat(joystick, hat) != SDL_HAT_CENTERED) {
            Mark(Kind::JoystickHat, id, hat);
        }
    }
    for (int axis = 0; axis < SDL_JoystickNumAxes(joystick); ++axis) {
        if (JoystickAxisOffRest(id, axis, SDL_JoystickGetAxis(joystick, axis))) {
            Mark(Kind::JoystickAxis, id, axis);
        }
    }
}

// Goes through SDL's full standard layout instead of asking what the pad has: a button or axis it
// lacks reads as 0 and so is not marked.
void HeldInput::MarkPadHeld(SDL_GameController* pad, std::int32_t id)
{
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        if (SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(button)) != 0) {
            Mark(Kind::PadButton, id, button);
        }
    }
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        if (PadAxisOffRest(SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis)))) {
            Mark(Kind::PadAxis, id, axis);
        }
    }
}

}  // namespace sdl
