// SPDX-License-Identifier: Zlib
#include "widgets/screen_stack.h"

#include <algorithm>

#include "app/log.h"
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
    return static_cast<ScreenWidget&>(*AddChild(std::unique_ptr<Widget>(std::move(screen))));
}

// Makes a screen just added the top one: the one below is hidden, the new one laid out over
// the whole stack and focused.
ScreenWidget& ScreenStack::Show(ScreenWidget& pushed)
{
    for (Widget* child : children) {
        if (child != &pushed) {
            child->SetVisible(false);
        }
    }
    pushed.SetPosition(Point{});
    pushed.SetSize(size);
    pushed.Layout();
    pushed.SetVisible(true);
    activeChild = &pushed;
    pushed.FocusFirst();
    return pushed;
}

bool ScreenStack::Accepts(const Widget* child) const
{
    if (child == nullptr || dynamic_cast<const ScreenWidget*>(child) != nullptr) {
        return true;  // the container logs a null child
    }
    Log("ScreenStack::AddChild: refused widget=%s, it is not a screen (a ScreenWidget), stack=%s\n",
        child->name.c_str(), name.c_str());
    return false;
}

Widget* ScreenStack::AddChild(std::unique_ptr<Widget> child)
{
    if (!Accepts(child.get())) {
        return nullptr;
    }
    auto* screen = static_cast<ScreenWidget*>(child.get());
    if (Container::AddChild(std::move(child)) == nullptr) {
        return nullptr;
    }
    return &Show(*screen);
}

void ScreenStack::AddChild(Widget* child, bool childOwnedByParent)
{
    if (!Accepts(child)) {
        return;
    }
    const bool wasChild = child != nullptr && child->parent == this;  // refused again below
    Container::AddChild(child, childOwnedByParent);
    if (!wasChild && child != nullptr && child->parent == this) {
        Show(*static_cast<ScreenWidget*>(child));
    }
}

// A screen that is a child and not waiting to be destroyed. Children that are not screens
// cannot be added through the stack, but could be through a plain Container reference.
bool ScreenStack::IsLive(const Widget* child) const
{
    return dynamic_cast<const ScreenWidget*>(child) != nullptr &&
           std::find(popping.begin(), popping.end(), child) == popping.end();
}

ScreenWidget* ScreenStack::Top() const
{
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (IsLive(*child)) {
            return static_cast<ScreenWidget*>(*child);
        }
    }
    return nullptr;
}

std::int32_t ScreenStack::Depth() const
{
    return static_cast<std::int32_t>(
        std::count_if(children.begin(), children.end(), [this](const Widget* child) { return IsLive(child); }));
}

void ScreenStack::ShowTop()
{
    ScreenWidget* top = Top();
    activeChild = top;
    if (top != nullptr) {
        top->SetVisible(true);
    }
}

void ScreenStack::Pop()
{
    ScreenWidget* top = Top();
    if (top == nullptr) {
        return;
    }
    if (dispatchDepth > 0) {
        top->SetVisible(false);
        popping.push_back(top);  // the screen may be running the action that asked for this
    } else {
        RemoveChild(*top);  // owned: comes back and is destroyed
    }
    ShowTop();
}

bool ScreenStack::HandleAction(Action action)
{
    ++dispatchDepth;
    const bool handled = FocusContainer::HandleAction(action);
    if (--dispatchDepth > 0) {
        return handled;  // an action around this one still runs
    }
    const std::vector<ScreenWidget*> popped = std::move(popping);
    popping.clear();
    for (ScreenWidget* screen : popped) {
        RemoveChild(*screen);  // owned: comes back and is destroyed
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
