// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A widget holding an ordered list of children: drawing order, action order and focus order.
/// Whether it deletes a child is decided per child when the child is added.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "widget.h"

namespace sdl {

/// A widget with an ordered list of children: drawing order, action order and focus order.
class Container : public Widget {
public:
    Container() = default;
    ~Container() override;

    /// Offers the action to the active child, then to OnAction, then to the other children.
    bool HandleAction(Action action) override;
    /// The next widget that can take the focus, searched through the children from the focused one; null past the last
    /// (the root wraps round).
    Widget* FindNextFocus() override;
    /// The same, backwards.
    Widget* FindPreviousFocus() override;
    /// Draws the container, then each child in child order; nothing while hidden.
    void Draw(IRenderer& renderer) override;
    /// Lets every child let go of its cached textures too.
    void ReleaseCachedTextures() override;
    /// Passes it on to every child.
    void CancelPendingWork() override;
    /// Its own cached look, then every child's restyle.
    void OnThemeChanged(const Theme& previous) override;
    /// Its own textures and those of every child.
    std::size_t HeldTextureBytes() const override;
    /// Passes the new size on to every child and drops its own cached look.
    void OnSizeChanged(const Size& newSize) override;
    /// A single child fills the container; otherwise each child lays itself out.
    void Layout() override;

    /// The container's own handler, asked after the active child and before the children.
    virtual bool OnAction(Action action);
    /// The area children are laid out in: the whole container, in its own coordinates.
    virtual Rect GetClientRect();
    /// Told before each frame is drawn, outermost first (see PrepareFrame): the time to lay
    /// out again what changed since the last frame. Never called while drawing.
    virtual void PrepareForFrame() {}

    /// With ownedByParent set the container deletes the child in RemoveAllChildren. A null
    /// child, the container itself, or a widget that already has a parent is refused, logged.
    void AddChild(Widget* child, bool ownedByParent);
    /// Takes every child out, deleting those the container owns.
    void RemoveAllChildren();

    /// Makes a child that this container owns; the reference stays valid while it is a child.
    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *child;
        AddChild(std::move(child));
        return made;
    }
    /// Takes ownership of the child; returns it, or null when it was refused (and destroyed).
    Widget* AddChild(std::unique_ptr<Widget> child);
    /// Takes one child out: an owned child comes back to the caller, a borrowed one gives null.
    std::unique_ptr<Widget> RemoveChild(Widget& child);

    std::int32_t focusIndex = -1;   ///< the focused child's index, -1 when none
    Widget* activeChild = nullptr;  ///< not owned
    std::vector<Widget*> children;  ///< owned per child, see Widget::ownedByParent

private:
    friend class Widget;
    /// Takes a child out of the list and out of the focus state; the child is not told.
    void Detach(Widget& child);
    bool CanAdopt(const Widget* child);

    std::int32_t ChildCount() const { return static_cast<std::int32_t>(children.size()); }
    static bool CanTakeFocus(Widget& child) { return child.IsFocusable() && !child.focused; }
};

}  // namespace sdl
