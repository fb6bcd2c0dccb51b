// SPDX-License-Identifier: Zlib
#include "widgets/on_screen_keyboard_widget.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "narration/narration_settings.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {

const char* ShiftLabel(OnScreenKeyboardWidget::ShiftState state)
{
    switch (state) {
    case OnScreenKeyboardWidget::ShiftState::Once:
        return "Shift";
    case OnScreenKeyboardWidget::ShiftState::Locked:
        return "CAPS";
    case OnScreenKeyboardWidget::ShiftState::Off:
    default:
        return "shift";
    }
}

std::string LanguageFor(const TextFieldWidget& field)
{
    if (!field.keyboardLanguage.empty()) {
        return field.keyboardLanguage;
    }
    return NarrationLanguage(NarrationSettingsRecord{});  // the system's first language, else "en"
}

}  // namespace

OnScreenKeyboardWidget::OnScreenKeyboardWidget(TextFieldWidget& target)
    : font(Settings.theme.defaultFont), field(&target)
{
    const std::string language = LanguageFor(target);
    for (KeyPageKind kind : {KeyPageKind::Letters, KeyPageKind::Symbols, KeyPageKind::Accents}) {
        pages.push_back(MakeKeyPage(kind, target.letterOrder, language));
    }
    words.SetWords(target.SuggestionWords());
    const ThemeColors colors = ColorsOf(Settings.theme);
    panelColor = colors.panel;
    keyColor = colors.key;
    highlightColor = colors.highlight;
    shiftOnColor = colors.shiftOn;
    textColor = colors.text;
    ringColor = colors.ring;
    font.color = textColor;
    UpdateSuggestions();
}

OnScreenKeyboardWidget::ThemeColors OnScreenKeyboardWidget::ColorsOf(const Theme& theme)
{
    ThemeColors colors;
    if (AlphaOf(theme.cardColor) != 0) {
        // The TV look: keys on the theme's chips over its backdrop, in its text colour, the
        // highlight its focus fill.
        colors.panel = theme.backdropBottom & 0xFFFFFFu;
        colors.key = theme.chipColor;
        colors.highlight = theme.focusFillColor;
        colors.shiftOn = GradientColorAt(theme.chipColor, theme.focusFillColor, 2, 5);
        colors.text = theme.defaultFont.color & 0xFFFFFFu;
        colors.ring = theme.focusOutlineColor | 0xFF000000u;
    }
    return colors;
}

void OnScreenKeyboardWidget::OnThemeChanged(const Theme& previous)
{
    const ThemeColors before = ColorsOf(previous);
    const ThemeColors now = ColorsOf(Settings.theme);
    RestyleValue(font.color, before.text, now.text);  // first: the keys' text is not the theme font's colour
    RestyleThemeFont(font, previous);
    RestyleValue(panelColor, before.panel, now.panel);
    RestyleValue(keyColor, before.key, now.key);
    RestyleValue(highlightColor, before.highlight, now.highlight);
    RestyleValue(shiftOnColor, before.shiftOn, now.shiftOn);
    RestyleValue(textColor, before.text, now.text);
    RestyleValue(ringColor, before.ring, now.ring);
    Widget::OnThemeChanged(previous);
}

// --- Actions --------------------------------------------------------------------------------

