// SPDX-License-Identifier: Zlib
#include "widgets/paragraph_widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/settings.h"
#include "render/irenderer.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {
// The width a text is laid out in to find its longest line unbroken.
constexpr std::int32_t kUnbroken = std::numeric_limits<std::int32_t>::max() / 2;
}  // namespace

// Wraps text into lines, measures them and places one texture for each line that has one.
// Measuring and drawing both go through Paragraph(), which hands the current text, font, line
// limit and ellipsis choice to the shared layout object before it is read. Widths pass through
// TextWidthFor, which takes off the insets; the setters only store a value and drop the placed
// textures, which CreateCachedTextures builds again from the layout.
ParagraphWidget::ParagraphWidget()
{
    textStyle.font = Settings.theme.defaultFont;
    textStyle.ellipsis = true;
}

void ParagraphWidget::SetText(const std::string& newText)
{
    text = newText;
    cachedTextures.clear();
}

void ParagraphWidget::SetMaxLines(std::int32_t lines)
{
    // A negative limit becomes 0, which means no limit.
    maxLines = std::max(0, lines);
    cachedTextures.clear();
}

void ParagraphWidget::SetLineAlignment(LineAlignment alignment)
{
    lineAlignment = alignment;
    cachedTextures.clear();
}

// The fields are public and may be changed directly, so they are passed on at each call; reading
// the paragraph member without this could use an outdated text or font.
ParagraphText& ParagraphWidget::Paragraph()
{
    paragraph.Set(textStyle.font, text, maxLines, textStyle.ellipsis);
    return paragraph;
}

std::int32_t ParagraphWidget::TextWidthFor(float widgetWidth) const
{
    const double width = static_cast<double>(widgetWidth) - textStyle.insets.left - textStyle.insets.right;
    // A NaN would pass through the clamp, and converting it to an integer is undefined. Otherwise
    // a width of 200.7 with insets of 10 on both sides gives 180.
    if (std::isnan(width)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp(width, 0.0, static_cast<double>(kUnbroken)));
}

std::int32_t ParagraphWidget::MaximumTextWidth() const
{
    return TextWidthFor(size.w);
}

std::int32_t ParagraphWidget::HeightForWidth(std::int32_t width)
{
    const Insets& insets = textStyle.insets;
    const std::int32_t spaces = insets.top + insets.bottom;
    if (text.empty()) {
        return spaces;
    }
    ParagraphText& lines = Paragraph();
    const auto count =
        static_cast<std::int64_t>(lines.LayoutFor(TextWidthFor(static_cast<float>(width))).Lines().size());
    // Three lines at a skip of 20 with insets of 4 above and below need 68. The product is taken
    // in 64 bits and capped, so a huge text cannot wrap to a negative height.
    const std::int64_t height = count * lines.LineSkip() + spaces;
    return static_cast<std::int32_t>(std::min<std::int64_t>(height, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t ParagraphWidget::LineCount()
{
    return text.empty() ? 0 : static_cast<std::int32_t>(Paragraph().LayoutFor(MaximumTextWidth()).Lines().size());
}

Size ParagraphWidget::GetNaturalSize()
{
    if (text.empty()) {
        return Size{0.0f, static_cast<float>(HeightForWidth(0))};
    }
    const Insets& insets = textStyle.insets;
    float width = static_cast<float>(Paragraph().LayoutFor(kUnbroken).WidestLine()) + static_cast<float>(insets.left) +
                  static_cast<float>(insets.right);
    // A parent without a width yet sets no limit.
    if (parent != nullptr && parent->size.w > 0.0f) {
        width = std::min(width, parent->size.w);
    }
    // The height follows the width the widget really has, which may differ from the width
    // returned: with a natural width of 320, a parent of 200 and a current width of 150, the
    // result is 200 wide but as high as the lines need at 150.
    const float measuredAt = size.w > 0.0f ? size.w : width;
    return Size{width, static_cast<float>(HeightForWidth(static_cast<std::int32_t>(measuredAt)))};
}

std::int32_t ParagraphWidget::GetPreferredHeight()
{
    return static_cast<std::int32_t>(GetNaturalSize().h);
}

ParagraphWidget::PlacedLine ParagraphWidget::PlaceLine(IRenderer& renderer, std::int32_t width, std::size_t index,
                                                       float top)
{
    ParagraphText& lines = Paragraph();
    const ParagraphText::LineTexture& line = lines.Texture(renderer, width, index);
    if (!line.texture) {
        return PlacedLine{};
    }
    const bool rightToLeft = lines.RightToLeft(lines.LayoutFor(width).Lines()[index]);
    const auto lineWidth = static_cast<std::int32_t>(line.texture->GetRect().w);
    const float x = static_cast<float>(textStyle.insets.left) +
                    ParagraphLayout::LineOffset(lineAlignment, rightToLeft, lineWidth, width);
    // Baselines at the line skip, whatever fonts a line's runs came from.
    const float y =
        top + static_cast<float>(static_cast<std::int64_t>(index) * lines.LineSkip() + lines.Ascent() - line.baseline);
    return PlacedLine{line.texture, Point{x, y}};
}

float ParagraphWidget::AlignedTop(std::size_t count)
{
    const auto blockHeight = static_cast<float>(static_cast<std::int64_t>(count) * Paragraph().LineSkip());
    return AlignContent(Rect{0.0f, 0.0f, static_cast<float>(MaximumTextWidth()), blockHeight}, textStyle.insets).y;
}

void ParagraphWidget::AddLineTextures(IRenderer& renderer, std::size_t first, std::size_t last, float top)
{
    const std::int32_t width = MaximumTextWidth();
    for (std::size_t index = first; index < last; ++index) {
        PlacedLine placed = PlaceLine(renderer, width, index, top);
        if (placed.texture) {
            cachedTextures.push_back(CachedTexture{placed.offset, std::move(placed.texture)});
        }
    }
}

void ParagraphWidget::CreateCachedTextures(IRenderer& renderer)
{
    if (text.empty() || MaximumTextWidth() < 1) {
        return;
    }
    // Counted at the same width AddLineTextures uses, so each index is within the layout.
    const auto count = static_cast<std::size_t>(LineCount());
    AddLineTextures(renderer, 0, count, AlignedTop(count));
}

void ParagraphWidget::OnThemeChanged(const Theme& previous)
{
    RestyleThemeFont(textStyle.font, previous);
    Widget::OnThemeChanged(previous);
}

void ParagraphWidget::ReleaseCachedTextures()
{
    Widget::ReleaseCachedTextures();
    // The paragraph holds its own references to the lines on show, so dropping the placed ones
    // alone would not free them.
    paragraph.ReleaseTextures();
}

std::size_t ParagraphWidget::HeldTextureBytes() const
{
    // The lines shown are among those the paragraph keeps.
    return paragraph.HeldTextureBytes();
}

}  // namespace sdl
