#pragma once
// One full-window screen of a menu. When the focused widget and the containers around it do
// not use a direction, the screen moves the focus to the nearest focusable widget that way
// (see FindFocusInDirection) with the matching scroll feedback, or signals the end-of-list
// event when there is none.

#include "widgets/focus_container.h"

namespace sdl {

class ScreenWidget : public FocusContainer {
public:
    ScreenWidget();

    bool OnAction(Action action) override;
    bool MovesFocusGeometrically() const override { return true; }

    // Gives the focus to the remembered widget, or to the first focusable one.
    void FocusFirst();
};

}  // namespace sdl
