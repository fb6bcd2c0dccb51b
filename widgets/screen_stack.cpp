#include "widgets/screen_stack.h"

#include <algorithm>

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
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* screen = static_cast<ScreenWidget*>(*child);
        if (std::find(popping.begin(), popping.end(), screen) == popping.end()) {
            return screen;
        }
    }
    return nullptr;
}

void ScreenStack::Pop()
{
    ScreenWidget* top = Top();
    if (top == nullptr) {
        return;
    }
    if (dispatching) {
        popping.push_back(top);  // the screen may be running the action that asked for this
        return;
    }
    Remove(*top);
}

void ScreenStack::Remove(ScreenWidget& screen)
{
    RemoveChild(screen);  // owned: comes back and is destroyed
    ScreenWidget* top = Top();
    activeChild = top;
    if (top != nullptr) {
        top->SetVisible(true);
    }
}

bool ScreenStack::HandleAction(Action action)
{
    dispatching = true;
    const bool handled = FocusContainer::HandleAction(action);
    dispatching = false;
    const std::vector<ScreenWidget*> popped = std::move(popping);
    popping.clear();
    for (ScreenWidget* screen : popped) {
        Remove(*screen);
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
