// SPDX-License-Identifier: Zlib
#include "widgets/dialog_widget.h"

#include <algorithm>
#include <cmath>

#include "render/irenderer.h"

namespace sdl {

// Centres a panel in the dialog and fits the content inside it. PanelRect is worked out afresh
// from the current sizes, and the client area, child offset, layout and drawing all derive from
// it.
DialogWidget::DialogWidget(const Size& panel) : panelSize(panel) {}

Rect DialogWidget::PanelRect() const
{
    // Only the shown size is limited, so panelSize returns in full when the dialog grows. A 400
    // wide panel in a dialog 801 wide starts at 200, rounded down from 200.5.
    const float w = std::min(panelSize.w, size.w);
    const float h = std::min(panelSize.h, size.h);
    // Whole pixels, so that the panel's edges are as sharp on either back end.
    return Rect{std::floor((size.w - w) / 2.0f), std::floor((size.h - h) / 2.0f), w, h};
}

Rect DialogWidget::GetClientRect()
{
    const Rect panel = PanelRect();
    return Rect{panel.x + padding, panel.y + padding, std::max(panel.w - 2.0f * padding, 0.0f),
                std::max(panel.h - 2.0f * padding, 0.0f)};
}

Point DialogWidget::GetChildOffset()
{
    const Rect inside = GetClientRect();
    return Point{inside.x, inside.y};
}

void DialogWidget::SetPanelSize(const Size& panel)
{
    panelSize = panel;
    Layout();
}

void DialogWidget::OnSizeChanged(const Size& newSize)
{
    ScreenWidget::OnSizeChanged(newSize);
    Layout();
}

void DialogWidget::Layout()
{
    if (children.size() != 1) {
        // Several children lay themselves out in the panel: the screen's full-window safe-area
        // layout is for a screen's one child, so it is passed over on purpose.
        Container::Layout();  // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    const Rect inside = GetClientRect();
    Widget* child = children.front();
    child->SetSize(Size{inside.w, inside.h});
    child->SetPosition(Point{});
    child->Layout();
}

void DialogWidget::PrepareForFrame()
{
    if (children.size() != 1) {
        return;
    }
    const Rect inside = GetClientRect();
    const Widget* child = children.front();
    // Compares with a freshly computed area, so a changed padding is noticed here too.
    if (child->size.w != inside.w || child->size.h != inside.h || child->position.x != 0.0f ||
        child->position.y != 0.0f) {
        Layout();
    }
}

void DialogWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    const Point origin = GetAbsolutePosition();
    // Both fills come before the base class draws, so the children end up on top; hence the
    // separate visibility check above.
    renderer.FillRectBlended(Rect{origin.x, origin.y, size.w, size.h}, backdropColor);
    const Rect panel = PanelRect();
    renderer.FillRect(Rect{origin.x + panel.x, origin.y + panel.y, panel.w, panel.h}, panelColor);
    ScreenWidget::Draw(renderer);
}

}  // namespace sdl
