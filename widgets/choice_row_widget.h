// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// One setting and its values on a row: "Sound      Off  [On]". Left and Right choose the value
/// before or after (the "scrollh" feedback sound; "scrollend" at either end unless it wraps)
/// and call onChanged with the new index; Up and Down are left to the screen, so the focus
/// moves between rows. The chosen value sits on a chip of `chosenColor` whether the row has
/// the focus or not; the focus is the theme's fill and ring around the whole row, so the two
/// never look alike.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "widget.h"

namespace sdl {

/// A setting's label and its values on one row; Left and Right choose the value.
class ChoiceRowWidget : public Widget {
public:
    /// The texts' font is the theme's default font as it is at this moment.
    explicit ChoiceRowWidget(const std::string& labelText = "", std::vector<std::string> valueTexts = {});

    /// Always: the row is there to be changed.
    bool IsFocusable() override { return true; }
    /// Left and Right step the value, with sound and onChanged; every other action is left.
    bool HandleAction(Action action) override;
    /// Right (and Left) to change the value, when the row has more than one.
    void DescribeActions(std::vector<ActionHint>& hints) const override;
    /// The chosen value's chip, the texts, then the focus ring round the row while focused.
    void Draw(IRenderer& renderer) override;
    /// The focus fill under the texts, the focus ring over them.
    void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer) override;
    /// The label at the left, the values side by side at the right, each centred on its chip;
    /// in a row too narrow for both, the label shortened and only the values around the chosen
    /// one, never over each other.
    void CreateCachedTextures(IRenderer& renderer) override;
    /// Takes the new theme's font where it kept the one it was given (RestyleThemeFont).
    void OnThemeChanged(const Theme& previous) override;

    /// The index of the chosen value.
    std::int32_t SelectedIndex() const { return selected; }
    /// Clamped to the values; no onChanged and no sound, as for a program setting it up.
    void SetSelectedIndex(std::int32_t index);
    /// The setting's name shown at the left.
    const std::string& Label() const { return label; }
    /// The values to choose from, in their order on the row.
    const std::vector<std::string>& Values() const { return values; }

    /// The program's name for it, else the setting's label.
    std::string GetAccessibleName() const override { return accessibleName.empty() ? label : accessibleName; }
    /// ChoiceRow.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::ChoiceRow; }
    /// The chosen value's text; empty when the row has no values.
    std::string GetAccessibleValue() const override;
    /// The chosen value's place among the values.
    AccessiblePosition GetAccessiblePosition() const override;

    /// Told the new index when the user changes the value; may be empty.
    std::function<void(std::int32_t index)> onChanged;
    bool wrap = false;             ///< past the last value comes the first
    FontSpec font;                 ///< of the label and the values
    Color chosenColor = 0x5a5a5a;  ///< the chip behind the chosen value
    float padding = 12.0f;         ///< at the row's ends, and around each value's text

protected:
    /// The theme's focus fill, with the chosen value's chip kept on top of it.
    void DrawFocusBackground(IRenderer& renderer) override;

private:
    void DrawChosenChip(IRenderer& renderer) const;
    ITexture* MakeText(IRenderer& renderer, const std::string& text, std::int32_t maximumWidth,
                       bool ellipsis = false) const;
    static float TextWidth(ITexture* texture);
    /// A text texture the row owns until it adds it to its textures.
    using TextTexture = std::unique_ptr<ITexture, void (*)(ITexture*)>;
    /// Space between two values' chips.
    float Between() const { return padding * 0.5f; }
    void ShortenChosen(IRenderer& renderer, TextTexture& text, float room) const;
    std::pair<size_t, size_t> RunAround(size_t chosen, const std::vector<float>& chipWidths, float room) const;
    void PlaceValues(std::vector<TextTexture>& texts, const std::vector<float>& chipWidths,
                     std::pair<size_t, size_t> run);
    void AddCentredVertically(ITexture* texture, float x);

    std::string label;
    std::vector<std::string> values;
    std::int32_t selected = 0;
    std::vector<Rect> chips;    ///< one per value, relative to the row; known once the texts are made
    bool valuesScroll = false;  ///< too narrow for every value: only those around the chosen one show
};

}  // namespace sdl
