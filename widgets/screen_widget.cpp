// SPDX-License-Identifier: Zlib
#include "widgets/screen_widget.h"

#include <chrono>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "motion/motion_settings.h"
#include "render/irenderer.h"
#include "widgets/focus.h"

namespace sdl {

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
        return FocusedLeaf(*this) != nullptr;
    }
    Widget* to = FindFocusInDirection(*this, *from, action);
    if (to == nullptr) {
        UserFeedbackManager::Signal(kEndOfListEvent);
        return true;
    }
    const Rect shownBefore = ShownFocusRect(*from);
    MoveFocus(*this, *to);
    SlideFocus(from, *to, shownBefore, std::chrono::milliseconds(MotionSettings.focusMs));
    UserFeedbackManager::Signal(vertical ? kVerticalScrollEvent : kHorizontalScrollEvent);
    return true;
}

void ScreenWidget::Draw(IRenderer& renderer)
{
    const Theme& theme = Settings.theme;
    if (visible && CoversBelow() && AlphaOf(theme.backdropTop) != 0) {
        renderer.FillGradient(GetAbsoluteRect(), theme.backdropTop, theme.backdropBottom, GradientAxis::Vertical);
    }
    FocusContainer::Draw(renderer);
}

void ScreenWidget::Layout()
{
    if (!Settings.fullscreen || children.size() != 1) {
        FocusContainer::Layout();
        return;
    }
    const Rect safe = ActionSafeArea(size);
    Widget* child = children.front();
    child->SetSize(Size{safe.w, safe.h});
    child->SetPosition(Point{safe.x, safe.y});
    child->cachedTextures.clear();
    child->Layout();
}

void ScreenWidget::FocusFirst()
{
    if (Widget* entry = FocusEntry()) {
        MoveFocus(*this, *entry);
    }
}

}  // namespace sdl
