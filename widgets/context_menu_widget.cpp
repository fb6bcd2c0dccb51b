// SPDX-License-Identifier: Zlib
#include "widgets/context_menu_widget.h"

#include <algorithm>
#include <cmath>

#include "app/log.h"
#include "app/settings.h"
#include "app/tv_theme.h"
#include "render/irenderer.h"
#include "widgets/button_widget.h"
#include "widgets/notice_colors.h"
#include "widgets/screen_stack.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {
// The narrowest panel, in layout units: room for a short word and the focus ring around it.
constexpr float kLeastWidthUnits = 480.0f;

float Padding()
{
    const Theme& theme = Settings.theme;
    return static_cast<float>(theme.gridUnit > 0 ? 3 * theme.gridUnit : 16);
}

// Room for a body line and the focus ring above and below it.
float RowHeight()
{
    const Theme& theme = Settings.theme;
    return std::round(static_cast<float>(theme.defaultFont.height) * 1.5f +
                      2.0f * static_cast<float>(theme.focusOutlineWidth));
}

constexpr Color kDialogLayer = 0x80000000;  // a dialog's own dim layer, where the theme has no scrim

// What a field on the panel measures its contrast against.
Color PanelColorOf(const Theme& theme)
{
    return NoticePanelColor(theme) & 0xFFFFFFu;
}

// The theme's scrim dims the screen below where it has one; the dialog's own layer otherwise.
Color BackdropColorOf(const Theme& theme, Color dialogs)
{
    return AlphaOf(theme.scrimColor) != 0 ? theme.scrimColor : dialogs;
}

}  // namespace

ContextMenuWidget::ContextMenuWidget(const std::vector<ContextMenuItem>& items) : actions(items)
{
    const Theme& theme = Settings.theme;
    panelColor = PanelColorOf(theme);
    backdropColor = BackdropColorOf(theme, kDialogLayer);
    padding = Padding();
    auto widest = static_cast<float>(LayoutPixels(kLeastWidthUnits, theme.layoutScale));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        auto& button = Add<ButtonWidget>(actions[i].label, [this, i] { Run(i); });
        button.SetHorizontalAlignment(HorizontalAlignment::Center);
        widest = std::max(widest, button.GetNaturalSize().w + 4.0f * padding);
    }
    SetPanelSize(Size{widest + 2.0f * padding, RowHeight() * static_cast<float>(actions.size()) + 2.0f * padding});
}

void ContextMenuWidget::OnThemeChanged(const Theme& previous)
{
    RestyleValue(panelColor, PanelColorOf(previous), PanelColorOf(Settings.theme));
    RestyleValue(backdropColor, BackdropColorOf(previous, kDialogLayer), BackdropColorOf(Settings.theme, kDialogLayer));
    DialogWidget::OnThemeChanged(previous);
}

ContextMenuWidget* ContextMenuWidget::Open(Widget& from, const std::vector<ContextMenuItem>& items)
{
    if (items.empty()) {
        Log("ContextMenuWidget::Open: no actions for widget=%s, no menu opened\n", from.name.c_str());
        return nullptr;
    }
    for (Widget* at = from.parent; at != nullptr; at = at->parent) {
        if (auto* stack = dynamic_cast<ScreenStack*>(at)) {
            return &stack->Push<ContextMenuWidget>(items);
        }
    }
    Log("ContextMenuWidget::Open: widget=%s is on no screen stack, no menu opened\n", from.name.c_str());
    return nullptr;
}

void ContextMenuWidget::Close()
{
    if (auto* stack = dynamic_cast<ScreenStack*>(parent)) {
        stack->Remove(*this);
    }
}

// Closed first: the focus is back on the item before the action looks at it or opens a screen.
void ContextMenuWidget::Run(std::size_t index)
{
    const std::function<void()> callback = actions[index].callback;
    Close();
    if (callback) {
        callback();
    }
}

void ContextMenuWidget::Layout()
{
    const Rect inside = GetClientRect();
    const float row = RowHeight();
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->SetPosition(Point{0.0f, row * static_cast<float>(i)});
        children[i]->SetSize(Size{inside.w, row});
    }
}

void ContextMenuWidget::PrepareForFrame()
{
    const Rect inside = GetClientRect();
    if (!children.empty() && children.front()->size.w != inside.w) {
        Layout();
    }
}

void ContextMenuWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    const Theme& theme = Settings.theme;
    const Point origin = GetAbsolutePosition();
    renderer.FillRectBlended(Rect{origin.x, origin.y, size.w, size.h}, backdropColor);
    const Rect local = PanelRect();
    const Rect panel{origin.x + local.x, origin.y + local.y, local.w, local.h};
    renderer.FillRoundedRect(panel, theme.cornerRadius, 0xFF000000u | panelColor);
    const Color edge = NoticeEdgeColor(theme);
    if (AlphaOf(edge) != 0) {
        renderer.DrawRoundedRect(panel, std::max(theme.cornerRadius, EdgeThickness(theme)), EdgeThickness(theme), edge);
    }
    // The panel is drawn here, in the theme's shape: the plain dialog's square one is passed over.
    ScreenWidget::Draw(renderer);  // NOLINT(bugprone-parent-virtual-call)
}

std::string ContextMenuWidget::GetAccessibleName() const
{
    const std::string title = accessibleName.empty() ? "Menu" : accessibleName;
    const std::size_t count = actions.size();
    return title + ", " + std::to_string(count) + (count == 1 ? " item" : " items");
}

AccessiblePosition ContextMenuWidget::GetChildPosition(const Widget& child) const
{
    const auto found = std::find(children.begin(), children.end(), &child);
    if (found == children.end()) {
        return {};
    }
    return AccessiblePosition{static_cast<std::int32_t>(found - children.begin()) + 1,
                              static_cast<std::int32_t>(children.size())};
}

}  // namespace sdl
