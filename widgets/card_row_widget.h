// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// One titled row of a CardRowsWidget: the row's title over a horizontal list of cards that a
/// data source makes. The title is said when the focus enters the row, from another row or
/// from outside the rows (not for a move along it); a screen that opens on the row says its
/// own title instead.

#include <memory>
#include <string>

#include "label_widget.h"
#include "list_widget.h"

namespace sdl {

/// A title over a horizontal list of cards.
class CardRowWidget : public FocusContainer {
public:
    /// A row titled `title` in `titleFont`, whose cards start `cardsTop` below the row's top.
    CardRowWidget(const std::string& title, const FontSpec& titleFont, float titleHeight, float cardsTop);

    /// The row's title.
    const std::string& Title() const { return titleLabel->text; }
    /// The list of the row's cards.
    ListWidget& Cards() { return *cards; }
    /// The same, read only.
    const ListWidget& Cards() const { return *cards; }

    /// The title across the top, the cards below it, both as wide as the row.
    void OnSizeChanged(const Size& newSize) override;
    /// Posts the title for narration when the focus comes into the row.
    void OnFocusEntered(Widget& child) override;

private:
    LabelWidget* titleLabel = nullptr;  ///< a child, owned
    ListWidget* cards = nullptr;        ///< a child, owned
    float titleStrip = 0.0f;
    float cardsOffset = 0.0f;
};

}  // namespace sdl
