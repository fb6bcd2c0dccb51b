// SPDX-License-Identifier: Zlib
#include "widgets/text_field_widget.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "events/event_manager.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "render/contrast.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "render/rect_math.h"
#include "resources/text_texture.h"
#include "text/search_query.h"
#include "text/shaped_line.h"
#include "widgets/dialog_widget.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"
#include "widgets/keyboard_screen.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {

constexpr const char* kDot = "\xE2\x80\xA2";  // U+2022 BULLET, one for each character of a password
constexpr float kCaretWidth = 2.0f;
constexpr std::int32_t kMaxTextureWidth = 8192;  // what every GPU takes
constexpr float kTvPaddingUnits = 16.0f;         // two of the TV look's grid steps
// Above the theme's ratio, so that rounding in the blending never takes a colour under it.
constexpr float kContrastMargin = 0.25f;

std::string Dots(std::int32_t count)
{
    std::string dots;
    for (std::int32_t i = 0; i < count; ++i) {
        dots += kDot;
    }
    return dots;
}

ScreenStack* NearestStack(Widget* from)
{
    for (Widget* widget = from; widget != nullptr; widget = widget->parent) {
        if (auto* stack = dynamic_cast<ScreenStack*>(widget)) {
            return stack;
        }
    }
    return nullptr;
}

}  // namespace

TextFieldWidget::TextFieldWidget(const std::string& placeholderText)
    : placeholder(placeholderText), font(Settings.theme.defaultFont)
{
    SetVerticalAlignment(VerticalAlignment::Center);
    const ThemeColors colors = ColorsOf(Settings.theme);
    boxColor = colors.box;
    caretColor = colors.caret;
    placeholderColor = colors.placeholder;
    if (const float themePadding = PaddingOf(Settings.theme); themePadding > 0.0f) {
        padding = themePadding;
    }
}

// The TV look pads a field's text by two of its grid steps; the plain look keeps the field's own.
float TextFieldWidget::PaddingOf(const Theme& theme)
{
    return AlphaOf(theme.cardColor) != 0 ? static_cast<float>(LayoutPixels(kTvPaddingUnits, theme.layoutScale)) : 0.0f;
}

TextFieldWidget::ThemeColors TextFieldWidget::ColorsOf(const Theme& theme)
{
    ThemeColors colors;
    if (AlphaOf(theme.cardColor) != 0) {
        // The TV look: a card of the theme's, its text colour, the placeholder as dim as the
        // theme's contrast allows.
        colors.box = theme.cardColor & 0xFFFFFFu;
        colors.caret = theme.defaultFont.color & 0xFFFFFFu;
        colors.placeholder =
            ColorWithContrast(colors.box, colors.caret, {colors.box}, theme.textContrast + kContrastMargin);
    }
    return colors;
}

void TextFieldWidget::OnThemeChanged(const Theme& previous)
{
    RestyleThemeFont(font, previous);
    const ThemeColors before = ColorsOf(previous);
    const ThemeColors now = ColorsOf(Settings.theme);
    RestyleValue(boxColor, before.box, now.box);
    RestyleValue(caretColor, before.caret, now.caret);
    RestyleValue(placeholderColor, before.placeholder, now.placeholder);
    if (const float themePadding = PaddingOf(Settings.theme); themePadding > 0.0f) {
        const float previousPadding = PaddingOf(previous);
        RestyleValue(padding, previousPadding > 0.0f ? previousPadding : padding, themePadding);
    }
    measuredText.clear();
    measuredCaret = std::string::npos;
    edgeRatio = -1.0;  // the edge is found again against the new colours
    Widget::OnThemeChanged(previous);
}

TextFieldWidget::~TextFieldWidget()
{
    if (OnScreenKeyboardWidget* open = keyboard) {
        open->ForgetField();  // its screen closes itself; the stack may be going as well
        keyboard = nullptr;
    }
    if (TextInputTarget() == this) {
        SetTextInputTarget(nullptr);
    }
}

