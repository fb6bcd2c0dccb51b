// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The screen an on-screen keyboard opens on: pushed over the screen of the field it types
/// into, it lets that screen show (the field and its text stay in sight) and places the
/// keyboard right below the field, or above it when the window has no room below. It takes
/// every action while it is the top screen; it has no backdrop.

#include "screen_widget.h"

namespace sdl {

class OnScreenKeyboardWidget;
class TextFieldWidget;

/// A see-through screen holding the keyboard of one text field, placed next to the field.
class KeyboardScreen : public ScreenWidget {
public:
    /// Makes the keyboard for `field`, which it types into.
    explicit KeyboardScreen(TextFieldWidget& target);
    /// False: the field's screen stays in sight.
    bool CoversBelow() const override { return false; }
    /// Also the field it types into: physical keys type there while the keyboard is open.
    bool HoldsTextInputOf(const Widget& target) const override;
    /// Dialog: it stands over part of the screen below.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Dialog; }
    /// Below the field, the width of the field's screen less a margin, or above when it must.
    void Layout() override;
    /// The keyboard it holds.
    OnScreenKeyboardWidget& Keyboard() { return *keyboard; }

private:
    OnScreenKeyboardWidget* keyboard;  ///< owned as its one child
};

}  // namespace sdl
