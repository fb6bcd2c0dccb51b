// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A label that takes the focus: Select runs its callback and signals the Ok feedback event.
/// Focused, it draws the theme's focus look (fill, text colour, thick outline); its text is
/// rendered again only when its own focus state changed. Its text is centred vertically by
/// default (a plain label keeps it at the top); SetVerticalAlignment changes that. A text that
/// does not fit scrolls while the button has the focus (LabelWidget::SetScrollWhenFocused).

#include <functional>
#include <string>

#include "label_widget.h"

namespace sdl {

/// A label that takes the focus and runs a callback on Select.
class ButtonWidget : public LabelWidget {
public:
    /// The text to show and what Select runs; both can be set later through text and onSelect.
    explicit ButtonWidget(const std::string& label = "", std::function<void()> onSelected = {});

    /// Follows the focusable field, so a button can be taken out of the focus order.
    bool IsFocusable() override { return focusable; }
    /// Select runs onSelect (when set) and signals kSelectEvent; every other action is left.
    bool HandleAction(Action action) override;
    /// Select, when the button does something.
    void DescribeActions(std::vector<ActionHint>& hints) const override;
    /// The fill (focus look or fillColor), the text, then the focus outline while focused.
    void Draw(IRenderer& renderer) override;
    /// The focus fill under the text, the focus ring over it.
    void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer) override;
    /// Renders the text in the colour of the current focus state.
    void CreateCachedTextures(IRenderer& renderer) override;
    /// Button.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Button; }

    std::function<void()> onSelect;  ///< run on Select; may be empty
    bool focusable = true;           ///< false keeps the focus from stopping here
    /// A fill behind the text when not focused (covers, tiles); none by default.
    bool filled = false;
    Color fillColor = 0x303030;  ///< the colour of that fill

private:
    bool texturesFocused = false;  ///< the focus state the cached text was rendered for
};

}  // namespace sdl
