// SPDX-License-Identifier: Zlib
#include "widgets/label_widget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "app/log.h"
#include "app/settings.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {
// Sizes come from callers as floats and may be absurd: clamp to what an int32 holds.
std::int32_t SaturateToInt32(double value)
{
    // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // A double holds both limits exactly; a float would round 2147483647 up to 2147483648, which
    // no longer fits.
    constexpr auto kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    constexpr auto kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    return static_cast<std::int32_t>(std::clamp(value, kMin, kMax));
}
// What decides whether any of the text fits: its bytes, the width, and the font's shape (not
// its colour).
std::string FitKey(const std::string& text, std::int32_t maximumWidth, const TextStyle& style)
{
    const FontSpec& font = style.font;
    std::string key = text;
    // The zero bytes keep neighbouring parts apart: without them, text "A1" at width 20 and text
    // "A" at width 120 would both start with "A120". The style flags share one number, so bold
    // with underline gives 1 + 4 = 5.
    key += '\0' + std::to_string(maximumWidth) + (style.ellipsis ? "e" : "") + '\0' + font.fileName + '\0' +
           std::to_string(font.height) + ' ' + std::to_string(font.outline) + ' ' +
           std::to_string((font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0) |
                          (font.strikethrough ? 8 : 0) | (font.useBoldFace ? 16 : 0)) +
           ' ' + std::to_string(font.weight);
    for (const std::string& fallback : font.fallbackFonts) {
        key += '\0' + fallback;
    }
    return key;
}

}  // namespace

LabelWidget::LabelWidget()
{
    // This is a copy, so a later theme reaches the label through OnThemeChanged.
    textStyle.font = Settings.theme.defaultFont;
    ParseHorizontalAlignment(textStyle.horizontalAlign);
    ParseVerticalAlignment(textStyle.verticalAlign);
}

std::int32_t LabelWidget::GetPreferredHeight()
{
    // The fraction is dropped: a font height of 21 gives 31.5, hence 31.
    return SaturateToInt32(static_cast<double>(textStyle.font.height) * 1.5);
}

std::int32_t LabelWidget::MaximumTextWidth() const
{
    const Insets& insets = textStyle.insets;
    // Widening one inset first makes the sum 64-bit, so two large insets cannot overflow. The
    // result below may be negative: a width of 10 with insets of 8 and 8 gives -6.
    const auto horizontalInsets = static_cast<float>(static_cast<std::int64_t>(insets.right) + insets.left);
    return SaturateToInt32(static_cast<double>(size.w - horizontalInsets));
}

Size LabelWidget::GetNaturalSize()
{
    const FontSpec& font = textStyle.font;
    // Measuring is repeated only when a compared value differs from the last measurement, or when
    // the stored width is negative. Colour is not compared, as it does not alter the width.
    if (measured.width < 0 || measured.text != text || measured.fontFile != font.fileName ||
        measured.height != font.height || measured.outline != font.outline || measured.bold != font.bold ||
        measured.weight != font.weight) {
        measured = Measured{text,
                            font.fileName,
                            font.height,
                            font.outline,
                            font.bold,
                            font.weight,
                            text.empty() ? 0 : MeasureTextWidth(font, text)};
    }
    // Without measured text the insets are left out, so an empty label takes no width but keeps
    // its line height. Otherwise a text width of 100 with insets of 5 and 5 gives 110.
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
    // Dropping the pictures keeps the old text from being drawn. The stored measurement and
    // nothingFits can stay, since both are compared with the current text before use.
    cachedTextures.clear();
}

void LabelWidget::ReleaseCachedTextures()
{
    Widget::ReleaseCachedTextures();
    // The marquee is a member of this class, outside the reach of the base call, so it is released
    // separately.
    marquee.Release();
}

void LabelWidget::OnThemeChanged(const Theme& previous)
{
    // The font is restyled before the base class reacts, so that whatever it triggers already
    // works with the new font.
    RestyleThemeFont(textStyle.font, previous);
    nothingFits.clear();
    Widget::OnThemeChanged(previous);
}

void LabelWidget::DrawText(IRenderer& renderer, Color color)
{
    const Point origin = GetAbsolutePosition();
    if (scrollWhenFocused && !cachedTextures.empty()) {
        const Insets& insets = textStyle.insets;
        // Height and vertical offset come from the still picture, so the text keeps its line when
        // it starts to scroll. Horizontally the box is the space between the insets: a label 200
        // wide at x 100 with insets of 5 gives x 105 and width 190.
        const Rect box{origin.x + static_cast<float>(insets.left), origin.y + cachedTextures.front().offset.y,
                       static_cast<float>(MaximumTextWidth()), cachedTextures.front().texture->GetRect().h};
        // The font is copied only for the focused label whose colour differs, not every frame.
        bool scrolled = false;
        if (focused && color != textStyle.font.color) {
            FontSpec drawn = textStyle.font;
            drawn.color = color;
            scrolled = marquee.Draw(renderer, focused, drawn, text, box);
        } else {
            scrolled = marquee.Draw(renderer, focused, textStyle.font, text, box);
        }
        // When the marquee reports that it did not scroll, the still pictures below are drawn
        // instead.
        if (scrolled) {
            return;
        }
    }
    for (const CachedTexture& entry : cachedTextures) {
        renderer.DrawTexture(*entry.texture, Point{origin.x + entry.offset.x, origin.y + entry.offset.y});
    }
}

void LabelWidget::CreateCachedTextures(IRenderer& renderer)
{
    if (text.empty()) {
        return;
    }
    const std::int32_t maximumWidth = MaximumTextWidth();
    // Not even one character fits: the picture would hold nothing, and drawing it would fail
    // (and log) on every frame. Asked again only once the text, the width or the font change.
    // The key is only built where it is compared or kept: most labels fit.
    if (!nothingFits.empty() && FitKey(text, maximumWidth, textStyle) == nothingFits) {
        return;
    }
    std::unique_ptr<ITexture> texture(
        CreateTextTexture(renderer, textStyle.font, text, maximumWidth, textStyle.ellipsis));
    if (!texture) {
        // No key is kept after this failure, unlike for an empty picture, so the next call tries
        // again.
        Log("LabelWidget::CreateCachedTextures, RenderTextToTexture failed, text=%s\n", text.c_str());
        return;
    }
    const Rect rect = texture->GetRect();
    if (rect.w <= 0.0f || rect.h <= 0.0f) {
        nothingFits = FitKey(text, maximumWidth, textStyle);
        return;
    }
    nothingFits.clear();
    const Rect placed = AlignContent(rect, textStyle.insets);
    // release() gives up the pointer, so it is not freed when this function ends. The offset is
    // relative to the widget; DrawText adds the absolute position, so moving the label needs no
    // new picture.
    AddCachedTexture(texture.release(), Point{placed.x, placed.y});
}

}  // namespace sdl
