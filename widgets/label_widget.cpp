// SPDX-License-Identifier: Zlib
#include "widgets/label_widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/log.h"
#include "app/settings.h"
#include "render/irenderer.h"
#include "resources/text_texture.h"

namespace sdl {

namespace {
// Sizes come from callers as floats and may be absurd: clamp to what an int32 holds.
std::int32_t SaturateToInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    constexpr auto kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    return static_cast<std::int32_t>(std::clamp(value, kMin, kMax));
}
}  // namespace

LabelWidget::LabelWidget()
{
    textStyle.font = Settings.theme.defaultFont;
    ParseHorizontalAlignment(textStyle.horizontalAlign);
    ParseVerticalAlignment(textStyle.verticalAlign);
}

std::int32_t LabelWidget::GetPreferredHeight()
{
    return SaturateToInt32(static_cast<double>(textStyle.font.height) * 1.5);
}

std::int32_t LabelWidget::MaximumTextWidth() const
{
    const Insets& insets = textStyle.insets;
    const auto horizontalInsets = static_cast<float>(static_cast<std::int64_t>(insets.right) + insets.left);
    return SaturateToInt32(static_cast<double>(size.w - horizontalInsets));
}

Size LabelWidget::GetNaturalSize()
{
    const FontSpec& font = textStyle.font;
    if (measured.width < 0 || measured.text != text || measured.fontFile != font.fileName ||
        measured.height != font.height || measured.outline != font.outline || measured.bold != font.bold) {
        measured = Measured{text,         font.fileName, font.height,
                            font.outline, font.bold,     text.empty() ? 0 : MeasureTextWidth(font, text)};
    }
    if (measured.width == 0) {
        return Size{0.0f, static_cast<float>(GetPreferredHeight())};
    }
    const Insets& insets = textStyle.insets;
    const auto width = static_cast<double>(measured.width) + insets.left + insets.right;
    return Size{static_cast<float>(std::max(width, 0.0)), static_cast<float>(GetPreferredHeight())};
}

void LabelWidget::SetText(const std::string& newText)
{
    text = newText;
    cachedTextures.clear();
}

void LabelWidget::CreateCachedTextures(IRenderer& renderer)
{
    if (text.empty()) {
        return;
    }
    ITexture* texture = CreateTextTexture(renderer, textStyle.font, text, MaximumTextWidth(), textStyle.ellipsis);
    if (texture == nullptr) {
        Log("LabelWidget::CreateCachedTextures, RenderTextToTexture failed, text=%s\n", text.c_str());
        return;
    }
    const Rect placed = AlignContent(texture->GetRect(), textStyle.insets);
    AddCachedTexture(texture, Point{placed.x, placed.y});
}

}  // namespace sdl