bool OnScreenKeyboardWidget::HandleAction(Action action)
{
    if (field == nullptr) {
        Finish(true);  // the field went: nothing to type into
        return true;
    }
    if (HandleEverywhere(action)) {
        return true;
    }
    switch (zone) {
    case Zone::Keys:
        if (action == Action::Select) {
            PressKey(Page()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        } else {
            MoveInKeys(action);
        }
        break;
    case Zone::Suggestions:
        if (action == Action::Select) {
            Press(suggestions[static_cast<std::size_t>(suggestionIndex)]);
        } else {
            MoveInSuggestions(action);
        }
        break;
    case Zone::Field:
        MoveInField(action);
        break;
    }
    return true;  // the keyboard holds the focus while it is open
}

void OnScreenKeyboardWidget::DescribeActions(std::vector<ActionHint>& hints) const
{
    if (zone != Zone::Field) {
        hints.push_back(ActionHint{Action::Select, "Type"});
    }
    hints.push_back(ActionHint{Action::Delete, "Delete"});
    hints.push_back(ActionHint{Action::Alternate, "Space"});
    hints.push_back(ActionHint{Action::Submit, "Done"});
    hints.push_back(ActionHint{Action::Back, "Close"});
}

// The face buttons and shoulders do the same wherever the highlight is.
bool OnScreenKeyboardWidget::HandleEverywhere(Action action)
{
    switch (action) {
    case Action::Delete:
        field->Backspace();
        UserFeedbackManager::Signal(kSelectEvent);
        return true;
    case Action::Alternate:
        field->Type(" ");
        UserFeedbackManager::Signal(kSelectEvent);
        return true;
    case Action::PageUp:
    case Action::PageDown:
        field->MoveCaret(action == Action::PageUp ? -1 : +1);
        UserFeedbackManager::Signal(kHorizontalScrollEvent);
        return true;
    case Action::Submit:
        Finish(true);
        return true;
    case Action::Back:
        Finish(false);
        return true;
    default:
        return false;
    }
}

void OnScreenKeyboardWidget::MoveInKeys(Action action)
{
    const auto& keys = Page()[static_cast<std::size_t>(row)];
    const auto count = static_cast<std::int32_t>(keys.size());
    switch (action) {
    case Action::Left:
        column = (column + count - 1) % count;
        wantedColumn = ColumnOf(row, column);
        UserFeedbackManager::Signal(kHorizontalScrollEvent);
        break;
    case Action::Right:
        column = (column + 1) % count;
        wantedColumn = ColumnOf(row, column);
        UserFeedbackManager::Signal(kHorizontalScrollEvent);
        break;
    case Action::Up:
        if (row == 0) {
            zone = suggestions.empty() ? Zone::Field : Zone::Suggestions;
            EnterSuggestionLine(false);
            UserFeedbackManager::Signal(kVerticalScrollEvent);
        } else {
            MoveVertically(-1);
        }
        break;
    case Action::Down:
        MoveVertically(+1);  // from the bottom row round to the top
        break;
    default:
        break;
    }
}

void OnScreenKeyboardWidget::MoveVertically(int step)
{
    const auto rows = static_cast<std::int32_t>(Page().size());
    const std::int32_t start = ColumnOf(row, column);
    const std::int32_t span = Page()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].span;
    if (wantedColumn < start || wantedColumn >= start + span) {
        wantedColumn = start;
    }
    row = (row + step + rows) % rows;
    column = IndexAtColumn(row, wantedColumn);
    UserFeedbackManager::Signal(kVerticalScrollEvent);
}

void OnScreenKeyboardWidget::MoveInSuggestions(Action action)
{
    const auto count = static_cast<std::int32_t>(suggestions.size());
    const std::int32_t perLine = SuggestionsPerLine();
    const std::int32_t line = suggestionIndex / perLine;
    switch (action) {
    case Action::Left:
    case Action::Right:
        suggestionIndex = (suggestionIndex + (action == Action::Left ? count - 1 : 1)) % count;
        UserFeedbackManager::Signal(kHorizontalScrollEvent);
        break;
    case Action::Up:
        if (line == 0) {
            zone = Zone::Field;
        } else {
            suggestionIndex -= perLine;
        }
        UserFeedbackManager::Signal(kVerticalScrollEvent);
        break;
    case Action::Down:
        if (suggestionIndex + perLine < count) {
            suggestionIndex += perLine;
        } else {
            EnterTopRow();
        }
        UserFeedbackManager::Signal(kVerticalScrollEvent);
        break;
    default:
        break;
    }
}

void OnScreenKeyboardWidget::MoveInField(Action action)
{
    switch (action) {
    case Action::Left:
    case Action::Right:
        field->MoveCaret(action == Action::Left ? -1 : +1);
        UserFeedbackManager::Signal(kHorizontalScrollEvent);
        break;
    case Action::Down:
    case Action::Select:
        if (suggestions.empty()) {
            EnterTopRow();
        } else {
            zone = Zone::Suggestions;
            EnterSuggestionLine(true);
        }
        UserFeedbackManager::Signal(kVerticalScrollEvent);
        break;
    default:
        break;
    }
}

// Into the suggestions' first line from above or their last from below, at the same place in
// the line; one line (the default) keeps the index as it is.
void OnScreenKeyboardWidget::EnterSuggestionLine(bool first)
{
    if (suggestions.empty()) {
        return;
    }
    const std::int32_t perLine = SuggestionsPerLine();
    const auto count = static_cast<std::int32_t>(suggestions.size());
    const std::int32_t lineStart = first ? 0 : (count - 1) / perLine * perLine;
    suggestionIndex = std::min(lineStart + suggestionIndex % perLine, count - 1);
}

