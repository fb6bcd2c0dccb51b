// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A caption and any widget on one row, lined up with the choice rows: "Player name   [ada  ]".
/// The caption stands where a ChoiceRowWidget's label does (the same inset, font and vertical
/// centre), the field (the row's child, made with Add) stands at the right where a row's value
/// chips end, as tall as a chip. The focus goes to the field, which takes every action it
/// uses (Up and Down are left to the screen, as from a choice row); while it has the focus the
/// row shows the focus look of a choice row round the whole row in place of the field's own,
/// and a moving highlight slides to and from the whole row.
///
/// Widths: the field keeps `fieldWidth` (0: its natural width, else half the row) while the
/// caption fits beside it; a narrow row shortens the caption, with an ellipsis, down to half of
/// the row, and then narrows the field. Caption and field never meet. The field is named by the
/// caption for narration unless the program named it.

#include <string>

#include "focus_container.h"

namespace sdl {

/// A caption on the left and a field (any widget) on the right, lined up with the choice rows.
class LabelledRowWidget : public FocusContainer {
public:
    /// The caption's font is the theme's default font as it is at this moment.
    explicit LabelledRowWidget(const std::string& captionText = "");

    /// The row's field: its first child, null until one is added.
    Widget* Field() const { return children.empty() ? nullptr : children.front(); }
    /// The text at the left.
    const std::string& Caption() const { return caption; }
    /// Changes the text at the left, and the field's name when the row gave it.
    void SetCaption(const std::string& text);

    /// Whatever has the focus inside the row: the row shows it.
    bool DrawsFocusLookOf(const Widget& /*widget*/) const override { return true; }
    /// The field at the right (see the file comment), named by the caption.
    void Layout() override;
    /// Lays the field out again before each frame: it may have been added or widened since.
    void PrepareForFrame() override;
    /// Lays the field out again for the new size.
    void OnSizeChanged(const Size& newSize) override;
    /// The focus fill while the field has the focus, the caption, the field, then the ring.
    void Draw(IRenderer& renderer) override;
    /// A choice row's look: the theme's focus fill under the content, its ring over it.
    void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer) override;
    /// The caption, shortened to its room, centred vertically at the padding.
    void CreateCachedTextures(IRenderer& renderer) override;
    /// Takes the new theme's font where it kept the one it was given (RestyleThemeFont).
    void OnThemeChanged(const Theme& previous) override;

    FontSpec font;          ///< the caption's
    float padding = 12.0f;  ///< at the row's ends, between caption and field, and half of it above and below the field
    float fieldWidth = 0;   ///< the field's width while there is room; 0: its natural width, else half the row

private:
    /// The caption's room at the current size, in pixels.
    float CaptionRoom() const;
    /// What the field asks for, before the caption's room is taken off.
    float WantedFieldWidth() const;

    std::string caption;
    std::string namedField;  ///< the name the row gave its field, so a new caption follows
};

}  // namespace sdl
