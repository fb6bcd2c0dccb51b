// SPDX-License-Identifier: Zlib
#include "events/game_controllers.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/log.h"
#include "events/controller_conventions.h"
#include "events/controller_settings.h"
#include "events/joystick_handlers.h"
#include "events/joystick_settings.h"
#include "events/joystick_wake.h"
#include "events/long_press.h"
#include "resources/file_search.h"

namespace sdl {

namespace {

constexpr std::uint32_t kLongestRumbleMs = 0xFFFF;  // SDL's own cap on a rumble's duration

// OnButton puts these four on the pad's shared part 0. A binding to any other action repeats only
// when its own repeats flag is set.
bool IsDirection(Action action)
{
    return action == Action::Left || action == Action::Right || action == Action::Up || action == Action::Down;
}

// A repeat source: the pad's instance id and which of its parts holds: the d-pad (0), the
// stick (1), or a repeating button (2 + its number, below 64).
std::int64_t Source(std::int32_t instanceId, int part)
{
    // Pad 3's stick is 3 * 64 + 1 = 193 and its button 5 is 192 + 7 = 199; pad 4 starts at 256, so
    // parts below 64 keep two pads apart. Widening comes before the multiplication, so a large id
    // cannot overflow 32 bits.
    return static_cast<std::int64_t>(instanceId) * 64 + part;
}

// Down is positive along the stick's vertical axis in SDL's controller layout.
Action StickDirection(std::int16_t x, std::int16_t y, std::int32_t deadZone)
{
    // Taken as int, because the magnitude of -32768 does not fit in 16 bits.
    const int ax = std::abs(static_cast<int>(x));
    const int ay = std::abs(static_cast<int>(y));
    // The larger deflection wins and a tie goes to the vertical. With a dead zone of 8000, (12000,
    // -12000) is Up, while (20000, 9000) fails the second test here and becomes Right below. A
    // value exactly on the dead zone still counts as rest.
    if (ay > deadZone && ay >= ax) {
        return y > 0 ? Action::Down : Action::Up;
    }
    if (ax > deadZone) {
        return x > 0 ? Action::Right : Action::Left;
    }
    return Action::None;
}

void ShowPlayerLight(SDL_GameController* controller, std::int32_t playerIndex)
{
    const std::vector<std::uint32_t>& colors = ControllerSettings.playerLightColors;
    // The first two tests also guard the lookup below: a negative index would turn into a huge
    // unsigned one, and an empty list would mean a remainder by zero.
    if (playerIndex < 0 || colors.empty() || SDL_GameControllerHasLED(controller) != SDL_TRUE) {
        return;
    }
    // Players beyond the list start it again: with four colours, index 5 takes colours[1].
    const std::uint32_t color = colors[static_cast<std::size_t>(playerIndex) % colors.size()];
    // The colour is packed as 0xRRGGBB and each cast keeps the low eight bits: 0x2040FF gives
    // 0x20, 0x40 and 0xFF. Bits above the lowest 24 are dropped.
    SDL_GameControllerSetLED(controller, static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                             static_cast<Uint8>(color));
}

}  // namespace

void GameControllers::UseMappingsFile()
{
    // SDL reads one mappings file, and the environment's wins over a hint: say which it reads.
    if (const char* named = SDL_getenv("SDL_GAMECONTROLLERCONFIG_FILE")) {
        Log("SDL: game controller mappings from %s (SDL_GAMECONTROLLERCONFIG_FILE)\n", named);
        return;
    }
    std::string path;
    // When no file is found the hint is left alone, and SDL goes on with the mappings it has
    // otherwise.
    if (FindFile(kControllerMappingsFile, ControllerSettings.mappingSearchPaths, path)) {
        SDL_SetHint(SDL_HINT_GAMECONTROLLERCONFIG_FILE, path.c_str());
        Log("SDL: game controller mappings from %s\n", path.c_str());
    }
}

// One button binding that names the pad is enough to leave the whole pad to the raw handlers, even
// when the record's main joystick is another one.
bool GameControllers::ConfiguredAsJoystick(std::int32_t instanceId)
{
    const JoystickSettingsRecord& settings = JoystickSettings;
    if (settings.joystickId == instanceId) {
        return true;
    }
    return std::any_of(settings.buttons.begin(), settings.buttons.end(),
                       [instanceId](const JoystickButtonBinding& binding) { return binding.joystickId == instanceId; });
}

void GameControllers::OnControllerEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // SDL puts a device index in `which` for this event alone; in the other controller events
        // handled here it is the instance id.
        Add(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        Remove(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        OnButton(event.cbutton.which, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        break;
    case SDL_CONTROLLERAXISMOTION:
        // Both see every axis event: OnTrigger looks for a binding to the axis, and OnStick takes
        // only the left stick's two axes.
        OnTrigger(event.caxis.which, event.caxis.axis, event.caxis.value);
        OnStick(event.caxis.which, event.caxis.axis, event.caxis.value);
        break;
    default:
        break;
    }
}

void GameControllers::Add(std::int32_t deviceIndex)
{
    if (!ControllerSettings.enabled) {
        return;
    }
    // Device indices shift as devices come and go, so the pad is filed under its instance id,
    // which stays the same while it is connected.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads.count(id) != 0) {
        return;  // gone already, or reported twice
    }
    const char* name = SDL_GameControllerNameForIndex(deviceIndex);
    if (ConfiguredAsJoystick(id)) {
        Log("SDL Game controller %d: %s, configured in JoystickSettings: its raw hat and buttons are used\n", id,
            name != nullptr ? name : "");
        return;
    }
    // The local handle owns the pad until it moves into the map below, so nothing may use
    // `controller` after that move.
    GameControllerHandle controller(SDL_GameControllerOpen(deviceIndex));
    if (!controller) {
        Log("SDL_GameControllerOpen(%d) failed: %s\n", deviceIndex, SDL_GetError());
        return;
    }
    Log("SDL Game controller %d added\n", id);
    Log("  Name: %s\n", name != nullptr ? name : "");
    const SDL_GameControllerType type = SDL_GameControllerGetType(controller.get());
    Log("  Layout: standard (%s)\n", type == SDL_CONTROLLER_TYPE_VIRTUAL ? "virtual" : "mapped");
    const std::int32_t player = LowestFreePlayerIndex(id);
    SDL_GameControllerSetPlayerIndex(controller.get(), player);
    ShowPlayerLight(controller.get(), player);
    Pad& pad = pads[id];
    pad.controller = std::move(controller);
    pad.type = type;
}

// Starts at 0 and takes the first gap: with indices 0 and 2 held, the answer is 1. A pad without
// an index adds -1 to the set, which the search never meets.
std::int32_t GameControllers::LowestFreePlayerIndex(std::int32_t joining) const
{
    std::set<std::int32_t> taken;
    for (const auto& entry : pads) {
        if (entry.first != joining) {
            taken.insert(SDL_GameControllerGetPlayerIndex(entry.second.controller.get()));
        }
    }
    std::int32_t free = 0;
    while (taken.count(free) != 0) {
        ++free;
    }
    return free;
}

// Asks SDL instead of the map, so it needs no instance and also answers for a controller the
// program opened itself.
std::int32_t GameControllers::PlayerIndex(std::int32_t instanceId)
{
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId);
    return pad != nullptr ? SDL_GameControllerGetPlayerIndex(pad) : -1;
}

