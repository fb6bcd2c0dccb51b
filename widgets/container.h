#pragma once
// A widget holding an ordered list of children: drawing order, action order and focus order.
// Whether it deletes a child is decided per child when the child is added.

#include <cstdint>
#include <vector>

#include "widgets/widget.h"

namespace sdl {

class Container : public Widget {
public:
    Container() = default;
    ~Container() override;

    bool HandleAction(Action action) override;
    Widget* FindNextFocus() override;
    Widget* FindPreviousFocus() override;
    void Draw(IRenderer& renderer) override;
    void ReleaseCachedTextures() override;
    void OnSizeChanged(const Size& newSize) override;
    void Layout() override;

    // The container's own handler, asked after the active child and before the children.
    virtual bool OnAction(Action action);
    virtual Rect GetClientRect();

    // With ownedByParent set the container deletes the child in RemoveAllChildren.
    void AddChild(Widget* child, bool ownedByParent);
    void RemoveAllChildren();

    std::int32_t focusIndex = -1;
    Widget* activeChild = nullptr;  // not owned
    std::vector<Widget*> children;  // owned per child, see Widget::ownedByParent

private:
    std::int32_t ChildCount() const { return static_cast<std::int32_t>(children.size()); }
    static bool CanTakeFocus(Widget& child) { return child.IsFocusable() && !child.focused; }
};

}  // namespace sdl