std::int32_t TextFieldWidget::GetPreferredHeight()
{
    return static_cast<std::int32_t>(static_cast<float>(font.height) * 1.5f + padding);
}

void TextFieldWidget::SetText(const std::string& newText)
{
    buffer.SetText(newText);
    query = SearchQuery(buffer.Text());  // the program's own text: it searches for it itself
    view.Reset();
    composition.clear();
    if (keyboard != nullptr) {
        keyboard->UpdateSuggestions();
    }
    redrawRequested = true;
}

void TextFieldWidget::SetMaximumLength(std::int32_t codePoints)
{
    buffer.SetMaximumLength(codePoints);
    view.Reset();
}

void TextFieldWidget::SetSuggestionWords(std::vector<std::string> words)
{
    suggestionWords = std::move(words);
    if (keyboard != nullptr) {
        keyboard->SetWords(suggestionWords);
    }
}

void TextFieldWidget::BeginEditing(bool withKeyboard)
{
    if (!editing) {
        editing = true;
        textBefore = buffer.Text();
        buffer.MoveEnd();
        SetTextInputTarget(this);
    }
    if (withKeyboard && keyboard == nullptr) {
        OpenKeyboard();
    }
}

void TextFieldWidget::EndEditing(bool keepText)
{
    if (!editing) {
        return;
    }
    editing = false;
    composition.clear();
    if (TextInputTarget() == this) {
        SetTextInputTarget(nullptr);
    }
    CloseKeyboard();
    if (!keepText && buffer.Text() != textBefore) {
        buffer.SetText(textBefore);
        view.Reset();
        TellChanged();
    }
}

void TextFieldWidget::Submit()
{
    EndEditing(true);
    UserFeedbackManager::Signal(kSelectEvent);
    if (onSubmit) {
        onSubmit(buffer.Text());
    }
}

void TextFieldWidget::OpenKeyboard()
{
    if (!onScreenKeyboard) {
        return;
    }
    ScreenStack* stack = NearestStack(parent);
    if (stack == nullptr) {
        return;  // no screens to open it on: physical keys still type
    }
    auto& screen = stack->Push<KeyboardScreen>(*this);
    keyboard = &screen.Keyboard();
}

void TextFieldWidget::CloseKeyboard()
{
    OnScreenKeyboardWidget* open = keyboard;
    if (open == nullptr) {
        return;
    }
    keyboard = nullptr;
    open->ForgetField();
    auto* screen = dynamic_cast<KeyboardScreen*>(open->parent);
    auto* stack = screen != nullptr ? dynamic_cast<ScreenStack*>(screen->parent) : nullptr;
    if (stack != nullptr) {
        stack->Remove(*screen);  // wherever it stands: a screen the program pushed over it stays
    }
}

void TextFieldWidget::Changed()
{
    if (keyboard != nullptr) {
        keyboard->UpdateSuggestions();
    }
    TellChanged();
}

void TextFieldWidget::TellChanged()
{
    if (onChanged) {
        onChanged(buffer.Text());
    }
    std::string now = SearchQuery(buffer.Text());
    if (now != query) {
        query = std::move(now);
        if (onQueryChanged) {
            onQueryChanged(query);
        }
    }
}

bool TextFieldWidget::Type(const std::string& utf8)
{
    if (!buffer.Insert(utf8)) {
        return false;
    }
    Changed();
    return true;
}

bool TextFieldWidget::Backspace()
{
    if (!buffer.DeleteBackward()) {
        return false;
    }
    Changed();
    return true;
}

bool TextFieldWidget::MoveCaret(int step)
{
    const bool moved = step < 0 ? buffer.MoveLeft() : buffer.MoveRight();
    if (moved) {
        CaretMoved();
    }
    return moved;
}

// However the caret moves, the suggestions are for the text before it: a stale one would
// replace the wrong bytes when chosen.
void TextFieldWidget::CaretMoved()
{
    if (keyboard != nullptr) {
        keyboard->UpdateSuggestions();
    }
}

bool TextFieldWidget::ReplaceBeforeCaret(std::size_t begin, const std::string& replacement)
{
    if (!buffer.ReplaceBeforeCaret(begin, replacement)) {
        return false;
    }
    view.Reset();
    Changed();
    return true;
}

