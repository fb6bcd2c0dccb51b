// SPDX-License-Identifier: Zlib
#include "widgets/screen_widget.h"

#include <chrono>

#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "motion/motion_settings.h"
#include "widgets/focus.h"

namespace sdl {

// Turns a direction into a focus move inside the screen. OnAction starts from the focused leaf,
// searches geometrically for a target, then moves the focus, slides its look and signals feedback;
// FocusFirst provides the start when nothing has the focus.
ScreenWidget::ScreenWidget()
{
    SetSize(Size{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)});
}

bool ScreenWidget::OnAction(Action action)
{
    const bool vertical = action == Action::Up || action == Action::Down;
    if (!vertical && action != Action::Left && action != Action::Right) {
        return false;
    }
    Widget* from = FocusedLeaf(*this);
    if (from == nullptr) {
        FocusFirst();
        // Counts as used only if something took the focus, so a screen without focusable widgets
        // returns false.
        return FocusedLeaf(*this) != nullptr;
    }
    Widget* to = FindFocusInDirection(*this, *from, action);
    if (to == nullptr) {
        UserFeedbackManager::Signal(kEndOfListEvent);
        return true;
    }
    // Must be read before MoveFocus, since the slide starts from where the focus was shown.
    const Rect shownBefore = ShownFocusRect(*from);
    MoveFocus(*this, *to);
    SlideFocus(from, *to, shownBefore, std::chrono::milliseconds(MotionSettings.focusMs));
    UserFeedbackManager::Signal(vertical ? kVerticalScrollEvent : kHorizontalScrollEvent);
    return true;
}

void ScreenWidget::FocusFirst()
{
    if (Widget* entry = FocusEntry()) {
        MoveFocus(*this, *entry);
    }
}

}  // namespace sdl