bool GameControllers::SetPlayerIndex(std::int32_t instanceId, std::int32_t playerIndex)
{
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(instanceId);
    if (pad == nullptr || playerIndex < 0) {
        return false;
    }
    // The old index and the present holder must both be read before anything is set, because
    // setting changes them. With A at 0 and B at 1, giving A index 1 reads 0 and B first, then
    // sets A to 1 and B to 0.
    const std::int32_t previous = SDL_GameControllerGetPlayerIndex(pad);
    SDL_GameController* holder = SDL_GameControllerFromPlayerIndex(playerIndex);
    SDL_GameControllerSetPlayerIndex(pad, playerIndex);
    ShowPlayerLight(pad, playerIndex);
    // SDL would move the pad that held the index to its lowest free one; a swap keeps the
    // two players' pads where the program put them.
    if (holder != nullptr && holder != pad && previous >= 0) {
        SDL_GameControllerSetPlayerIndex(holder, previous);
        ShowPlayerLight(holder, previous);
    }
    return true;
}

std::int32_t GameControllers::BatteryLevel(std::int32_t instanceId)
{
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(instanceId);
    return pad != nullptr ? SDL_JoystickCurrentPowerLevel(pad) : SDL_JOYSTICK_POWER_UNKNOWN;
}

// Asked again for each input, so a changed setting or player index counts from the next event. A
// pad with no player index does not drive while firstPlayerOnly is on.
bool GameControllers::Drives(std::int32_t instanceId)
{
    return !ControllerSettings.firstPlayerOnly || PlayerIndex(instanceId) == 0;
}