void TextFieldWidget::DescribeActions(std::vector<ActionHint>& hints) const
{
    if (!editing) {
        hints.push_back(ActionHint{Action::Select, "Edit"});
        return;
    }
    hints.push_back(ActionHint{Action::Select, "Done"});
    hints.push_back(ActionHint{Action::Back, "Cancel"});
    hints.push_back(ActionHint{Action::Delete, "Delete"});
    hints.push_back(ActionHint{Action::Alternate, "Space"});
}

bool TextFieldWidget::HandleAction(Action action)
{
    if (!editing) {
        if (action != Action::Select) {
            return false;
        }
        BeginEditing(!LastInputFromKeyboard());
        UserFeedbackManager::Signal(kSelectEvent);
        return true;
    }
    switch (action) {
    case Action::Left:
    case Action::PageUp:
        MoveCaret(-1);
        return true;
    case Action::Right:
    case Action::PageDown:
        MoveCaret(+1);
        return true;
    case Action::Delete:
        Backspace();
        return true;
    case Action::Alternate:
        Type(" ");
        return true;
    case Action::Select:
    case Action::Submit:
        Submit();
        return true;
    case Action::Back:
        EndEditing(false);
        UserFeedbackManager::Signal(kBackEvent);
        return true;
    case Action::Up:
    case Action::Down:
        EndEditing(true);  // the focus moves on with the text kept
        return false;
    default:
        return false;
    }
}

void TextFieldWidget::OnTextInputWithdrawn()
{
    EndEditing(true);
}

bool TextFieldWidget::OnTextInputEvent(const SDL_Event& event)
{
    if (!editing) {
        return false;
    }
    switch (event.type) {
    case SDL_TEXTINPUT:
        composition.clear();
        Type(event.text.text);
        return true;
    case SDL_TEXTEDITING:
        composition = TextEditBuffer::Clean(event.edit.text);
        return true;
    case SDL_KEYDOWN:
        return OnKeyDown(event.key.keysym.sym);
    case SDL_KEYUP:
        return event.key.keysym.sym != SDLK_UP && event.key.keysym.sym != SDLK_DOWN;
    default:
        return false;
    }
}

// Every key but Up and Down is the field's while it edits: keys that type come back as text.
bool TextFieldWidget::OnKeyDown(std::int32_t keycode)
{
    if (!composition.empty()) {
        return true;  // the input method edits its composition with these keys
    }
    switch (keycode) {
    case SDLK_BACKSPACE:
        Backspace();
        return true;
    case SDLK_DELETE:
        if (buffer.DeleteForward()) {
            Changed();
        }
        return true;
    case SDLK_LEFT:
        MoveCaret(-1);
        return true;
    case SDLK_RIGHT:
        MoveCaret(+1);
        return true;
    case SDLK_HOME:
        if (buffer.MoveHome()) {
            CaretMoved();
        }
        return true;
    case SDLK_END:
        if (buffer.MoveEnd()) {
            CaretMoved();
        }
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        Submit();
        return true;
    case SDLK_ESCAPE:
        EndEditing(false);
        UserFeedbackManager::Signal(kBackEvent);
        return true;
    case SDLK_UP:
    case SDLK_DOWN:
        EndEditing(true);
        return false;
    default:
        return true;
    }
}

// The window's bytes as the field shows them: the composition at the caret, dots for a password.
std::string TextFieldWidget::ShownPiece(std::size_t from, std::size_t to) const
{
    const std::string& text = buffer.Text();
    const std::size_t caret = buffer.Caret();
    if (caret < from || caret > to) {
        const std::string piece = text.substr(from, to - from);
        return password ? Dots(TextEditBuffer::CountCodePoints(piece)) : piece;
    }
    std::string shown = text.substr(from, caret - from) + composition + text.substr(caret, to - caret);
    return password ? Dots(TextEditBuffer::CountCodePoints(shown)) : shown;
}

