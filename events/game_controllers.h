// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Game controllers with no configuration: every pad SDL knows the layout of (its built-in
/// mappings, SDL_GAMECONTROLLERCONFIG, or "gamecontrollerdb.txt" found through
/// ControllerSettings.mappingSearchPaths) is opened when SDL reports it, at start or plugged in
/// later, and gives actions by the table in ControllerSettings, its face buttons taken by their
/// place on the pad and ControllerSettings.confirm (events/controller_conventions.h): d-pad and
/// left stick directions repeat like the hat handler's; the other bound buttons act once per
/// press (Select may wait for the release where the focused widget takes Menu:
/// events/long_press.h), and a binding's heldAction comes too once the button is held
/// ControllerSettings.longPressMs (a shoulder opens a sorted list's letter strip); the triggers
/// act once per pull past their threshold (ControllerSettings.triggers: the previous and next
/// letter). A pad that
/// JoystickSettings configures is left to the raw hat and button handlers, so nothing is
/// delivered twice. A pad pulled out is closed and its held direction stops at once.
///
/// Players: each pad opened takes the lowest player index no other open pad holds (index 0 is
/// player 1), so players follow the order pads joined, and a pad that leaves frees its index
/// while the others keep theirs. SDL holds the index (SDL_GameControllerSetPlayerIndex, which
/// also lights a pad's player lamps); a pad with a colour light shows its player's colour from
/// ControllerSettings.playerLightColors. With ControllerSettings.firstPlayerOnly only player 1's
/// pad gives actions.

#include <cstdint>
#include <map>

#include "../app/native_handles.h"
#include "direction_repeater.h"
#include "event_manager.h"
#include "long_press_watch.h"

namespace sdl {

/// Opens every pad SDL knows the layout of and turns its buttons and sticks into actions.
class GameControllers : public IControllerEventHandler {
public:
    GameControllers() = default;
    ~GameControllers() override = default;
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    /// Device added and removed, buttons and axes (SDL_CONTROLLER... events).
    void OnControllerEvent(const SDL_Event& event) override;
    /// Closes every open pad and stops its repeat (the application does so when it goes).
    void CloseAll();
    /// Stops the repeat and forgets every pad without closing it: SDL's game controller
    /// subsystem was shut down, and it closed them itself.
    void ForgetAll();
    /// Opens every pad SDL knows the layout of that is plugged in now: for a program that
    /// started SDL's game controllers before the toolkit could see their device-added events.
    void OpenPresent();
    /// Forgets every held direction (d-pad and stick) and stops its repeat; the pads stay open.
    /// A direction still held acts again only once it is pressed anew.
    void ReleaseHeld();
    /// How many pads are open as game controllers now.
    std::int32_t OpenedCount() const { return static_cast<std::int32_t>(pads.size()); }
    /// The repeat of the held direction, for tests that watch its timer.
    const DirectionRepeater& Repeater() const { return repeater; }
    /// The long presses being timed, for tests that watch them.
    const LongPressWatch& LongPresses() const { return longPresses; }

    /// Points SDL at the mappings file when one is found; call before SDL starts.
    static void UseMappingsFile();
    /// Rumbles an open pad (by instance id; -1 for every open pad, game controller or raw) with
    /// the two motors' strengths for `ms` milliseconds; the loop sees to it that SDL stops it
    /// then. False when no pad took it.
    static bool Rumble(std::uint16_t low, std::uint16_t high, std::uint32_t ms, std::int32_t instanceId = -1);

    /// The player index of an open pad (by instance id; 0 is player 1), or -1 when it has none
    /// or is not open.
    static std::int32_t PlayerIndex(std::int32_t instanceId);
    /// Gives an open pad a player index (0 is player 1) and its light colour; a pad that held
    /// that index takes the one the pad had (they swap). False when no pad with that id is
    /// open or the index is negative.
    static bool SetPlayerIndex(std::int32_t instanceId, std::int32_t playerIndex);
    /// The battery of an open pad as SDL knows it: an SDL_JoystickPowerLevel value
    /// (SDL_JOYSTICK_POWER_UNKNOWN, -1, when the pad does not say or is not open).
    static std::int32_t BatteryLevel(std::int32_t instanceId);

private:
    struct Pad {
        GameControllerHandle controller;
        std::int32_t type = 0;  ///< its SDL_GameControllerType, which places its face buttons
        Action stickDirection = Action::None;
        std::int16_t stickX = 0;
        std::int16_t stickY = 0;
        std::uint32_t pulledTriggers = 0;  ///< bit per SDL_GameControllerAxis past its threshold
    };

    void Add(std::int32_t deviceIndex);
    void Remove(std::int32_t instanceId);
    void OnButton(std::int32_t instanceId, std::int32_t button, bool pressed);
    static void OnSelectButton(std::int32_t instanceId, std::int32_t button, bool pressed);
    void OnStick(std::int32_t instanceId, std::int32_t axis, std::int16_t value);
    void OnTrigger(std::int32_t instanceId, std::int32_t axis, std::int16_t value);
    void ReleaseLongPresses(std::int32_t instanceId);
    static bool ConfiguredAsJoystick(std::int32_t instanceId);
    std::int32_t LowestFreePlayerIndex(std::int32_t joining) const;
    static bool Drives(std::int32_t instanceId);

    std::map<std::int32_t, Pad> pads;  ///< by joystick instance id
    DirectionRepeater repeater;
    LongPressWatch longPresses;
};

}  // namespace sdl