// Back into the keys from above: the top row, under the column the highlight kept.
void OnScreenKeyboardWidget::EnterTopRow()
{
    zone = Zone::Keys;
    row = 0;
    column = IndexAtColumn(0, wantedColumn);
}

void OnScreenKeyboardWidget::PressKey(const KeyCap& key)
{
    switch (key.kind) {
    case KeyKind::Character:
        field->Type(KeyText(key));
        if (shift == ShiftState::Once) {
            shift = ShiftState::Off;
        }
        break;
    case KeyKind::Shift:
        shift = shift == ShiftState::Off ? ShiftState::Once
                                         : (shift == ShiftState::Once ? ShiftState::Locked : ShiftState::Off);
        break;
    case KeyKind::Symbols:
        SwitchPage(pageKind == KeyPageKind::Symbols ? KeyPageKind::Letters : KeyPageKind::Symbols);
        break;
    case KeyKind::Accents:
        SwitchPage(pageKind == KeyPageKind::Accents ? KeyPageKind::Letters : KeyPageKind::Accents);
        break;
    case KeyKind::Space:
        field->Type(" ");
        break;
    case KeyKind::Backspace:
        field->Backspace();
        break;
    case KeyKind::Done:
        Finish(true);
        return;  // the keyboard is closed: nothing of it may be touched now
    }
    UserFeedbackManager::Signal(kSelectEvent);
}

void OnScreenKeyboardWidget::Press(const Suggestion& suggestion)
{
    // A word is followed by a space, so the next word can be typed at once.
    field->ReplaceBeforeCaret(suggestion.replaceFrom, suggestion.text + " ");
    UserFeedbackManager::Signal(kSelectEvent);
    if (suggestions.empty()) {
        zone = Zone::Keys;
    }
}

// Every page has the same rows and bottom row, so the highlight keeps its place.
void OnScreenKeyboardWidget::SwitchPage(KeyPageKind kind)
{
    pageKind = kind;
    const auto& keys = Page()[static_cast<std::size_t>(row)];
    column = std::min(column, static_cast<std::int32_t>(keys.size()) - 1);
}

void OnScreenKeyboardWidget::Finish(bool keepText)
{
    if (field == nullptr) {
        // Nothing to end: close the keyboard's screen when it is the top one.
        auto* screen = dynamic_cast<ScreenWidget*>(parent);
        auto* stack = screen != nullptr ? dynamic_cast<ScreenStack*>(screen->parent) : nullptr;
        if (stack != nullptr && stack->Top() == screen) {
            stack->Pop();
        }
        return;
    }
    TextFieldWidget* target = field;
    if (keepText) {
        target->Submit();  // closes this keyboard
    } else {
        target->EndEditing(false);
        UserFeedbackManager::Signal(kBackEvent);
    }
}

void OnScreenKeyboardWidget::SetWords(const std::vector<std::string>& newWords)
{
    words.SetWords(newWords);
    UpdateSuggestions();
}

void OnScreenKeyboardWidget::UpdateSuggestions()
{
    if (field == nullptr) {
        return;
    }
    suggestions = words.Find(field->Text(), field->Buffer().Caret(), SuggestionsShownAtMost());
    suggestionIndex = std::min(suggestionIndex, std::max(static_cast<std::int32_t>(suggestions.size()) - 1, 0));
    if (suggestions.empty() && zone == Zone::Suggestions) {
        zone = Zone::Keys;
    }
    // Only the suggestions shown keep their pictures.
    for (auto it = suggestionLabels.begin(); it != suggestionLabels.end();) {
        const bool shown = std::any_of(suggestions.begin(), suggestions.end(),
                                       [&it](const Suggestion& suggestion) { return suggestion.text == it->first; });
        it = shown ? std::next(it) : suggestionLabels.erase(it);
    }
}

// --- Geometry -------------------------------------------------------------------------------

std::int32_t OnScreenKeyboardWidget::ColumnOf(std::int32_t keyRow, std::int32_t keyIndex) const
{
    std::int32_t at = 0;
    const auto& keys = Page()[static_cast<std::size_t>(keyRow)];
    for (std::int32_t i = 0; i < keyIndex; ++i) {
        at += keys[static_cast<std::size_t>(i)].span;
    }
    return at;
}

std::int32_t OnScreenKeyboardWidget::IndexAtColumn(std::int32_t keyRow, std::int32_t atColumn) const
{
    const auto& keys = Page()[static_cast<std::size_t>(keyRow)];
    std::int32_t start = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (atColumn < start + keys[i].span) {
            return static_cast<std::int32_t>(i);
        }
        start += keys[i].span;
    }
    return static_cast<std::int32_t>(keys.size()) - 1;
}

