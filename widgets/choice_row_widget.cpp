// SPDX-License-Identifier: Zlib
#include "widgets/choice_row_widget.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"
#include "widgets/theme_change.h"

namespace sdl {

// Shows a label on the left and a row of value chips on the right, one of them chosen; Left and
// Right change the choice. CreateCachedTextures makes the texts and works out the chip rectangles
// together, so Draw must run it before it can paint the chosen chip. The chip has to lie under the
// texts but over the focus fill, which is why two different places paint it.
ChoiceRowWidget::ChoiceRowWidget(const std::string& labelText, std::vector<std::string> valueTexts)
    : font(Settings.theme.defaultFont), label(labelText), values(std::move(valueTexts))
{
}

void ChoiceRowWidget::OnThemeChanged(const Theme& previous)
{
    RestyleThemeFont(font, previous);
    Widget::OnThemeChanged(previous);
}

void ChoiceRowWidget::SetSelectedIndex(std::int32_t index)
{
    const auto last = static_cast<std::int32_t>(values.size()) - 1;
    selected = std::clamp(index, 0, std::max(last, 0));
    if (valuesScroll) {
        cachedTextures.clear();
    }
}

void ChoiceRowWidget::DescribeActions(std::vector<ActionHint>& hints) const
{
    if (values.size() > 1) {
        hints.push_back(ActionHint{Action::Right, "Change"});
    }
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
    if (valuesScroll) {
        cachedTextures.clear();  // another run of values shows around the new choice
    }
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
    // With its own focus look, the row leaves the chip to DrawFocusBackground, which paints it
    // after the fill; painted here, it would be covered.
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
    DrawMenuFocusLook(renderer, rect, layer);
}

void ChoiceRowWidget::DrawChosenChip(IRenderer& renderer) const
{
    if (selected < 0 || static_cast<size_t>(selected) >= chips.size()) {
        return;
    }
    const Rect& chip = chips[static_cast<size_t>(selected)];
    if (chip.w <= 0.0f) {
        return;  // no room for the chosen value
    }
    const Point origin = GetAbsolutePosition();
    const Rect area{origin.x + chip.x, origin.y + chip.y, chip.w, chip.h};
    const Theme& theme = Settings.theme;
    if (theme.chipColor != 0) {
        renderer.FillRoundedRect(area, theme.cornerRadius * 0.5f, theme.chipColor | 0xff000000);
    } else {
        renderer.FillRect(area, chosenColor);
    }
}

// The label keeps its own width and a gap of `padding` before the values while everything
// fits. A narrow row first gives the values room by shortening the label (down to half the
// row, or less when the chosen value needs more), then shows only the values around the
// chosen one that fit (the row scrolls as the choice moves), and shortens the chosen value
// itself when it alone is too wide. Label and values never meet.
void ChoiceRowWidget::CreateCachedTextures(IRenderer& renderer)
{
    chips.assign(values.size(), Rect{});
    std::vector<TextTexture> texts;
    texts.reserve(values.size());
    std::vector<float> chipWidths;
    for (const std::string& value : values) {
        texts.emplace_back(MakeText(renderer, value, static_cast<std::int32_t>(size.w)), DeleteTexture);
        chipWidths.push_back(TextWidth(texts.back().get()) + 2.0f * padding);
    }
    TextTexture labelText(MakeText(renderer, label, static_cast<std::int32_t>(size.w)), DeleteTexture);
    const float inner = size.w - 2.0f * padding;
    const float gap = padding;
    float allValues = 0.0f;
    for (const float width : chipWidths) {
        allValues += width + Between();
    }
    allValues -= values.empty() ? 0.0f : Between();
    const auto chosen = static_cast<size_t>(selected);
    valuesScroll = TextWidth(labelText.get()) + gap + allValues > inner && !values.empty();
    if (valuesScroll) {
        const float chosenWidth = chosen < chipWidths.size() ? chipWidths[chosen] : 0.0f;
        const float labelRoom = std::min(TextWidth(labelText.get()), std::max(inner * 0.5f, inner - gap - chosenWidth));
        if (TextWidth(labelText.get()) > labelRoom) {
            labelText.reset(MakeText(renderer, label, static_cast<std::int32_t>(labelRoom), true));
        }
    }
    const float valuesLeft = padding + TextWidth(labelText.get()) + gap;
    AddCentredVertically(labelText.release(), padding);
    const float room = size.w - padding - valuesLeft;
    std::pair<size_t, size_t> run{0, values.size()};
    if (valuesScroll && chosen < values.size()) {
        if (chipWidths[chosen] > room) {
            ShortenChosen(renderer, texts[chosen], room);
            chipWidths[chosen] = texts[chosen] ? TextWidth(texts[chosen].get()) + 2.0f * padding : 0.0f;
        }
        run = RunAround(chosen, chipWidths, room);
    }
    PlaceValues(texts, chipWidths, run);
}

void ChoiceRowWidget::ShortenChosen(IRenderer& renderer, TextTexture& text, float room) const
{
    const auto textRoom = static_cast<std::int32_t>(room - 2.0f * padding);
    text.reset(textRoom > 0 ? MakeText(renderer, values[static_cast<size_t>(selected)], textRoom, true) : nullptr);
    if (TextWidth(text.get()) <= 0.0f) {
        text.reset();  // not even the ellipsis fits: no chip
    }
}

// The chosen value and as many of its neighbours as fit, one more after it, then one before,
// in turn: [first, end).
std::pair<size_t, size_t> ChoiceRowWidget::RunAround(size_t chosen, const std::vector<float>& chipWidths,
                                                     float room) const
{
    size_t first = chosen;
    size_t end = chosen + 1;
    float used = chipWidths[chosen];
    for (bool grew = true; grew;) {
        grew = false;
        if (end < chipWidths.size() && used + Between() + chipWidths[end] <= room) {
            used += Between() + chipWidths[end++];
            grew = true;
        }
        if (first > 0 && used + Between() + chipWidths[first - 1] <= room) {
            used += Between() + chipWidths[--first];
            grew = true;
        }
    }
    return {first, end};
}

// Values from the right edge leftwards, so that the last one shown ends at the padding.
void ChoiceRowWidget::PlaceValues(std::vector<TextTexture>& texts, const std::vector<float>& chipWidths,
                                  std::pair<size_t, size_t> run)
{
    float right = size.w - padding;
    for (size_t i = run.second; i-- > run.first;) {
        if (!texts[i]) {
            continue;
        }
        chips[i] = Rect{right - chipWidths[i], padding * 0.5f, chipWidths[i], size.h - padding};
        AddCentredVertically(texts[i].release(), chips[i].x + padding);
        right -= chipWidths[i] + Between();
    }
}

float ChoiceRowWidget::TextWidth(ITexture* texture)
{
    return texture != nullptr ? texture->GetRect().w : 0.0f;
}

ITexture* ChoiceRowWidget::MakeText(IRenderer& renderer, const std::string& text, std::int32_t maximumWidth,
                                    bool ellipsis) const
{
    return CreateTextTexture(renderer, font, text, maximumWidth, ellipsis);
}

void ChoiceRowWidget::AddCentredVertically(ITexture* texture, float x)
{
    // A text that gave no texture is skipped here, since AddCachedTexture would print a refusal;
    // its chip keeps a width of twice the padding.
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