// Where the caret stands in the window's ShownPiece: after the composition.
std::size_t TextFieldWidget::ShownCaret() const
{
    const std::string before = buffer.Text().substr(view.Begin(), buffer.Caret() - view.Begin()) + composition;
    return password ? Dots(TextEditBuffer::CountCodePoints(before)).size() : before.size();
}

// Moves the window with the caret (see widgets/text_window.h) and returns what it shows. The
// scroll follows the window's start, so that the picture does not jump when it moves.
std::string TextFieldWidget::FollowCaret()
{
    const auto reach = static_cast<std::int32_t>(std::max(size.w - 2.0f * padding, 1.0f));
    const TextWindow::Measure measure = [this](std::size_t from, std::size_t to) {
        const std::string piece = buffer.Text().substr(from, to - from);
        return MeasureTextWidth(font, password ? Dots(TextEditBuffer::CountCodePoints(piece)) : piece);
    };
    if (view.Follow(buffer.Text(), buffer.Caret(), reach, measure)) {
        if (view.StartShift() == TextWindow::Unknown) {
            scrollFromCaret = true;
        } else {
            scroll -= view.StartShift();
        }
    }
    return ShownPiece(view.Begin(), view.End());
}

void TextFieldWidget::CreateCachedTextures(IRenderer& renderer)
{
    const std::string shown = FollowCaret();
    renderedText = shown;
    FontSpec textFont = font;
    std::string text = shown;
    if (shown.empty()) {
        textFont.color = placeholderColor;
        text = placeholder;
    }
    // Only the window is rendered, fitted under what every GPU takes.
    ITexture* texture = CreateTextTexture(renderer, textFont, text, kMaxTextureWidth, false);
    if (texture != nullptr) {
        AddCachedTexture(texture, Point{});
    }
}

void TextFieldWidget::ReleaseCachedTextures()
{
    Widget::ReleaseCachedTextures();
    renderedText.clear();
}

void TextFieldWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    const std::string shown = FollowCaret();
    if (!cachedTextures.empty() && shown != renderedText) {
        ReleaseCachedTextures();
    }
    if (cachedTextures.empty()) {
        CreateCachedTextures(renderer);
    }
    MeasureCaret(shown);
    const Rect box = GetAbsoluteRect();
    const float radius = Settings.theme.cornerRadius;
    if (radius > 0.0f) {
        renderer.FillRoundedRect(box, radius, boxColor | 0xFF000000u);  // the TV look's cards are round
    } else {
        renderer.FillRect(box, boxColor);
    }
    const Color edge = EdgeColor();
    if (AlphaOf(edge) != 0) {
        const float thickness = std::max(std::round(static_cast<float>(Settings.theme.focusOutlineWidth) / 2.0f), 2.0f);
        renderer.DrawRoundedRect(box, radius, thickness, edge);
    }
    const float innerWidth = std::max(box.w - 2.0f * padding, 1.0f);
    if (scrollFromCaret) {
        scroll = caretX - caretOnScreen;  // the window moved far: the caret keeps its place on screen
        scrollFromCaret = false;
    }
    // Scrolled just enough that the caret stays inside.
    scroll = std::clamp(scroll, caretX - static_cast<std::int32_t>(innerWidth - kCaretWidth), caretX);
    scroll = std::max(scroll, 0);
    caretOnScreen = caretX - scroll;
    const Rect inner{box.x + padding, box.y, innerWidth, box.h};
    const Rect previous = renderer.SetClipRect(inner);
    if (previous.w > 0.0f && previous.h > 0.0f) {
        const Rect clip = Intersection(inner, previous);  // inside a list that clips already
        if (clip.w <= 0.0f || clip.h <= 0.0f) {
            renderer.SetClipRect(previous);
            return;
        }
        renderer.SetClipRect(clip);
    }
    const float textHeight = static_cast<float>(font.height) * 1.2f;
    for (const CachedTexture& cached : cachedTextures) {
        if (!cached.texture) {
            continue;
        }
        const Rect textRect = cached.texture->GetRect();
        const float y = box.y + (box.h - textRect.h) / 2.0f;
        renderer.DrawTexture(*cached.texture, Point{inner.x - static_cast<float>(scroll), y});
    }
    if (editing) {
        const float x = inner.x + static_cast<float>(caretX - scroll);
        const float top = box.y + (box.h - textHeight) / 2.0f;
        if (!composition.empty()) {
            const float start = inner.x + static_cast<float>(compositionX - scroll);
            renderer.FillRect(Rect{std::min(start, x), top + textHeight - 2.0f, std::abs(x - start), 2.0f}, caretColor);
        }
        renderer.FillRect(Rect{x, top, kCaretWidth, textHeight}, caretColor);
    }
    renderer.SetClipRect(previous);
    if (focused && &FocusLookOwner(*this) == this) {  // a row around it may show the focus instead
        DrawFocusRing(renderer, box);
    }
}

