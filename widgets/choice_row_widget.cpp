// SPDX-License-Identifier: Zlib
#include "widgets/choice_row_widget.h"

#include <algorithm>
#include <utility>

#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"

namespace sdl {

ChoiceRowWidget::ChoiceRowWidget(const std::string& labelText, std::vector<std::string> valueTexts)
    : font(Settings.theme.defaultFont), label(labelText), values(std::move(valueTexts))
{
}

void ChoiceRowWidget::SetSelectedIndex(std::int32_t index)
{
    const auto last = static_cast<std::int32_t>(values.size()) - 1;
    selected = std::clamp(index, 0, std::max(last, 0));
}

bool ChoiceRowWidget::HandleAction(Action action)
{
    if ((action != Action::Left && action != Action::Right) || values.empty()) {
        return false;
    }
    const auto count = static_cast<std::int32_t>(values.size());
    std::int32_t target = selected + (action == Action::Right ? 1 : -1);
    if (target < 0 || target >= count) {
        if (!wrap || count == 1) {
            UserFeedbackManager::Signal(kEndOfListEvent);
            return true;
        }
        target = target < 0 ? count - 1 : 0;
    }
    selected = target;
    UserFeedbackManager::Signal(kHorizontalScrollEvent);
    if (onChanged) {
        onChanged(selected);
    }
    return true;
}

void ChoiceRowWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    // The chips' places come from the texts' widths.
    if (cachedTextures.empty()) {
        CreateCachedTextures(renderer);
    }
    // While a focus highlight moves here, the container that moves it draws the focus look.
    const bool ownFocusLook = focused && !FocusLookMoving(*this);
    if (!ownFocusLook) {
        DrawChosenChip(renderer);
    }
    Widget::Draw(renderer);
    if (ownFocusLook) {
        DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::OverContent);
    }
}

void ChoiceRowWidget::DrawFocusBackground(IRenderer& renderer)
{
    DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::UnderContent);
    DrawChosenChip(renderer);
}

void ChoiceRowWidget::DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    if (layer == FocusLayer::UnderContent) {
        DrawFocusFill(renderer, rect);
    } else {
        DrawFocusRing(renderer, rect);
    }
}

void ChoiceRowWidget::DrawChosenChip(IRenderer& renderer) const
{
    if (selected < 0 || static_cast<size_t>(selected) >= chips.size()) {
        return;
    }
    const Point origin = GetAbsolutePosition();
    const Rect& chip = chips[static_cast<size_t>(selected)];
    const Rect area{origin.x + chip.x, origin.y + chip.y, chip.w, chip.h};
    const Theme& theme = Settings.theme;
    if (theme.chipColor != 0) {
        renderer.FillRoundedRect(area, theme.cornerRadius * 0.5f, theme.chipColor | 0xff000000);
    } else {
        renderer.FillRect(area, chosenColor);
    }
}

void ChoiceRowWidget::CreateCachedTextures(IRenderer& renderer)
{
    AddCentredVertically(MakeText(renderer, label), padding);
    // Values from the right edge leftwards, so that the last one ends at the padding.
    chips.assign(values.size(), Rect{});
    float right = size.w - padding;
    for (size_t i = values.size(); i-- > 0;) {
        ITexture* text = MakeText(renderer, values[i]);
        const float chipWidth = (text != nullptr ? text->GetRect().w : 0.0f) + 2.0f * padding;
        chips[i] = Rect{right - chipWidth, padding * 0.5f, chipWidth, size.h - padding};
        AddCentredVertically(text, chips[i].x + padding);
        right -= chipWidth + padding * 0.5f;
    }
}

ITexture* ChoiceRowWidget::MakeText(IRenderer& renderer, const std::string& text) const
{
    return CreateTextTexture(renderer, font, text, static_cast<std::int32_t>(size.w), false);
}

void ChoiceRowWidget::AddCentredVertically(ITexture* texture, float x)
{
    if (texture != nullptr) {
        AddCachedTexture(texture, Point{x, (size.h - texture->GetRect().h) * 0.5f});
    }
}

std::string ChoiceRowWidget::GetAccessibleValue() const
{
    const auto index = static_cast<std::size_t>(selected);
    return index < values.size() ? values[index] : std::string();
}

AccessiblePosition ChoiceRowWidget::GetAccessiblePosition() const
{
    if (values.empty()) {
        return AccessiblePosition{};
    }
    return AccessiblePosition{selected + 1, static_cast<std::int32_t>(values.size())};
}

}  // namespace sdl
