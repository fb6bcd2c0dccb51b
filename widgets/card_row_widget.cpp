// SPDX-License-Identifier: Zlib
#include "widgets/card_row_widget.h"

#include "widgets/announcements.h"

namespace sdl {

CardRowWidget::CardRowWidget(const std::string& title, const FontSpec& titleFont, float titleHeight, float cardsTop)
    : titleLabel(&Add<LabelWidget>()),
      cards(&Add<ListWidget>(Orientation::Horizontal)),
      titleStrip(titleHeight),
      cardsOffset(cardsTop)
{
    titleLabel->textStyle.font = titleFont;
    titleLabel->SetText(title);
    accessibleName = title;
}

void CardRowWidget::OnSizeChanged(const Size& newSize)
{
    titleLabel->SetPosition(Point{0.0f, 0.0f});
    titleLabel->SetSize(Size{newSize.w, titleStrip});
    cards->SetPosition(Point{0.0f, cardsOffset});
    cards->SetSize(Size{newSize.w, cards->itemSize.h});
}

// A move along the row moves the focus inside the cards' list only, so this is told only when
// the focus arrives from another row or from outside.
void CardRowWidget::OnFocusEntered(Widget& child)
{
    FocusContainer::OnFocusEntered(child);
    if (!titleLabel->text.empty()) {
        Announcements::Post(titleLabel->text);
    }
}

}  // namespace sdl
