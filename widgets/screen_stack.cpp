#include "widgets/screen_stack.h"

#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"

namespace sdl {

ScreenStack::ScreenStack()
{
    SetSize(Size{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)});
}

ScreenWidget& ScreenStack::Push(std::unique_ptr<ScreenWidget> screen)
{
    if (ScreenWidget* below = Top()) {
        below->SetVisible(false);
    }
    auto& pushed = static_cast<ScreenWidget&>(*AddChild(std::move(screen)));
    pushed.SetPosition(Point{});
    pushed.SetSize(size);
    pushed.Layout();
    pushed.SetVisible(true);
    activeChild = &pushed;
    pushed.FocusFirst();
    return pushed;
}

ScreenWidget* ScreenStack::Top() const
{
    const std::int32_t depth = Depth();
    return depth > 0 ? static_cast<ScreenWidget*>(children[static_cast<size_t>(depth - 1)]) : nullptr;
}

void ScreenStack::Pop()
{
    if (Depth() == 0) {
        return;
    }
    if (dispatching) {
        ++pendingPops;  // the screen may be running the action that asked for this
        return;
    }
    PopNow();
}

void ScreenStack::PopNow()
{
    Widget* top = children.back();
    RemoveChild(*top);  // owned: comes back and is destroyed
    activeChild = nullptr;
    if (!children.empty()) {
        auto* below = static_cast<ScreenWidget*>(children.back());
        below->SetVisible(true);
        activeChild = below;
    }
}

bool ScreenStack::HandleAction(Action action)
{
    dispatching = true;
    const bool handled = FocusContainer::HandleAction(action);
    dispatching = false;
    for (; pendingPops > 0; --pendingPops) {
        PopNow();
    }
    return handled;
}

bool ScreenStack::OnAction(Action action)
{
    if (action != Action::Back) {
        return false;
    }
    if (Depth() > 1) {
        Pop();
        UserFeedbackManager::Signal(kBackEvent);
        return true;
    }
    if (onBackAtRoot) {
        onBackAtRoot();
        return true;
    }
    return false;
}

}  // namespace sdl