// Measured again only when the text shown or the caret changed: shaped text costs a line
// layout per measurement, and a frame is drawn for every move elsewhere on the screen.
void TextFieldWidget::MeasureCaret(const std::string& shown)
{
    const std::size_t caretAt = ShownCaret();
    if (shown == measuredText && caretAt == measuredCaret) {
        return;
    }
    measuredText = shown;
    measuredCaret = caretAt;
    const std::size_t composed =
        password ? Dots(TextEditBuffer::CountCodePoints(composition)).size() : composition.size();
    caretX = MeasureTextWidth(font, shown.substr(0, caretAt));
    compositionX = composed == 0 ? caretX : MeasureTextWidth(font, shown.substr(0, caretAt - composed));
    if (ShapedLine::ParagraphLevelOf(shown) == 1) {
        // A right-to-left line starts at the right: the caret stands that far from the right
        // edge (exact for text of one direction; inside mixed text it is near its place).
        const std::int32_t whole = MeasureTextWidth(font, shown);
        caretX = whole - caretX;
        compositionX = whole - compositionX;
    }
}

// What lies behind the field: the panel of the dialog it is on, else the backdrop of the
// theme's screens; nothing known (the plain look's window) gives none.
std::vector<Color> TextFieldWidget::BehindColors() const
{
    for (Widget* widget = parent; widget != nullptr; widget = widget->parent) {
        if (auto* dialog = dynamic_cast<DialogWidget*>(widget)) {
            return {dialog->panelColor};
        }
    }
    const Theme& theme = Settings.theme;
    if (AlphaOf(theme.backdropTop) != 0) {
        return {theme.backdropTop, theme.backdropBottom};
    }
    return {};
}

// The edge that makes the box stand out where its colour alone does not reach the theme's
// contrast against what lies behind (the high-contrast backdrop, a dialog's panel): the
// dimmest colour toward the text's that does.
Color TextFieldWidget::EdgeColor()
{
    if (AlphaOf(edgeColor) != 0) {
        return edgeColor;
    }
    const std::vector<Color> behind = BehindColors();
    const auto ratio = static_cast<double>(Settings.theme.textContrast);
    if (behind == edgeBehind && boxColor == edgeBox && font.color == edgeText && ratio == edgeRatio) {
        return derivedEdge;
    }
    edgeBehind = behind;
    edgeBox = boxColor;
    edgeText = font.color;
    edgeRatio = ratio;
    const bool standsOut = std::all_of(behind.begin(), behind.end(),
                                       [&](Color colour) { return ContrastRatio(boxColor, colour) >= ratio; });
    derivedEdge = behind.empty() || standsOut
                      ? 0
                      : ColorWithContrast(boxColor, font.color, behind, ratio + kContrastMargin) | 0xFF000000u;
    return derivedEdge;
}

std::string TextFieldWidget::GetAccessibleName() const
{
    return accessibleName.empty() ? placeholder : accessibleName;
}

std::string TextFieldWidget::GetAccessibleValue() const
{
    if (password) {
        const std::int32_t count = buffer.Length();
        return std::to_string(count) + (count == 1 ? " character" : " characters");
    }
    return buffer.Text();
}

}  // namespace sdl