void GameControllers::Remove(std::int32_t instanceId)
{
    const auto pad = pads.find(instanceId);
    if (pad == pads.end()) {
        return;
    }
    repeater.Release(Source(instanceId, 0));
    repeater.Release(Source(instanceId, 1));
    for (std::int32_t button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        // The answer is dropped on purpose: pulling the pad out during a press must not queue the
        // Select that letting the button go could.
        static_cast<void>(LongPress::Instance().Released(LongPressPadSource(instanceId, button)));
    }
    ReleaseLongPresses(instanceId);
    // Erasing the entry destroys its handle, which closes the pad and frees its player index for
    // the next one to join.
    pads.erase(pad);
    Log("SDL Game controller %d removed\n", instanceId);
}

bool GameControllers::Rumble(std::uint16_t low, std::uint16_t high, std::uint32_t ms, std::int32_t instanceId)
{
    bool taken = false;
    if (instanceId != -1) {
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(instanceId);  // only a pad that is open
        taken = pad != nullptr && SDL_JoystickRumble(pad, low, high, ms) == 0;
    }
    // Runs only for the -1 request. Devices that are not open give a null pad and are passed over.
    for (int index = 0; instanceId == -1 && index < SDL_NumJoysticks(); ++index) {
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        // The rumble call stands left of the `||` so that it is made for each open pad; the other
        // way round, the first success would skip the rest.
        taken = (pad != nullptr && SDL_JoystickRumble(pad, low, high, ms) == 0) || taken;
    }
    // SDL stops the motors in its next update after the duration (which it caps), never by
    // itself: the loop must update then even though the pad is quiet.
    if (taken && ms > 0) {
        // The extra millisecond puts the deadline past the end of the rumble: 500 ms gives 501,
        // and 100000 ms is cut to 65535 and gives 65536.
        const std::chrono::milliseconds lasts{std::min<std::uint32_t>(ms, kLongestRumbleMs) + 1};
        JoystickWake::UpdateUntil(LoopClock::now() + lasts);
    }
    return taken;
}

void GameControllers::ReleaseLongPresses(std::int32_t instanceId)
{
    for (const ControllerBinding& binding : ControllerSettings.buttons) {
        longPresses.Release(Source(instanceId, 2 + static_cast<int>(binding.button)));
    }
}

void GameControllers::CloseAll()
{
    repeater.ReleaseAll();
    longPresses.ReleaseAll();
    pads.clear();
}

void GameControllers::ForgetAll()
{
    repeater.ReleaseAll();
    longPresses.ReleaseAll();
    for (auto& entry : pads) {
        // release() empties the handle without closing the pad, so the clear below does not close
        // a second time what SDL has already closed.
        static_cast<void>(entry.second.controller.release());
    }
    pads.clear();
}

void GameControllers::OpenPresent()
{
    // Add skips an id it already holds, so this may overlap with device-added events still in the
    // queue.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index) == SDL_TRUE) {
            Add(index);
        }
    }
}

void GameControllers::ReleaseHeld()
{
    repeater.ReleaseAll();
    longPresses.ReleaseAll();
    for (auto& entry : pads) {
        Pad& pad = entry.second;
        // The position goes with the direction: a stickY of 30000 left behind would turn the next
        // event on the horizontal axis into Down, whatever the stick was doing by then.
        pad.stickDirection = Action::None;
        pad.stickX = 0;
        pad.stickY = 0;
        pad.pulledTriggers = 0;
    }
}

