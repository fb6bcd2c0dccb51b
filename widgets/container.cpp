#include "widgets/container.h"

#include "events/event_manager.h"

namespace sdl {

Container::~Container()
{
    RemoveAllChildren();
}

bool Container::HandleAction(Action action)
{
    bool handled = activeChild != nullptr && activeChild->HandleAction(action);
    if (!handled) {
        handled = OnAction(action);
    }
    for (size_t i = 0; !handled && i < children.size(); ++i) {
        handled = children[i]->HandleAction(action);
    }
    if (handled) {
        redrawRequested = true;
    }
    return handled;
}

bool Container::OnAction(Action /*action*/)
{
    return false;
}

Rect Container::GetClientRect()
{
    return Rect{0.0f, 0.0f, size.w, size.h};
}

// A nested container stops at its end and hands the search back to its parent; the root
// wraps around and passes over its children twice before it gives up.
Widget* Container::FindNextFocus()
{
    if (focusIndex < 0 || focusIndex >= ChildCount()) {
        focusIndex = 0;
    }
    const std::int32_t start = focusIndex;
    bool lapped = false;
    for (;;) {
        if (focusIndex >= ChildCount()) {
            return nullptr;
        }
        Widget* child = children[static_cast<size_t>(focusIndex)];
        if (CanTakeFocus(*child)) {
            return child;
        }
        if (Widget* found = child->FindNextFocus()) {
            return found;
        }
        ++focusIndex;
        if (focusIndex == ChildCount()) {
            if (parent != nullptr) {
                return nullptr;
            }
            focusIndex = 0;
        }
        if (parent == nullptr && focusIndex == start) {
            if (lapped) {
                return nullptr;
            }
            lapped = true;
        }
    }
}

Widget* Container::FindPreviousFocus()
{
    if (focusIndex < 0 || focusIndex >= ChildCount()) {
        focusIndex = ChildCount() - 1;
    }
    if (focusIndex < 0) {
        return nullptr;
    }
    const std::int32_t start = focusIndex;
    bool lapped = false;
    for (;;) {
        Widget* child = children[static_cast<size_t>(focusIndex)];
        if (CanTakeFocus(*child)) {
            return child;
        }
        if (Widget* found = child->FindPreviousFocus()) {
            return found;
        }
        --focusIndex;
        if (focusIndex == -1) {
            if (parent != nullptr) {
                return nullptr;
            }
            focusIndex = ChildCount() - 1;
        }
        if (parent == nullptr && focusIndex == start) {
            if (lapped) {
                return nullptr;
            }
            lapped = true;
        }
    }
}

void Container::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    Widget::Draw(renderer);
    for (Widget* child : children) {
        child->Draw(renderer);
    }
}

void Container::ReleaseCachedTextures()
{
    cachedTextures.clear();
    for (Widget* child : children) {
        child->ReleaseCachedTextures();
    }
}

void Container::OnSizeChanged(const Size& newSize)
{
    for (Widget* child : children) {
        child->OnSizeChanged(newSize);
    }
    cachedTextures.clear();
}

void Container::Layout()
{
    if (children.size() == 1) {
        Widget* child = children.front();
        child->SetSize(size);
        child->SetPosition(Point{});
        child->cachedTextures.clear();
        child->Layout();
        return;
    }
    for (Widget* child : children) {
        child->Layout();
    }
}

void Container::AddChild(Widget* child, bool childOwnedByParent)
{
    children.push_back(child);
    child->parent = this;
    child->OnPositionChanged(child->position);
    child->ownedByParent = childOwnedByParent;
}

void Container::RemoveAllChildren()
{
    for (Widget* child : children) {
        child->parent = nullptr;
        child->OnPositionChanged(child->position);
        if (child->ownedByParent) {
            delete child;
        }
    }
    children.clear();
    activeChild = nullptr;
    focusIndex = -1;
}

}  // namespace sdl
