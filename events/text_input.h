// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The way keyboard and input-method events reach a text field being edited, ahead of the key
/// map. While a field edits it is the one text input target: the loop offers it every key
/// press and release, typed text (SDL_TEXTINPUT) and composition (SDL_TEXTEDITING) first, and
/// the key map's navigation sees only the keys the target leaves. With no target, events go
/// on exactly as before.
///
/// The loop also remembers whether the last input came from a keyboard or from elsewhere (a
/// pad, a queued action), so that a field knows whether to open its on-screen keyboard.

union SDL_Event;

namespace sdl {

/// A widget that takes keyboard and input-method events while it edits.
class ITextInputTarget {
public:
    /// One key, text or composition event; true when the target took it.
    virtual bool OnTextInputEvent(const SDL_Event& event) = 0;
    virtual ~ITextInputTarget() = default;
    /// The keyboard belongs elsewhere now (the target's screen was covered or popped, its
    /// overlay hidden): stop taking it, keeping what was typed. By default the target is only
    /// let go of.
    virtual void OnTextInputWithdrawn();
};

/// Makes `target` the one that gets keyboard events first and turns SDL's text input on;
/// null turns it off. Not owned: a target clears itself before it goes.
void SetTextInputTarget(ITextInputTarget* target);
/// The target now, or null.
ITextInputTarget* TextInputTarget();
/// Tells the target that it lost the keyboard (OnTextInputWithdrawn); afterwards there is none
/// and SDL's text input is as it was before the target came. Nothing when there is no target.
void WithdrawTextInput();
/// Offers a keyboard or input-method event to the target; true when it took it (the event is
/// then done with). Notes where input comes from for every input event. A widget target gets
/// it inside a ScreenStack::InputScope: a screen its callbacks pop goes once the event is done.
bool OfferToTextInput(const SDL_Event& event);
/// Whether the latest input event the loop saw came from a keyboard.
bool LastInputFromKeyboard();

}  // namespace sdl
