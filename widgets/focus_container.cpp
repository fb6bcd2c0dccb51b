// SPDX-License-Identifier: Zlib
#include "widgets/focus_container.h"

#include "events/event_manager.h"
#include "widgets/focus.h"

namespace sdl {

bool FocusContainer::HandleAction(Action action)
{
    bool handled = activeChild != nullptr && activeChild->visible && activeChild->HandleAction(action);
    if (!handled) {
        handled = OnAction(action);
    }
    if (handled) {
        redrawRequested = true;
    }
    return handled;
}

Widget* FocusContainer::FocusEntry()
{
    if (activeChild != nullptr) {
        if (Widget* remembered = FocusEntryOf(*activeChild)) {
            return remembered;
        }
    }
    for (Widget* child : children) {
        if (Widget* entry = FocusEntryOf(*child)) {
            return entry;
        }
    }
    return nullptr;
}

void FocusContainer::OnFocusEntered(Widget& child)
{
    activeChild = &child;
}

}  // namespace sdl
