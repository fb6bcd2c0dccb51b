// SPDX-License-Identifier: Zlib
#include "widgets/search_screen.h"

#include <algorithm>
#include <utility>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "events/event_manager.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "render/irenderer.h"
#include "text/search_query.h"
#include "widgets/focus.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {

constexpr std::size_t kSuggestions = 6;
constexpr std::size_t kSuggestionsPerLine = 2;  // three lines of two: room for a title each

}  // namespace

namespace {

constexpr Color kPlainPanel = 0xFF202020;  // the panel's colour where the theme has no card colour

Color PanelColorOf(const Theme& theme)
{
    return AlphaOf(theme.cardColor) != 0 ? theme.cardColor : kPlainPanel;
}

}  // namespace

SearchScreen::SearchScreen(const std::string& placeholder)
{
    // The field comes after the keyboard, so that the screen's first focus is the keyboard.
    auto madeField = std::make_unique<TextFieldWidget>(placeholder);
    field = madeField.get();
    field->onScreenKeyboard = false;  // its keyboard is this screen's own
    auto madeKeyboard = std::make_unique<OnScreenKeyboardWidget>(*field);
    keyboard = madeKeyboard.get();
    keyboard->suggestionCount = kSuggestions;
    keyboard->suggestionsPerLine = kSuggestionsPerLine;
    AddChild(std::move(madeKeyboard));
    AddChild(std::move(madeField));
    auto madeResults = std::make_unique<GridWidget>(4);
    results = madeResults.get();
    AddChild(std::move(madeResults));
    field->onChanged = [this](const std::string& /*text*/) {
        keyboard->UpdateSuggestions();  // the field tells only a keyboard it opened itself
        RunQuery();
    };
    const Theme& theme = Settings.theme;
    panelColor = PanelColorOf(theme);
    if (AlphaOf(theme.cardColor) != 0) {
        margin = static_cast<float>(LayoutPixels(32.0f, theme.layoutScale));
    }
    keyboard->panelColor = panelColor & 0xFFFFFFu;
    results->spacing = margin / 2.0f;  // one panel behind the field and the keys
}

void SearchScreen::OnThemeChanged(const Theme& previous)
{
    const Color before = panelColor;
    RestyleValue(panelColor, PanelColorOf(previous), PanelColorOf(Settings.theme));
    ScreenWidget::OnThemeChanged(previous);  // the field and the keyboard restyle themselves
    RestyleValue(keyboard->panelColor, before & 0xFFFFFFu, panelColor & 0xFFFFFFu);
}

SearchScreen::~SearchScreen()
{
    keyboard->ForgetField();  // the children go in order: the keyboard must not reach the field
}

void SearchScreen::SetSearch(Query newQuery, ItemView::ItemFactory newMakeResult)
{
    search = std::move(newQuery);
    makeResult = std::move(newMakeResult);
    asked = false;
    RunQuery();
}

void SearchScreen::SetWords(const std::vector<std::string>& words)
{
    field->SetSuggestionWords(words);
    keyboard->SetWords(words);
    Layout();  // the keys move down under the suggestions
}

void SearchScreen::RunQuery()
{
    // A chosen suggestion ends in a space, so that the next word can follow; the search sees the
    // query form without it.
    const std::string now = SearchQuery(field->Text());
    if (!search || (asked && now == query)) {
        return;
    }
    query = now;
    asked = true;
    const bool resultsFocused = Focused(*results);
    results->SetDataSource(std::max(search(query), 0), makeResult);
    if (resultsFocused && results->ItemCount() == 0) {
        MoveFocusInto(*keyboard);
    }
    redrawRequested = true;
}

void SearchScreen::MoveFocusInto(Widget& part)
{
    if (Widget* entry = FocusEntryOf(part)) {
        MoveFocus(*this, *entry);
    }
}

bool SearchScreen::Focused(const Widget& widget)
{
    Widget* leaf = FocusedLeaf(*this);
    return leaf != nullptr && (leaf == &widget || IsInside(*leaf, widget));
}

// The row's last key, or the last suggestion of its line: Right leaves for the results there.
bool SearchScreen::KeyboardAtRightEdge() const
{
    const auto perLine = static_cast<std::int32_t>(kSuggestionsPerLine);
    switch (keyboard->CurrentZone()) {
    case OnScreenKeyboardWidget::Zone::Keys:
        return keyboard->Column() + 1 == static_cast<std::int32_t>(keyboard->Page()[keyboard->Row()].size());
    case OnScreenKeyboardWidget::Zone::Suggestions: {
        const auto count = static_cast<std::int32_t>(keyboard->Suggestions().size());
        const std::int32_t index = keyboard->SuggestionIndex();
        return index % perLine == perLine - 1 || index + 1 == count;
    }
    case OnScreenKeyboardWidget::Zone::Field:
        return false;
    }
    return false;
}

bool SearchScreen::HandleAction(Action action)
{
    const bool inKeyboard = Focused(*keyboard);
    const bool inResults = Focused(*results);
    const bool haveResults = results->ItemCount() > 0;
    bool moved = false;
    if (inKeyboard && haveResults && ((action == Action::Right && KeyboardAtRightEdge()) || action == Action::Submit)) {
        MoveFocusInto(*results);
        moved = true;
    } else if (inResults && action == Action::Left && results->CurrentIndex() % std::max(results->columns, 1) == 0) {
        MoveFocusInto(*keyboard);
        moved = true;
    } else if (action == Action::Back) {
        if (auto* stack = dynamic_cast<ScreenStack*>(parent); stack != nullptr && stack->Top() == this) {
            stack->Pop();
            return true;
        }
        return false;
    }
    if (moved) {
        UserFeedbackManager::Signal(kHorizontalScrollEvent);
        redrawRequested = true;
        return true;
    }
    return ScreenWidget::HandleAction(action);
}

void SearchScreen::Layout()
{
    Rect area = Settings.fullscreen ? ActionSafeArea(size) : Rect{0.0f, 0.0f, size.w, size.h};
    area.h = std::max(0.0f, area.h - HintBand());
    const float third = area.w / 3.0f;
    panel = Rect{area.x + margin, area.y + margin, third - 1.5f * margin, area.h - 2.0f * margin};
    const float inner = panel.w - 2.0f * margin;
    field->SetPosition(Point{panel.x + margin, panel.y + margin});
    field->SetSize(Size{inner, static_cast<float>(field->GetPreferredHeight())});
    keyboard->SetPosition(Point{panel.x + margin, field->position.y + field->size.h + margin / 2.0f});
    keyboard->SetSize(Size{inner, static_cast<float>(keyboard->GetPreferredHeight())});
    results->SetPosition(Point{area.x + third + margin / 2.0f, area.y + margin});
    results->SetSize(Size{area.w - third - 1.5f * margin, area.h - 2.0f * margin});
    results->Layout();
}

void SearchScreen::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    const Theme& theme = Settings.theme;
    if (AlphaOf(theme.backdropTop) != 0) {
        renderer.FillGradient(GetAbsoluteRect(), theme.backdropTop, theme.backdropBottom, GradientAxis::Vertical);
    }
    const Point origin = GetAbsolutePosition();
    const Rect shown{origin.x + panel.x, origin.y + panel.y, panel.w, panel.h};
    renderer.FillRoundedRect(shown, theme.cornerRadius, panelColor | (AlphaOf(panelColor) == 0 ? 0xFF000000u : 0u));
    // The screen's own Draw would paint its backdrop over the panel: it is drawn above instead.
    FocusContainer::Draw(renderer);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace sdl
