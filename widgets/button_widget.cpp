// SPDX-License-Identifier: Zlib
#include "widgets/button_widget.h"

#include <utility>

#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "render/irenderer.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"

namespace sdl {

// Draws a focusable label in two looks and runs a callback on Select. The text is kept as textures
// already rendered in one colour, so Draw compares the focus state they were made for with the
// present one and drops them on a mismatch before making new ones. CreateCachedTextures records
// that state, so the text is not rendered again until the focus state changes.
ButtonWidget::ButtonWidget(const std::string& label, std::function<void()> onSelected) : onSelect(std::move(onSelected))
{
    // Buttons are the entries of lists, grids and rows, usually taller than their text.
    SetVerticalAlignment(VerticalAlignment::Center);
    SetText(label);
    SetScrollWhenFocused(true);  // a long entry shows whole while it has the focus
}

bool ButtonWidget::HandleAction(Action action)
{
    if (action != Action::Select || !onSelect) {
        return false;
    }
    onSelect();
    UserFeedbackManager::Signal(kSelectEvent);
    return true;
}

void ButtonWidget::DescribeActions(std::vector<ActionHint>& hints) const
{
    if (onSelect) {
        hints.push_back(ActionHint{Action::Select, "Select"});
    }
}

void ButtonWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    const Theme& theme = Settings.theme;
    // While a focus highlight moves here, the container that moves it draws the focus look.
    const bool ownFocusLook = focused && !FocusLookMoving(*this);
    if (ownFocusLook) {
        DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::UnderContent);
    } else if (filled && !focused) {
        // While a moving highlight is on its way, focused is already true but ownFocusLook is
        // false, so neither branch runs and this fill does not cover the highlight.
        renderer.FillRect(GetAbsoluteRect(), fillColor);
    }
    if (texturesFocused != focused) {
        cachedTextures.clear();
    }
    if (cachedTextures.empty()) {
        CreateCachedTextures(renderer);
    }
    DrawText(renderer, focused ? theme.focusTextColor : textStyle.font.color);
    if (ownFocusLook) {
        DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::OverContent);
    } else if (!focused && drawOutline && (theme.showOutlines || forceOutline)) {
        renderer.DrawRect(GetAbsoluteRect(), theme.outlineColor);
    }
}

void ButtonWidget::CreateCachedTextures(IRenderer& renderer)
{
    // The focus colour is in the style only during the base call. It must be put back, since Draw
    // reads this field as the colour of the unfocused text.
    const Color normal = textStyle.font.color;
    if (focused) {
        textStyle.font.color = Settings.theme.focusTextColor;
    }
    LabelWidget::CreateCachedTextures(renderer);
    textStyle.font.color = normal;
    texturesFocused = focused;
}

void ButtonWidget::DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    DrawMenuFocusLook(renderer, rect, layer);
}

}  // namespace sdl
