// SPDX-License-Identifier: Zlib
#include "widgets/container.h"

#include <algorithm>

#include "app/log.h"
#include "events/event_manager.h"

namespace sdl {

// Passes actions, focus searches, drawing, layout and theme or size changes down a tree of
// widgets. A child enters through AddChild, which sets its parent, and leaves through RemoveChild
// or RemoveAllChildren, which clear it; the destructor uses the latter, so owned children are
// deleted with the container. The focus searches and Detach share focusIndex, which is both where
// a search starts and where it stopped. children, activeChild and focusIndex have to change
// together, so removal goes through these methods.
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
    // The index is checked against the current size on each turn, so a handler that changes the
    // list leaves no stale iterator here.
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
    // An index out of range starts at the first child: -1 when nothing has the focus, or the end
    // where an earlier nested search stopped.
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
        // The search starts on the focused child itself, which CanTakeFocus turns down, so it
        // moves on without a special case.
        if (CanTakeFocus(*child)) {
            return child;
        }
        if (Widget* found = child->FindNextFocus()) {
            return found;
        }
        ++focusIndex;
        if (focusIndex == ChildCount()) {
            // focusIndex stays at the end here, so the next search of this nested container starts
            // again from its first child.
            if (parent != nullptr) {
                return nullptr;
            }
            focusIndex = 0;
        }
        // With three children and a start at 2, the root visits 2, 0, 1, then 2, 0, 1 again. The
        // second lap matters for a nested container that began in the middle of its list: the
        // first lap left it at its end, so now it searches from its beginning.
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
    // Without children the line above gives -1, which must not reach the indexing below.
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
            // focusIndex stays at -1, so the next backward search of this nested container starts
            // from its last child.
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

void Container::OnThemeChanged(const Theme& previous)
{
    cachedTextures.clear();
    for (Widget* child : children) {
        child->OnThemeChanged(previous);
    }
}

void Container::CancelPendingWork()
{
    for (Widget* child : children) {
        child->CancelPendingWork();
    }
}

std::size_t Container::HeldTextureBytes() const
{
    std::size_t bytes = Widget::HeldTextureBytes();
    for (const Widget* child : children) {
        bytes += child->HeldTextureBytes();
    }
    return bytes;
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
    // The size is set before the child's Layout, which may place its own children by it.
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

bool Container::CanAdopt(const Widget* child)
{
    if (child == nullptr || child == this) {
        Log("Container::AddChild: refused %s, container=%s\n",
            child == nullptr ? "a null child" : "the container itself", name.c_str());
        return false;
    }
    // A widget has one parent pointer, so it may stand in one list only; this also refuses adding
    // the same child twice.
    if (child->parent != nullptr) {
        Log("Container::AddChild: refused widget=%s, it already has a parent (%s)\n", child->name.c_str(),
            child->parent->name.c_str());
        return false;
    }
    return true;
}

void Container::AddChild(Widget* child, bool childOwnedByParent)
{
    if (!CanAdopt(child)) {
        return;
    }
    children.push_back(child);
    child->parent = this;
    // Called once parent is set, so the child can already see where it now belongs.
    child->OnPositionChanged(child->position);
    child->ownedByParent = childOwnedByParent;
}

Widget* Container::AddChild(std::unique_ptr<Widget> child)
{
    // Checked before release: a refused child is still held by the unique_ptr and destroyed with
    // it, not leaked.
    if (!CanAdopt(child.get())) {
        return nullptr;
    }
    Widget* adopted = child.release();
    AddChild(adopted, true);
    return adopted;
}

std::unique_ptr<Widget> Container::RemoveChild(Widget& child)
{
    if (child.parent != this) {
        return nullptr;
    }
    Detach(child);
    child.OnPositionChanged(child.position);
    if (!child.ownedByParent) {
        return nullptr;
    }
    // The caller owns the widget from here on, and dropping the result deletes it.
    child.ownedByParent = false;
    return std::unique_ptr<Widget>(&child);
}

void Container::Detach(Widget& child)
{
    const auto found = std::find(children.begin(), children.end(), &child);
    if (found == children.end()) {
        return;
    }
    // Taken before erase, which invalidates the iterator.
    const auto index = static_cast<std::int32_t>(found - children.begin());
    children.erase(found);
    child.parent = nullptr;
    if (activeChild == &child) {
        activeChild = nullptr;
    }
    // Keeps focusIndex on the same widget: with 3 focused, removing child 1 makes it 2, removing
    // child 3 makes it -1, and removing child 4 leaves it.
    if (focusIndex == index) {
        focusIndex = -1;
    } else if (focusIndex > index) {
        --focusIndex;
    }
}

void Container::RemoveAllChildren()
{
    for (Widget* child : children) {
        // Cleared before the delete, so a child being destroyed cannot reach this list through its
        // parent while the loop walks it.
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
