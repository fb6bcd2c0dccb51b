// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Which family of button pictures the prompts show: the one of the device the player last
/// used. A key pressed switches to the keyboard's keycaps; a pad's button pressed, or its stick
/// or trigger moved past the dead zone, switches to that pad's family, as SDL's controller type
/// gives it; a pad plugged in switches to it too (the player picked it up). The switch comes
/// with the event that caused it, before any widget sees the event, so the prompts of the
/// frame that event draws are already the new ones. A program may pin one family (a game that
/// must show neutral shapes, a kiosk with a known panel); the tracking goes on underneath and
/// shows again when it unpins. Loop's thread only.

#include <cstdint>
#include <functional>
#include <map>

union SDL_Event;

namespace sdl {

/// A family of button pictures and names.
enum class GlyphFamily : std::int32_t {
    Xbox = 0,         ///< A B X Y, LB RB LT RT, View and Menu
    PlayStation = 1,  ///< Cross Circle Square Triangle, L1 R1 L2 R2, Create and Options
    Nintendo = 2,     ///< A on the right, B below, X above, Y on the left; L R ZL ZR, + and -
    Neutral = 3,      ///< shapes and positions only, no maker's letters or symbols
    Keyboard = 4,     ///< keycaps with the key's name
};

/// "xbox", "playstation", "nintendo", "neutral" or "keyboard".
const char* GlyphFamilyName(GlyphFamily family);

/// The family of a pad of that SDL_GameControllerType: Xbox pads and those that share their
/// letters and places (Stadia, Luna, Shield); PS3, PS4 and PS5; Switch Pro and Joy-Cons;
/// Neutral for virtual and unknown pads, whose labels nobody can tell.
GlyphFamily GlyphFamilyOfControllerType(std::int32_t controllerType);

/// Follows the device in the player's hands and tells who listens when its family changes.
class PromptFamily {
public:
    /// What listeners are told: the family shown from now on.
    using Listener = std::function<void(GlyphFamily)>;

    /// The family the prompts show: the pinned one, else the followed one.
    GlyphFamily Family() const { return pinned ? pinnedFamily : followed; }
    /// The family of the device last used, whether pinned or not.
    GlyphFamily Followed() const { return followed; }
    /// The instance id of the pad last used, -1 after the keyboard (or before any pad).
    std::int32_t LastPad() const { return lastPad; }

    /// Shows `family` whatever the player uses, until Unpin.
    void Pin(GlyphFamily family);
    /// Shows the followed family again.
    void Unpin();
    /// Whether a family is pinned.
    bool Pinned() const { return pinned; }

    /// Takes the device of one input event into account (the loop calls it for every event it
    /// dispatches): key presses, controller buttons, axes past `deadZone`, pads added. Other
    /// events, releases and a controller's own raw joystick events change nothing.
    void NoteInput(const SDL_Event& event, std::int32_t deadZone);
    /// The player used the keyboard.
    void UseKeyboard();
    /// The player used the pad with that joystick instance id (a pad not open as a game
    /// controller is of the neutral family).
    void UsePad(std::int32_t instanceId);

    /// Tells `listener` of every change of Family() from now on; returns the number that
    /// RemoveListener takes. A listener may remove itself (or another) while it is told.
    std::int32_t AddListener(Listener listener);
    /// Tells that listener no more; an unknown number is ignored.
    void RemoveListener(std::int32_t id);

    /// Back to the keyboard, unpinned, with no listener (the application does so when it goes).
    void Reset();

private:
    void Follow(GlyphFamily family, std::int32_t pad);
    void UseRawJoystick(std::int32_t instanceId);
    void Tell(GlyphFamily before);

    GlyphFamily followed = GlyphFamily::Keyboard;
    GlyphFamily pinnedFamily = GlyphFamily::Keyboard;
    bool pinned = false;
    std::int32_t lastPad = -1;
    std::int32_t nextListener = 1;
    std::map<std::int32_t, Listener> listeners;
};

/// The process's one PromptFamily, which the event loop keeps up to date.
PromptFamily& Prompts();

}  // namespace sdl