bool OnScreenKeyboardWidget::SuggestionsShown() const
{
    return !words.Words().empty();
}

std::size_t OnScreenKeyboardWidget::SuggestionsShownAtMost() const
{
    return suggestionCount > 0 ? suggestionCount : MaxSuggestions;
}

std::int32_t OnScreenKeyboardWidget::SuggestionsPerLine() const
{
    const std::size_t perLine = suggestionsPerLine > 0 ? suggestionsPerLine : MaxSuggestions;
    return static_cast<std::int32_t>(std::min(perLine, SuggestionsShownAtMost()));
}

std::int32_t OnScreenKeyboardWidget::SuggestionLines() const
{
    const auto most = static_cast<std::int32_t>(SuggestionsShownAtMost());
    return (most + SuggestionsPerLine() - 1) / SuggestionsPerLine();
}

// The room for every line the suggestions may take, so that the keys stay where they are as
// suggestions come and go.
float OnScreenKeyboardWidget::SuggestionsHeight() const
{
    return SuggestionsShown() ? static_cast<float>(SuggestionLines()) * (RowHeight() + gap) : 0.0f;
}

// At least a label's line and a half, so that larger type (the TV look's) fits its keys.
float OnScreenKeyboardWidget::RowHeight() const
{
    return std::max(keyHeight, static_cast<float>(font.height) * 1.5f);
}

std::int32_t OnScreenKeyboardWidget::GetPreferredHeight()
{
    const auto rows = static_cast<float>(Page().size());
    return static_cast<std::int32_t>(SuggestionsHeight() + rows * (RowHeight() + gap) + gap);
}

Rect OnScreenKeyboardWidget::KeyRect(std::int32_t keyRow, std::int32_t keyIndex) const
{
    const float keyWidth =
        (size.w - gap * static_cast<float>(KeyboardColumns + 1)) / static_cast<float>(KeyboardColumns);
    const auto start = static_cast<float>(ColumnOf(keyRow, keyIndex));
    const auto span =
        static_cast<float>(Page()[static_cast<std::size_t>(keyRow)][static_cast<std::size_t>(keyIndex)].span);
    return Rect{gap + start * (keyWidth + gap),
                SuggestionsHeight() + gap + static_cast<float>(keyRow) * (RowHeight() + gap),
                span * keyWidth + (span - 1.0f) * gap, RowHeight()};
}

std::string OnScreenKeyboardWidget::KeyText(const KeyCap& key) const
{
    if (key.kind == KeyKind::Shift) {
        return ShiftLabel(shift);
    }
    if (key.kind == KeyKind::Character && shift != ShiftState::Off) {
        return UpperCaseKeyText(key.text);
    }
    return key.text;
}

std::string OnScreenKeyboardWidget::GetAccessibleName() const
{
    if (zone == Zone::Suggestions && !suggestions.empty()) {
        return suggestions[static_cast<std::size_t>(suggestionIndex)].text;
    }
    if (zone == Zone::Field && field != nullptr) {
        return field->GetAccessibleName();
    }
    const KeyCap& key = Page()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return key.kind == KeyKind::Character ? KeyText(key) : key.text;
}

std::string OnScreenKeyboardWidget::GetAccessibleValue() const
{
    return field != nullptr ? field->GetAccessibleValue() : std::string();
}

// --- Drawing --------------------------------------------------------------------------------

namespace {

// Whether the text path draws the text whole in the width, as the label's texture will be.
bool FitsWhole(const FontSpec& font, const std::string& text, std::int32_t width)
{
    return FitText(font, text, width, true) == text;
}

// The font at the largest size from the label's own down to kSmallestShare of it at which the
// text fits the width; false when it fits at none of them.
bool ShrinkToFit(FontSpec& font, const std::string& text, std::int32_t width)
{
    constexpr std::int32_t kSmallestShare = 60;  // percent: smaller letters are hard to read across a room
    if (FitsWhole(font, text, width)) {
        return true;
    }
    const std::int32_t measured = MeasureTextWidth(font, text);
    const std::int32_t smallest = std::max(font.height * kSmallestShare / 100, 1);
    // The size that would fit if widths followed it exactly, then down until one does.
    for (std::int32_t height = std::min(font.height * width / std::max(measured, 1), font.height - 1);
         height >= smallest; --height) {
        FontSpec smaller = font;
        smaller.height = height;
        if (FitsWhole(smaller, text, width)) {
            font = smaller;
            return true;
        }
    }
    return false;
}

}  // namespace

