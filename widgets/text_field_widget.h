// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// One line of text the player types, with a caret. Select starts editing: from a keyboard the
/// keys type (SDL's text input, the input method's composition shown underlined at the caret);
/// from a pad an on-screen keyboard opens below the field on the nearest ScreenStack, and
/// physical keys type as well. While editing, Left and Right move the caret, Back ends editing
/// and puts the text back as it was, Start (Submit) or Return submits. Up and Down end editing
/// with the text kept and move the focus on.
///
/// The text is drawn by the toolkit's one text path (every script), scrolled so that the caret
/// stays in sight; only the part of a long text around the caret is rendered (TextWindow). The caret does not blink: an
/// idle program draws nothing. The text's texture is made again only when what it shows changes; the caret and the
/// scroll are fills and offsets.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../events/text_input.h"
#include "../text/text_edit_buffer.h"
#include "keyboard_layouts.h"
#include "text_window.h"
#include "widget.h"

namespace sdl {

class OnScreenKeyboardWidget;
class ScreenWidget;

/// One line of text the player types, with a caret, a placeholder and a password mode.
class TextFieldWidget : public Widget, public ITextInputTarget {
public:
    /// The placeholder shows, dimmed, while the field is empty.
    explicit TextFieldWidget(const std::string& placeholderText = "");
    /// Stops editing (the keyboard closes) first.
    ~TextFieldWidget() override;

    /// Always: the field is there to be typed in.
    bool IsFocusable() override { return true; }
    /// Select starts editing; while editing see the file comment.
    bool HandleAction(Action action) override;
    /// Select to edit; while editing, Select (or Submit) to finish, Back to stop, Delete, and
    /// the space of the pad's second face button.
    void DescribeActions(std::vector<ActionHint>& hints) const override;
    /// Keys, typed text and composition while editing.
    bool OnTextInputEvent(const SDL_Event& event) override;
    /// Its screen is no longer in front: editing ends with the text kept.
    void OnTextInputWithdrawn() override;
    /// The font's height and a half, like a label.
    std::int32_t GetPreferredHeight() override;
    /// The box, the text (or placeholder) scrolled to the caret, the caret while editing.
    void Draw(IRenderer& renderer) override;
    /// Renders what the field shows now.
    void CreateCachedTextures(IRenderer& renderer) override;
    /// Lets go of its textures.
    void ReleaseCachedTextures() override;
    /// Takes the new theme's font and colours where it kept those it was made with.
    void OnThemeChanged(const Theme& previous) override;

    /// The text, valid UTF-8.
    const std::string& Text() const { return buffer.Text(); }
    /// Replaces the text (cleaned, cut to the maximum length), caret at the end; no onChanged.
    void SetText(const std::string& newText);
    /// The most code points the field takes (0: no limit); a longer text is cut.
    void SetMaximumLength(std::int32_t codePoints);
    /// The words the on-screen keyboard offers completions from; empty hides its row.
    void SetSuggestionWords(std::vector<std::string> words);
    /// The words given to SetSuggestionWords.
    const std::vector<std::string>& SuggestionWords() const { return suggestionWords; }

    /// Starts editing as Select does; `withKeyboard` opens the on-screen keyboard.
    void BeginEditing(bool withKeyboard);
    /// Ends editing: the text stays, or goes back to what it was when editing began.
    void EndEditing(bool keepText);
    /// Ends editing with the text kept and calls onSubmit.
    void Submit();
    /// Whether the field is being edited.
    bool Editing() const { return editing; }
    /// The text's query form (SearchQuery, text/search_query.h): the words without the white
    /// space around them, one space between them.
    const std::string& Query() const { return query; }
    /// The on-screen keyboard open for this field, or null (also once its screen is gone,
    /// whoever removed it: typing goes on with physical keys).
    OnScreenKeyboardWidget* Keyboard() const { return keyboard; }

    // Editing operations, for the on-screen keyboard and programs; each true when it changed
    // something, and onChanged is called when the text changed.
    bool Type(const std::string& utf8);                                          ///< inserts at the caret
    bool Backspace();                                                            ///< deletes before the caret
    bool MoveCaret(int step);                                                    ///< -1 left, +1 right
    bool ReplaceBeforeCaret(std::size_t begin, const std::string& replacement);  ///< a suggestion
    /// The editing state: the text and its caret.
    const TextEditBuffer& Buffer() const { return buffer; }
    /// The input method's text being composed (not yet part of the text); empty when none.
    const std::string& Composition() const { return composition; }

