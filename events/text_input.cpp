// SPDX-License-Identifier: Zlib
#include "events/text_input.h"

#include <SDL.h>

#include <set>

#include "events/event_manager.h"
#include "widgets/screen_stack.h"

namespace sdl {

namespace {

ITextInputTarget* target = nullptr;
bool lastFromKeyboard = false;
bool textInputWasActive = false;  ///< SDL's text input state before the target came
std::set<SDL_Keycode> takenKeys;  ///< pressed keys the target took, whose release it takes too

bool IsKeyboardEvent(Uint32 type)
{
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_TEXTEDITING;
}

bool IsOtherInput(Uint32 type)
{
    switch (type) {
    case SDL_JOYHATMOTION:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION:
    case ActionEvent:
        return true;
    default:
        return false;
    }
}

bool OfferToTarget(const SDL_Event& event)
{
    auto* widget = dynamic_cast<Widget*>(target);
    if (widget == nullptr) {
        return target->OnTextInputEvent(event);
    }
    // Text input reaches the field outside HandleAction: a screen its callbacks pop (a dialog
    // closed from onSubmit) is still running them.
    const ScreenStack::InputScope scope(*widget);
    return target->OnTextInputEvent(event);
}

}  // namespace

void ITextInputTarget::OnTextInputWithdrawn()
{
    if (target == this) {
        SetTextInputTarget(nullptr);
    }
}

void SetTextInputTarget(ITextInputTarget* newTarget)
{
    if (newTarget == target) {
        return;
    }
    if (target == nullptr) {
        textInputWasActive = SDL_IsTextInputActive() == SDL_TRUE;
    }
    target = newTarget;
    if (target != nullptr) {
        SDL_StartTextInput();
    } else if (!textInputWasActive) {
        SDL_StopTextInput();  // as it was before the field edited
    }
}

ITextInputTarget* TextInputTarget()
{
    return target;
}

void WithdrawTextInput()
{
    ITextInputTarget* withdrawn = target;
    if (withdrawn == nullptr) {
        return;
    }
    withdrawn->OnTextInputWithdrawn();
    if (target == withdrawn) {
        SetTextInputTarget(nullptr);  // a target that only ignored it
    }
}

bool OfferToTextInput(const SDL_Event& event)
{
    if (IsKeyboardEvent(event.type)) {
        lastFromKeyboard = true;
        // The release of a key whose press the target took is the target's too, also once it
        // stopped editing: Return that submitted must not reach the key map as Select.
        if (event.type == SDL_KEYUP && takenKeys.erase(event.key.keysym.sym) != 0) {
            return true;
        }
        const bool taken = target != nullptr && OfferToTarget(event);
        if (taken && event.type == SDL_KEYDOWN) {
            takenKeys.insert(event.key.keysym.sym);
        }
        return taken;
    }
    if (IsOtherInput(event.type)) {
        lastFromKeyboard = false;
    }
    return false;
}

bool LastInputFromKeyboard()
{
    return lastFromKeyboard;
}

}  // namespace sdl
