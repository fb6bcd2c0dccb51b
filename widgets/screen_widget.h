// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// One full-window screen of a menu. When the focused widget and the containers around it do
/// not use a direction, the screen moves the focus to the nearest focusable widget that way
/// (see FindFocusInDirection) with the matching scroll feedback, or signals the end-of-list
/// event when there is none.

#include "focus_container.h"

namespace sdl {

/// One full-window screen of a menu, moving the focus by direction to the nearest widget that way.
class ScreenWidget : public FocusContainer {
public:
    /// Sized to the window as the settings give it at this moment.
    ScreenWidget();

    /// The theme's backdrop (a vertical gradient) under the widgets, when it has one and the
    /// screen covers the screens below.
    void Draw(IRenderer& renderer) override;
    /// Full screen, a screen with one child lays it inside the action-safe area (see
    /// ActionSafeArea), so nothing focusable sits where a television may crop the picture;
    /// in a window the child fills the screen. On a screen stack that shows a hint bar
    /// (Theme::showHintBar), the one child also leaves the bar's band free at the bottom
    /// (HintBarWidget::BandHeight), full screen or not.
    void Layout() override;
    /// A direction nothing inside used moves the focus that way, or signals the end of the list.
    bool OnAction(Action action) override;
    /// Always: a screen's widgets stand anywhere, not in a row.
    bool MovesFocusGeometrically() const override { return true; }

    /// Gives the focus to the remembered widget, else to the first focus (SetFirstFocus), else to
    /// the first focusable one.
    void FocusFirst();
    /// Where the focus enters the screen (FocusFirst, a ScreenStack's push, a direction pressed
    /// while nothing has the focus): the widget the focus was on when it left, else the entry of
    /// the first focus while it can take the focus (shown, on this screen), else the first
    /// focusable widget in child order.
    Widget* FocusEntry() override;
    /// The widget the focus goes to when the screen is entered with nothing to remember: a
    /// leaf, or a container whose own entry is taken (a grid's current item). While it is
    /// hidden, or has nothing focusable, the first focusable widget in child order is taken
    /// instead; once it is destroyed it is forgotten. A widget that is not on this screen is
    /// refused with a logged line.
    void SetFirstFocus(Widget& widget);
    /// The widget SetFirstFocus gave while it exists, else null.
    Widget* FirstFocus() const { return firstFocus; }
    /// Whether the screen hides the screens below it on a ScreenStack; a screen that does not
    /// (a dialog) leaves them showing, though only the top one takes actions.
    virtual bool CoversBelow() const { return true; }
    /// Whether keyboard input for `target` (a text field editing) goes on while this screen is
    /// the top one: by default when the target is on this screen.
    virtual bool HoldsTextInputOf(const Widget& target) const { return IsInside(target, *this); }
    /// The program's name for it, else its title: the first plain label in child order that
    /// comes before any widget a player acts on (a button, a row, a field, a tile); empty when there is none.
    std::string GetAccessibleName() const override;
    /// Screen; a dialog says Dialog.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Screen; }
    /// The screen's own hints (hints, below), after those of the focused widget.
    void DescribeActions(std::vector<ActionHint>& described) const override;

    /// Actions the program gives the whole screen ("Search" on the pad's second face button),
    /// shown in the hint bar after what the focused widget takes.
    std::vector<ActionHint> hints;

protected:
    /// On a stack that shows a hint bar, the band the bar takes at the bottom; else 0.
    float HintBand() const;

    WidgetRef<Widget> firstFocus;  ///< not owned: one of the screen's own widgets
};

}  // namespace sdl
