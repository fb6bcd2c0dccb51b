// SPDX-License-Identifier: Zlib
#include "events/text_input.h"

#include <SDL.h>

#include "events/event_manager.h"

namespace sdl {

namespace {

ITextInputTarget* target = nullptr;
bool lastFromKeyboard = false;
bool textInputWasActive = false;  ///< SDL's text input state before the target came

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

}  // namespace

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

ITextInputTarget* TextInputTarget() { return target; }

bool OfferToTextInput(const SDL_Event& event)
{
    if (IsKeyboardEvent(event.type)) {
        lastFromKeyboard = true;
        return target != nullptr && target->OnTextInputEvent(event);
    }
    if (IsOtherInput(event.type)) {
        lastFromKeyboard = false;
    }
    return false;
}

bool LastInputFromKeyboard() { return lastFromKeyboard; }

}  // namespace sdl