    /// Its placeholder, unless the program named it.
    std::string GetAccessibleName() const override;
    /// TextField.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::TextField; }
    /// The text; in password mode only how many characters it has ("8 characters").
    std::string GetAccessibleValue() const override;

    std::string placeholder;            ///< shown dimmed while the field is empty
    bool password = false;              ///< shows a dot for each character, never the text
    FontSpec font;                      ///< the text's font; the theme's default font when made
    Color boxColor = 0x202020;          ///< behind the text
    Color placeholderColor = 0x909090;  ///< the placeholder's text
    Color caretColor = 0xFFFFFF;        ///< the caret and the composition's underline
    float padding = 8.0f;  ///< between the box's edges and the text; in the TV look 16 layout units when made
    LetterOrder letterOrder = LetterOrder::Qwerty;  ///< the on-screen keyboard's letters
    /// The language of the on-screen keyboard's accents page ("de", "fr"); empty: the language
    /// the system prefers.
    std::string keyboardLanguage;
    bool onScreenKeyboard = true;  ///< false: Select from a pad edits with physical keys only
    /// Told the text after each change the player makes.
    std::function<void(const std::string& text)> onChanged;
    /// Told the text when the player submits it.
    std::function<void(const std::string& text)> onSubmit;
    /// 0xAARRGGBB: a ring round the box. Alpha 0 (the default) draws one only where the box does
    /// not reach the theme's textContrast against what lies behind it (a dialog's panel, the
    /// theme's backdrop), in the dimmest colour toward the text's that does.
    Color edgeColor = 0;
    /// A search field's callback: told the query form of the text (Query()) after a change the
    /// player makes, Back's putting the old text back included, only when that form changed.
    /// A chosen suggestion's trailing space, or a second space between words, tells nothing.
    std::function<void(const std::string& query)> onQueryChanged;

private:
    /// The colours the field takes from a theme when made.
    struct ThemeColors {
        Color box = 0x202020;
        Color placeholder = 0x909090;
        Color caret = 0xFFFFFF;
    };
    static ThemeColors ColorsOf(const Theme& theme);
    static float PaddingOf(const Theme& theme);
    std::string ShownPiece(std::size_t from, std::size_t to) const;
    std::size_t ShownCaret() const;
    std::string FollowCaret();
    void CaretMoved();
    bool OnKeyDown(std::int32_t keycode);
    void Changed();
    void TellChanged();
    void MeasureCaret(const std::string& shown);
    void OpenKeyboard();
    void CloseKeyboard();
    ScreenWidget* OwnScreen() const;
    std::vector<Color> BehindColors() const;
    Color EdgeColor();

    TextEditBuffer buffer;
    std::string textBefore;   ///< what Back puts back
    std::string query;        ///< the text's query form, as onQueryChanged was last told it
    std::string composition;  ///< the input method's text being composed
    bool editing = false;
    WidgetRef<OnScreenKeyboardWidget> keyboard;  ///< on its own screen of the stack; not owned
    std::vector<std::string> suggestionWords;
    std::string renderedText;  ///< what the cached text texture shows
    std::int32_t scroll = 0;   ///< pixels of the text scrolled out at the left
    std::string measuredText;  ///< what caretX and compositionX were measured for
    std::size_t measuredCaret = std::string::npos;
    std::int32_t caretX = 0;         ///< the caret's place from the text's left edge
    std::int32_t compositionX = 0;   ///< where the composition starts, from the same edge
    TextWindow view;                 ///< the part of the text rendered; scroll and caretX count from its start
    std::int32_t caretOnScreen = 0;  ///< the caret's place in the field at the last frame
    std::vector<Color> edgeBehind;   ///< what derivedEdge was found for, with edgeBox
    Color edgeBox = 0;
    Color edgeText = 0;
    double edgeRatio = 0.0;
    Color derivedEdge = 0;
    bool scrollFromCaret = false;  ///< the window moved by an unmeasured amount: scroll from caretOnScreen
};

}  // namespace sdl
