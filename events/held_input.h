// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Input that was already held when someone started listening (a pause menu opened by the
/// very key press) belongs to whoever listened before: its auto-repeats and its release are
/// ignored, and it acts again only once it is pressed anew (a stick or hat: once it went back
/// to rest). Keys, joystick buttons, hats and axes, and game controller buttons and axes are
/// followed from every event seen, acted on or not, and at the moment listening starts from
/// SDL's own state of the keyboard and of the open devices (which may be ahead of the events
/// seen, never behind them).
///
/// Loop's thread only.

#include <cstdint>
#include <set>
#include <tuple>

union SDL_Event;
struct _SDL_Joystick;
struct _SDL_GameController;

namespace sdl {

/// Follows what is held, and tells apart the input held from before a moment from new input.
class HeldInput {
public:
    /// Follows what the event presses or lets go; true when the event belongs to an input
    /// held from before MarkHeldAsStale and is to be ignored (its repeats and its release).
    bool Filter(const SDL_Event& event);
    /// From now on, everything held (seen held, or held in SDL's state now) is from before.
    void MarkHeldAsStale();
    /// Forgets what was from before: all input counts again.
    void ClearStale() { stale.clear(); }
    /// How many inputs are held from before and still ignored.
    std::size_t StaleCount() const { return stale.size(); }

private:
    enum class Kind : std::int32_t { Key, JoystickButton, JoystickHat, JoystickAxis, PadButton, PadAxis };
    /// One key, button, hat or axis: its kind, the device's instance id (0 for keys), its number.
    using Input = std::tuple<Kind, std::int32_t, std::int32_t>;

    void MarkDevicesHeld();
    void MarkJoystickHeld(_SDL_Joystick* joystick, std::int32_t id);
    void MarkPadHeld(_SDL_GameController* pad, std::int32_t id);
    void Mark(Kind kind, std::int32_t device, std::int32_t number);

    std::set<Input> held;
    std::set<Input> stale;
};

}  // namespace sdl