void GameControllers::OnButton(std::int32_t instanceId, std::int32_t button, bool pressed)
{
    // A release always counts, so a pad that stopped driving while it held a direction stops it.
    const auto found = pads.find(instanceId);
    // A pad that Add turned down has no entry, so nothing it sends gets past this point.
    if (found == pads.end() || (pressed && !Drives(instanceId))) {
        return;
    }
    const ControllerBinding* binding =
        BindingForButton(button, static_cast<SDL_GameControllerType>(found->second.type));
    if (binding == nullptr) {
        return;
    }
    // The order of these tests matters: a Select binding marked as repeating goes to the repeater
    // and never reaches OnSelectButton.
    if (IsDirection(binding->action) || binding->repeats) {
        // The d-pad is one source; each other repeating button is its own, so letting it
        // go leaves a held direction alone.
        const int part = IsDirection(binding->action) ? 0 : 2 + static_cast<int>(button);
        if (pressed) {
            repeater.Press(binding->action, Source(instanceId, part));
        } else {
            repeater.Release(Source(instanceId, part));
        }
    } else if (binding->action == Action::Select) {
        OnSelectButton(instanceId, button, pressed);
    } else if (pressed) {
        QueueAction(binding->action);
    }
    // Comes on top of the branch above, so one long hold can give both the button's action and its
    // heldAction. The watch is separate from the repeater, so both can use the same source number.
    if (binding->heldAction != Action::None) {
        const std::int64_t source = Source(instanceId, 2 + static_cast<int>(button));
        if (pressed) {
            longPresses.Press(source, binding->heldAction);
        } else {
            longPresses.Release(source);
        }
    }
}

// A pull acts once; the trigger must come back to its threshold before it acts again.
void GameControllers::OnTrigger(std::int32_t instanceId, std::int32_t axis, std::int16_t value)
{
    const auto found = pads.find(instanceId);
    // The axis range keeps the shift below inside the 32-bit mask. Only positive values need a
    // driving pad, so a trigger falling back to 0 still clears its bit after the pad has stopped
    // driving.
    if (found == pads.end() || axis < 0 || axis >= 32 || (value > 0 && !Drives(instanceId))) {
        return;
    }
    Pad& pad = found->second;
    const std::uint32_t bit = 1u << static_cast<unsigned>(axis);
    for (const ControllerTriggerBinding& trigger : ControllerSettings.triggers) {
        if (trigger.axis != axis) {
            continue;
        }
        // With a threshold of 8000, the values 8001, 12000, 8000, 8001 act on the first and the
        // last: 12000 finds the bit set, and 8000 clears it.
        const bool pulled = value > trigger.threshold;
        const bool wasPulled = (pad.pulledTriggers & bit) != 0;
        if (pulled && !wasPulled) {
            pad.pulledTriggers |= bit;
            QueueAction(trigger.action);
        } else if (!pulled && wasPulled) {
            pad.pulledTriggers &= ~bit;
        }
        // The first binding for an axis settles it; a second one for the same axis would share its
        // bit and is not looked at.
        return;
    }
}

// Select comes on the press, as every button's action, unless the focused widget takes Menu:
// then the release or the held time decides (events/long_press.h).
void GameControllers::OnSelectButton(std::int32_t instanceId, std::int32_t button, bool pressed)
{
    LongPress& longPress = LongPress::Instance();
    // Remove builds its sources with the same function, which is how it finds a press begun here.
    const std::int64_t source = LongPressPadSource(instanceId, button);
    if (pressed) {
        Widget* target = DispatchTarget();
        // Outside a dispatch there is no widget to ask, so Select is queued at once, as it is when
        // the long press declines the button.
        if (target == nullptr || !longPress.Pressed(source, *target)) {
            QueueAction(Action::Select);
        }
    } else if (longPress.Released(source) == LongPress::Release::Select) {
        // Any other answer queues nothing.
        QueueAction(Action::Select);
    }
}

void GameControllers::OnStick(std::int32_t instanceId, std::int32_t axis, std::int16_t value)
{
    const auto found = pads.find(instanceId);
    if (found == pads.end() || !ControllerSettings.leftStickMoves) {
        return;
    }
    Pad& pad = found->second;
    // An event carries one axis, so the other keeps its last value: x = 20000 gives Right, and y =
    // 25000 after it gives Down.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad.stickX = value;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        pad.stickY = value;
    } else {
        return;
    }
    const Action direction =
        Drives(instanceId) ? StickDirection(pad.stickX, pad.stickY, ControllerSettings.stickDeadZone) : Action::None;
    // A moving stick sends many events for one direction; only a change goes on to the repeater.
    if (direction == pad.stickDirection) {
        return;
    }
    pad.stickDirection = direction;
    if (direction == Action::None) {
        repeater.Release(Source(instanceId, 1));
    } else {
        // Going from Right straight to Down makes no Release in between: the new Press comes from
        // the same source, part 1.
        repeater.Press(direction, Source(instanceId, 1));
    }
}

}  // namespace sdl