// A key's label fits its key: at its own size, else smaller, else (null) the key draws its
// icon; the fitting's ellipsis is the last resort for a character key.
ITexture* OnScreenKeyboardWidget::Label(IRenderer& renderer, std::map<std::string, TexturePtr>& cache,
                                        const std::string& text, const FontSpec& textFont, float width)
{
    const auto room = static_cast<std::int32_t>(width);
    const std::string key = text + '\x1f' + std::to_string(room);
    auto found = cache.find(key);
    if (found == cache.end()) {
        FontSpec font = textFont;
        ITexture* made = nullptr;
        if (room > 0 && ShrinkToFit(font, text, room)) {
            made = CreateTextTexture(renderer, font, text, room, true);
        }
        found = cache.emplace(key, TexturePtr(made, DeleteTexture)).first;
    }
    return found->second.get();
}

// Room for a label inside a key of the span, a gap from either edge.
float OnScreenKeyboardWidget::LabelWidth(std::int32_t span) const
{
    const float keyWidth =
        (size.w - gap * static_cast<float>(KeyboardColumns + 1)) / static_cast<float>(KeyboardColumns);
    const auto columns = static_cast<float>(span);
    return columns * keyWidth + (columns - 1.0f) * gap - 2.0f * gap;
}

// Every label of every page, in both cases and all shift states, so that no press renders one.
void OnScreenKeyboardWidget::CreateCachedTextures(IRenderer& renderer)
{
    const ShiftState was = shift;
    for (const KeyPage& page : pages) {
        for (const auto& keys : page) {
            for (const KeyCap& key : keys) {
                for (ShiftState state : {ShiftState::Off, ShiftState::Once, ShiftState::Locked}) {
                    shift = state;
                    Label(renderer, labels, KeyText(key), font, LabelWidth(key.span));
                }
            }
        }
    }
    shift = was;
}

void OnScreenKeyboardWidget::ReleaseCachedTextures()
{
    Widget::ReleaseCachedTextures();
    labels.clear();
    suggestionLabels.clear();
}

void OnScreenKeyboardWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    if (labels.empty()) {
        CreateCachedTextures(renderer);
    }
    const Rect box = GetAbsoluteRect();
    renderer.FillRect(box, panelColor);
    const Point origin{box.x, box.y};
    if (SuggestionsShown()) {
        DrawSuggestions(renderer, origin);
    }
    DrawKeys(renderer, origin);
    if (zone == Zone::Field && field != nullptr) {
        const float radius = Settings.theme.cornerRadius;
        const Color ring = AlphaOf(ringColor) != 0 ? ringColor : (highlightColor | 0xFF000000u);
        renderer.DrawRoundedRect(field->GetAbsoluteRect(), radius, 3.0f, ring);
    }
}

namespace {

void DrawCentred(IRenderer& renderer, ITexture* texture, const Rect& rect)
{
    if (texture == nullptr) {
        return;
    }
    const Rect size = texture->GetRect();
    const float x = rect.x + std::max((rect.w - size.w) / 2.0f, 0.0f);
    renderer.DrawTexture(*texture, Point{x, rect.y + (rect.h - size.h) / 2.0f});
}

}  // namespace

void OnScreenKeyboardWidget::DrawKeys(IRenderer& renderer, const Point& origin)
{
    const KeyPage& page = Page();
    for (std::size_t r = 0; r < page.size(); ++r) {
        for (std::size_t i = 0; i < page[r].size(); ++i) {
            Rect rect = KeyRect(static_cast<std::int32_t>(r), static_cast<std::int32_t>(i));
            rect.x += origin.x;
            rect.y += origin.y;
            const bool highlighted =
                zone == Zone::Keys && static_cast<std::int32_t>(r) == row && static_cast<std::int32_t>(i) == column;
            const bool lit = page[r][i].kind == KeyKind::Shift && shift != ShiftState::Off;
            renderer.FillRect(rect, highlighted ? highlightColor : (lit ? shiftOnColor : keyColor));
            ITexture* label = Label(renderer, labels, KeyText(page[r][i]), font, LabelWidth(page[r][i].span));
            if (label != nullptr) {
                DrawCentred(renderer, label, rect);
            } else {
                DrawKeyIcon(renderer, page[r][i].kind, rect, font.color | 0xFF000000u);
            }
            if (highlighted) {
                DrawRing(renderer, rect);
            }
        }
    }
}

