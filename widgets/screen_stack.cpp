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

// Makes a screen just added the top one: the ones below are hidden (unless it lets them show),
// the new one laid out over the whole stack and focused.
ScreenWidget& ScreenStack::Show(ScreenWidget& pushed)
{
    pushed.SetPosition(Point{});
    pushed.SetSize(size);
    pushed.Layout();
    ShowFromTop();
    activeChild = &pushed;
    pushed.FocusFirst();
    return pushed;
}

// The top screen shows, and each one below as long as every screen above it lets it show.
void ScreenStack::ShowFromTop()
{
    bool shows = true;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!IsLive(*child)) {
            (*child)->SetVisible(false);
            continue;
        }
        (*child)->SetVisible(shows);
        shows = shows && !static_cast<ScreenWidget*>(*child)->CoversBelow();
    }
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
    activeChild = Top();
    ShowFromTop();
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

void ScreenStack::Layout()
{
    for (Widget* child : children) {
        child->SetPosition(Point{});
        child->SetSize(size);
        child->Layout();
    }
}

void ScreenStack::Clear()
{
    while (Top() != nullptr) {
        Pop();
    }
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
