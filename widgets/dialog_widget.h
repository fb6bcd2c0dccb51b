// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A screen that covers only part of what lies below it: a panel of its own size, centred,
/// over the screen below, which still shows. Around the panel a backdrop colour is blended
/// over everything below by its alpha (0x80000000 darkens by half; alpha 0 leaves it as it is).
/// Its children are placed in the panel: their positions are relative to the panel's inner
/// corner, and a single child fills the panel inside its padding. On a ScreenStack it takes
/// the actions and the focus as any screen does; the screens below only show.

#include "screen_widget.h"

namespace sdl {

/// A screen of its own size, centred over the screen below on a see-through backdrop.
class DialogWidget : public ScreenWidget {
public:
    /// A panel of the given size, centred in whatever size the dialog is given.
    explicit DialogWidget(const Size& panel = Size{400.0f, 300.0f});

    /// False: the screen below stays visible around the panel.
    bool CoversBelow() const override { return false; }
    /// Dialog.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Dialog; }
    /// The backdrop over the whole dialog, the panel, then the children.
    void Draw(IRenderer& renderer) override;
    /// A single child fills the panel inside its padding; several lay themselves out.
    void Layout() override;
    /// The panel stays centred: the children are laid out again.
    void OnSizeChanged(const Size& newSize) override;
    /// A single child added or resized since the last layout is placed in the panel again.
    void PrepareForFrame() override;
    /// The panel's inner corner: children are placed relative to it.
    Point GetChildOffset() override;
    /// The inside of the panel, in the dialog's own coordinates.
    Rect GetClientRect() override;

    /// Changes the panel's size and lays the children out again.
    void SetPanelSize(const Size& panel);
    /// The panel, centred in the dialog, in the dialog's own coordinates.
    Rect PanelRect() const;

    Color backdropColor = 0x80000000;  ///< blended by its alpha over what lies below
    Color panelColor = 0x202020;       ///< the panel's fill, opaque
    float padding = 16.0f;             ///< kept free inside the panel's edges

private:
    Size panelSize;
};

}  // namespace sdl