// A key whose label fits at no legible size shows what it does as a shape in the label's
// colour, as large as the key allows: an arrow up for shift, left for backspace, a bar for
// space, a tick for Done; a page key its first letter's worth of a box.
void OnScreenKeyboardWidget::DrawKeyIcon(IRenderer& renderer, KeyKind kind, const Rect& rect, Color color) const
{
    const float side = std::max(std::min(rect.w - 2.0f * gap, rect.h - 2.0f * gap), 4.0f);
    const float cx = rect.x + rect.w / 2.0f;
    const float cy = rect.y + rect.h / 2.0f;
    const float stroke = std::max(std::round(side / 8.0f), 1.0f);
    const auto rows = static_cast<int>(side / 2.0f);
    switch (kind) {
    case KeyKind::Shift:
        for (int i = 0; i < rows; ++i) {  // the head, one row of pixels at a time
            const auto half = static_cast<float>(i);
            renderer.FillRect(Rect{cx - half, cy - side / 2.0f + half, 2.0f * half + 1.0f, 1.0f}, color);
        }
        renderer.FillRect(Rect{cx - stroke, cy, 2.0f * stroke, side / 2.0f}, color);
        break;
    case KeyKind::Backspace:
        for (int i = 0; i < rows; ++i) {
            const auto half = static_cast<float>(i);
            renderer.FillRect(Rect{cx - side / 2.0f + half, cy - half, 1.0f, 2.0f * half + 1.0f}, color);
        }
        renderer.FillRect(Rect{cx, cy - stroke, side / 2.0f, 2.0f * stroke}, color);
        break;
    case KeyKind::Space:
        renderer.FillRect(Rect{cx - side / 2.0f, cy + side / 4.0f, side, stroke}, color);
        renderer.FillRect(Rect{cx - side / 2.0f, cy, stroke, side / 4.0f}, color);
        renderer.FillRect(Rect{cx + side / 2.0f - stroke, cy, stroke, side / 4.0f}, color);
        break;
    case KeyKind::Done: {
        // The tick: a short stroke down to its lowest point, then a long one up to the right.
        const float left = cx - side / 2.0f;
        const float low = cy + side / 4.0f;
        const int down = rows * 2 / 3;
        for (int i = 0; i < down; ++i) {
            const auto step = static_cast<float>(i);
            renderer.FillRect(Rect{left + step, low - static_cast<float>(down) + step, stroke, stroke}, color);
        }
        const auto up = static_cast<int>(side - stroke) - down;
        for (int i = 0; i < up; ++i) {
            const auto step = static_cast<float>(i);
            renderer.FillRect(Rect{left + static_cast<float>(down) + step, low - step * 0.75f, stroke, stroke}, color);
        }
        break;
    }
    default:
        renderer.DrawRect(Rect{cx - side / 4.0f, cy - side / 4.0f, side / 2.0f, side / 2.0f}, color);
        break;
    }
}

// The highlight stands out by more than its fill where a ring colour is set (the TV look).
void OnScreenKeyboardWidget::DrawRing(IRenderer& renderer, const Rect& rect) const
{
    if (AlphaOf(ringColor) != 0) {
        renderer.DrawRoundedRect(rect, Settings.theme.cornerRadius / 2.0f, 2.0f, ringColor);
    }
}

void OnScreenKeyboardWidget::DrawSuggestions(IRenderer& renderer, const Point& origin)
{
    const std::int32_t perLine = SuggestionsPerLine();
    const float width = (size.w - gap * static_cast<float>(perLine + 1)) / static_cast<float>(perLine);
    for (std::size_t i = 0; i < suggestions.size(); ++i) {
        const auto place = static_cast<std::int32_t>(i);
        const std::int32_t line = place / perLine;
        const Rect rect{origin.x + gap + static_cast<float>(place % perLine) * (width + gap),
                        origin.y + gap + static_cast<float>(line) * (RowHeight() + gap), width, RowHeight()};
        const bool highlighted = zone == Zone::Suggestions && static_cast<std::int32_t>(i) == suggestionIndex;
        renderer.FillRect(rect, highlighted ? highlightColor : keyColor);
        DrawCentred(renderer, Label(renderer, suggestionLabels, suggestions[i].text, font, rect.w - 2.0f * gap), rect);
        if (highlighted) {
            DrawRing(renderer, rect);
        }
    }
}

}  // namespace sdl
