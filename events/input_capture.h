// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The way raw device input reaches a screen that asks the player to press a key or a button
/// (a pad's mapping, a key's rebinding), ahead of everything else: while a capture is set, the
/// loop offers it every key press and release and every joystick and game controller button,
/// hat and axis event first, and what it takes goes nowhere else (no text field, no key map,
/// no joystick handler). The release of a key whose press it took is taken too, also once the
/// capture has ended, so the key that answered the last question acts on nothing below. With
/// no capture, events go on exactly as before. Loop's thread.

union SDL_Event;

namespace sdl {

/// A widget that takes raw key and pad input while it asks for a key or a button.
class IInputCapture {
public:
    /// One key, joystick or game controller event; true when the capture took it.
    virtual bool OnCapturedInput(const SDL_Event& event) = 0;
    virtual ~IInputCapture() = default;
};

/// Makes `capture` the one that gets raw input first; null ends capturing. Not owned: a
/// capture clears itself before it goes.
void SetInputCapture(IInputCapture* capture);
/// The capture now, or null.
IInputCapture* InputCapture();
/// Offers an input event to the capture; true when it took it (the event is then done with).
/// A widget capture gets it inside a ScreenStack::InputScope: a screen popped meanwhile goes
/// once the event is done.
bool OfferToInputCapture(const SDL_Event& event);

}  // namespace sdl
