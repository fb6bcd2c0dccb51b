// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A grid of keys typed with a pad into a TextFieldWidget, with a row of suggestions above.
///
/// Moving: Left and Right go to the key before or after in the row, Up and Down to the key of
/// the row above or below under the same column; every edge wraps around to the far side,
/// except Up from the top row, which goes to the suggestions (when there are any), then to the
/// field itself, where Left and Right move the caret; Down comes back. Select presses the
/// highlighted key or chooses the suggestion. Whatever is highlighted: Delete (X) deletes
/// before the caret, repeating while held; Alternate (Y) types a space; PageUp and PageDown
/// (the shoulders) move the caret; Submit (Start) is Done; Back closes the keyboard and puts
/// the text back as it was. Each key press gives the "ok" feedback sound, each move the scroll
/// sounds.
///
/// Shift: one press puts the next letter in upper case, a second press locks it (caps lock), a
/// third lets go. Every label fits its key: at the keyboard's font, else shrunk (down to 60 %
/// of it), else the key shows an icon of what it does. The key labels of every page are rendered once, when the
/// keyboard is first drawn, so that switching pages or case renders nothing; a press re-renders at most the field's
/// text and the suggestions that changed.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "../text/word_suggestions.h"
#include "keyboard_layouts.h"
#include "widget.h"

namespace sdl {

class TextFieldWidget;

/// A pad-driven keyboard typing into a text field, with suggestions from a word list.
class OnScreenKeyboardWidget : public Widget {
public:
    /// Where the highlight is.
    enum class Zone : std::int32_t { Keys = 0, Suggestions = 1, Field = 2 };
    /// How shift stands.
    enum class ShiftState : std::int32_t { Off = 0, Once = 1, Locked = 2 };

    /// Types into `target`, which must outlive it or let it go with ForgetField.
    explicit OnScreenKeyboardWidget(TextFieldWidget& target);

    /// Always: it holds the focus while open.
    bool IsFocusable() override { return true; }
    /// Every action while open: see the file comment.
    bool HandleAction(Action action) override;
    /// Select types the highlighted key or suggestion; Delete, the space, Submit to finish
    /// and Back to close work wherever the highlight is.
    void DescribeActions(std::vector<ActionHint>& hints) const override;
    /// The rows of keys and the suggestions row (when shown), in pixels.
    std::int32_t GetPreferredHeight() override;
    /// The suggestions, the keys, the highlight (and a ring round the field in its zone).
    void Draw(IRenderer& renderer) override;
    /// Renders every page's key labels.
    void CreateCachedTextures(IRenderer& renderer) override;
    /// Lets go of the key and suggestion textures.
    void ReleaseCachedTextures() override;
    /// Takes the new theme's font and colours where it kept those it was made with.
    void OnThemeChanged(const Theme& previous) override;

    /// The field is going: the keyboard types nowhere and closes at its next action.
    void ForgetField() { field = nullptr; }
    /// The field it types into, or null once the field is gone (destroyed, or let go of).
    TextFieldWidget* Field() const { return field; }
    /// Finds the suggestions again for the field's text and caret (after it changed).
    void UpdateSuggestions();
    /// Completes from these words from now on (the field's list changed while open).
    void SetWords(const std::vector<std::string>& newWords);

    /// The page shown now.
    const KeyPage& Page() const { return pages[static_cast<std::size_t>(pageKind)]; }
    /// Which page that is.
    KeyPageKind PageKind() const { return pageKind; }
    /// The highlighted key's row, top row 0.
    std::int32_t Row() const { return row; }
    /// The highlighted key's index in its row (not its column: wide keys span several).
    std::int32_t Column() const { return column; }
    /// Where the highlight is: keys, suggestions or the field.
    Zone CurrentZone() const { return zone; }
    /// Whether the next letter, or every letter, is in upper case.
    ShiftState Shift() const { return shift; }
    /// The suggestions shown now, at most suggestionCount (MaxSuggestions by default).
    const std::vector<Suggestion>& Suggestions() const { return suggestions; }
    /// The highlighted suggestion's index.
    std::int32_t SuggestionIndex() const { return suggestionIndex; }
    /// What the key types now (its upper case while shifted), or its label.
    std::string KeyText(const KeyCap& key) const;
    /// The highlighted key's rectangle relative to the keyboard (for tests and pictures).
    Rect KeyRect(std::int32_t keyRow, std::int32_t keyIndex) const;

