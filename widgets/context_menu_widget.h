// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A small dialog of actions on the item that has the focus ("Play", "Details", "Remove from
/// list"), opened by the Menu action (a tile's onMenu: a remote's Menu key, or Select held)
/// or by the program, with Open. Up and Down choose an action, Select runs it and closes the
/// menu, Back closes it; either way the focus is back on the item it was opened from, as the
/// screen stack leaves it on the screen below. The menu closes before its action runs, so an
/// action that opens a screen of its own opens it over the item's screen, not over the menu.
///
/// The look is the theme's: the dim layer over the screen below (Theme::scrimColor where the
/// theme has one), a panel in the card colour with the theme's corners and, where the theme
/// asks high contrast, an edge in the text colour; the actions are buttons in a column.
/// Narration says "Menu, 3 items" as the dialog's title, then the action with the focus
/// ("Play, button, 1 of 3").

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialog_widget.h"

namespace sdl {

/// One action of a context menu: its words and what Select on it runs.
struct ContextMenuItem {
    std::string label;               ///< what the menu shows and narration says
    std::function<void()> callback;  ///< run after the menu closed; may be empty
};

/// A dialog of actions on the focused item; see the file comment.
class ContextMenuWidget : public DialogWidget {
public:
    /// A menu of these actions, in this order; the first has the focus.
    explicit ContextMenuWidget(const std::vector<ContextMenuItem>& items);

    /// Opens a menu of `items` on the screen stack around `from` (the item it acts on) and
    /// returns it; null, with a logged line, when `from` is on no stack or `items` is empty.
    static ContextMenuWidget* Open(Widget& from, const std::vector<ContextMenuItem>& items);
    /// Closes the menu (as Back does) without running anything; nothing when it is not open.
    void Close();
    /// The panel and the dim layer take the new theme's colours where they kept the old one's.
    void OnThemeChanged(const Theme& previous) override;

    /// The actions one under the other, each as tall as the theme's body line asks.
    void Layout() override;
    /// The actions are laid out again when the panel no longer fits them.
    void PrepareForFrame() override;
    /// The dim layer, the panel with its edge, then the actions.
    void Draw(IRenderer& renderer) override;
    /// "Menu, 3 items": the program's name in place of "Menu" when it gave one.
    std::string GetAccessibleName() const override;
    /// An action's place among the actions: "1 of 3".
    AccessiblePosition GetChildPosition(const Widget& child) const override;
    /// How many actions the menu holds.
    std::int32_t ItemCount() const { return static_cast<std::int32_t>(actions.size()); }

private:
    void Run(std::size_t index);

    std::vector<ContextMenuItem> actions;
};

}  // namespace sdl
