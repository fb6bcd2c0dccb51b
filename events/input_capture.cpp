// SPDX-License-Identifier: Zlib
#include "events/input_capture.h"

#include <SDL.h>

#include <set>

#include "widgets/screen_stack.h"

namespace sdl {

namespace {

// Offers raw device events to a single capture and remembers the key presses it took, so that
// their releases are consumed here without asking it.
IInputCapture* current = nullptr;
std::set<SDL_Keycode> takenKeys;  ///< pressed keys the capture took, whose release it takes too

bool IsRawInput(Uint32 type)
{
    switch (type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_JOYAXISMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return true;
    default:
        return false;
    }
}

bool OfferToCapture(const SDL_Event& event)
{
    // InputScope needs a Widget; a capture of another type is called without one.
    auto* widget = dynamic_cast<Widget*>(current);
    if (widget == nullptr) {
        return current->OnCapturedInput(event);
    }
    const ScreenStack::InputScope scope(*widget);
    return current->OnCapturedInput(event);
}

}  // namespace

void SetInputCapture(IInputCapture* capture)
{
    current = capture;
}

IInputCapture* InputCapture()
{
    return current;
}

bool OfferToInputCapture(const SDL_Event& event)
{
    if (!IsRawInput(event.type)) {
        return false;
    }
    // Tested before current, so the release is consumed even if the capture was replaced since the
    // press.
    if (event.type == SDL_KEYUP && takenKeys.erase(event.key.keysym.sym) != 0) {
        return true;
    }
    const bool taken = current != nullptr && OfferToCapture(event);
    // Relies on the result, not on current: a capture that clears itself while handling the press
    // still gets its key recorded.
    if (taken && event.type == SDL_KEYDOWN) {
        takenKeys.insert(event.key.keysym.sym);
    }
    return taken;
}

}  // namespace sdl