    /// The highlighted key's text or label (a suggestion, the field's name), so that each move
    /// is spoken.
    std::string GetAccessibleName() const override;
    /// The field's text as its own value tells it (a count in password mode), so that each key
    /// press is spoken.
    std::string GetAccessibleValue() const override;

    static constexpr std::size_t MaxSuggestions = 2;  ///< shown side by side
    FontSpec font;                                    ///< of the key labels; the theme's default font when made
    Color keyColor = 0x3a3a3a;                        ///< each key's fill
    Color panelColor = 0x181818;                      ///< behind the keys
    Color highlightColor = 0x2f6fd0;                  ///< the highlighted key, suggestion or field ring
    Color shiftOnColor = 0x1d4680;                    ///< the shift key while shift or caps lock is on
    Color textColor = 0xFFFFFF;                       ///< key labels and suggestions
    /// 0xAARRGGBB: a ring round the highlight and the field; alpha 0 (the default) rings the
    /// field in highlightColor and the highlight not at all.
    Color ringColor = 0;
    float keyHeight = 44.0f;  ///< each row's height at least; taller where the labels' font needs it
    float gap = 4.0f;         ///< between keys and around them
    /// How many suggestions show at most; 0 (the default) is MaxSuggestions.
    std::size_t suggestionCount = 0;
    /// How many stand side by side before the next line; 0 (the default) is MaxSuggestions.
    /// Up and Down move between lines, Left and Right through all of them in order.
    std::size_t suggestionsPerLine = 0;

private:
    /// The colours the keyboard takes from a theme when made.
    struct ThemeColors {
        Color key = 0x3a3a3a;
        Color panel = 0x181818;
        Color highlight = 0x2f6fd0;
        Color shiftOn = 0x1d4680;
        Color text = 0xFFFFFF;
        Color ring = 0;
    };
    static ThemeColors ColorsOf(const Theme& theme);
    bool HandleEverywhere(Action action);
    void MoveInKeys(Action action);
    void MoveInSuggestions(Action action);
    void MoveInField(Action action);
    void MoveVertically(int step);
    void PressKey(const KeyCap& key);
    void Press(const Suggestion& suggestion);
    void SwitchPage(KeyPageKind kind);
    void Finish(bool keepText);
    std::int32_t ColumnOf(std::int32_t keyRow, std::int32_t keyIndex) const;
    std::int32_t IndexAtColumn(std::int32_t keyRow, std::int32_t atColumn) const;
    bool SuggestionsShown() const;
    std::size_t SuggestionsShownAtMost() const;
    std::int32_t SuggestionsPerLine() const;
    std::int32_t SuggestionLines() const;
    float SuggestionsHeight() const;
    float RowHeight() const;
    void EnterTopRow();
    void EnterSuggestionLine(bool first);
    static ITexture* Label(IRenderer& renderer, std::map<std::string, TexturePtr>& cache, const std::string& text,
                           const FontSpec& textFont, float width);
    void DrawKeys(IRenderer& renderer, const Point& origin);
    void DrawSuggestions(IRenderer& renderer, const Point& origin);
    void DrawRing(IRenderer& renderer, const Rect& rect) const;
    float LabelWidth(std::int32_t span) const;
    void DrawKeyIcon(IRenderer& renderer, KeyKind kind, const Rect& rect, Color color) const;

    WidgetRef<TextFieldWidget> field;  ///< not owned; null once the field is gone
    std::vector<KeyPage> pages;
    KeyPageKind pageKind = KeyPageKind::Letters;
    std::int32_t row = 1;
    std::int32_t column = 0;
    std::int32_t wantedColumn = 0;  ///< kept across rows of wide keys, so Up then Down comes back
    Zone zone = Zone::Keys;
    ShiftState shift = ShiftState::Off;
    WordSuggestions words;
    std::vector<Suggestion> suggestions;
    std::int32_t suggestionIndex = 0;
    std::map<std::string, TexturePtr> labels;            ///< key labels of every page, by text and room
    std::map<std::string, TexturePtr> suggestionLabels;  ///< the suggestions shown, by text
};

}  // namespace sdl
