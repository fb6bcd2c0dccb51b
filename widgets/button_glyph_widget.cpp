// SPDX-License-Identifier: Zlib
#include "widgets/button_glyph_widget.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/log.h"
#include "app/settings.h"
#include "events/event_manager.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"

namespace sdl {

namespace {

// One letter takes half the picture's height, more letters (and a keycap's name) a little less;
// a name too wide for its shape is set smaller until it fits.
constexpr float kLetterShare = 0.5f;
constexpr float kLettersShare = 0.4f;
constexpr float kKeyNameShare = 0.5f;
constexpr float kLabelWidthShare = 0.78f;  // of the shape's width, for names over a pill
constexpr float kKeycapPadding = 0.6f;     // of the height, beside a key's name

Color Opaque(Color colour, Color fallback)
{
    // An alpha byte of 0 counts as unset, which is how a theme leaves the choice to the fallback.
    return (colour >> 24) != 0 ? colour : fallback;
}

bool Same(const ButtonGlyph& a, const ButtonGlyph& b)
{
    return a.shape == b.shape && a.label == b.label && a.stretches == b.stretches;
}

}  // namespace

ButtonGlyphWidget::ButtonGlyphWidget(Action shown) : action(shown)
{
    // The callback captures `this`, so the destructor has to remove it before the widget is gone.
    listener = Prompts().AddListener([this](GlyphFamily /*family*/) { RedrawIfChanged(); });
}

ButtonGlyphWidget::~ButtonGlyphWidget()
{
    Prompts().RemoveListener(listener);
}

void ButtonGlyphWidget::SetAction(Action shown)
{
    action = shown;
    RedrawIfChanged();
}

void ButtonGlyphWidget::SetGlyph(const ButtonGlyph& glyph)
{
    fixed = glyph;
    RedrawIfChanged();
}

ButtonGlyph ButtonGlyphWidget::Glyph() const
{
    // A fixed glyph wins for as long as it has a shape, so setting an empty one brings back the
    // action's button.
    return fixed.shape.empty() ? GlyphForAction(Prompts().Family(), action) : fixed;
}

void ButtonGlyphWidget::RedrawIfChanged()
{
    if (Same(Glyph(), drawn)) {
        return;  // the same button in both families (a d-pad arrow): nothing to draw again
    }
    ReleaseCachedTextures();
    // With its textures released the widget shows nothing, and the record says so until
    // CreateCachedTextures fills it in again.
    drawn = ButtonGlyph{};
    redrawRequested = true;
}

FontSpec ButtonGlyphWidget::LabelFontAt(std::int32_t height) const
{
    FontSpec font = labelFont.fileName.empty() ? Settings.theme.defaultFont : labelFont;
    // A small share of a small picture can round to 0, hence the minimum of one pixel.
    font.height = std::max(1, height);
    font.color = Opaque(Settings.theme.glyphMarkColor, kGlyphMarkColor);
    font.bold = true;
    font.useBoldFace = true;  // synthesised bold letters run together at these sizes
    return font;
}

std::int32_t ButtonGlyphWidget::GlyphWidth(std::int32_t height) const
{
    const ButtonGlyph glyph = Glyph();
    if (glyph.shape.empty() || height <= 0) {
        return 0;
    }
    if (!glyph.stretches) {
        return static_cast<std::int32_t>(std::lround(static_cast<float>(height) * GlyphAspect(glyph.shape)));
    }
    const auto nameHeight = static_cast<std::int32_t>(std::lround(static_cast<float>(height) * kKeyNameShare));
    const std::int32_t text = MeasureTextWidth(LabelFontAt(nameHeight), glyph.label);
    // At height 40 the name is set at 20 pixels and the padding is 24: a name 50 wide makes a
    // keycap of 74, while one 10 wide would need only 34 and gets the square 40.
    return std::max(height, text + static_cast<std::int32_t>(std::lround(static_cast<float>(height) * kKeycapPadding)));
}

std::int32_t ButtonGlyphWidget::GetPreferredHeight()
{
    const FontSpec& font = labelFont.fileName.empty() ? Settings.theme.defaultFont : labelFont;
    return std::max(1, font.height);
}

Size ButtonGlyphWidget::GetNaturalSize()
{
    // A height already given to the widget decides the width; without one, the label font's height
    // stands in for it.
    const std::int32_t height = size.h > 0.0f ? static_cast<std::int32_t>(size.h) : GetPreferredHeight();
    return Size{static_cast<float>(GlyphWidth(height)), static_cast<float>(height)};
}

void ButtonGlyphWidget::CreateCachedTextures(IRenderer& renderer)
{
    const ButtonGlyph glyph = Glyph();
    // Recorded before the early returns, so that RedrawIfChanged compares with the glyph last
    // tried, even when nothing could be drawn for it.
    drawn = glyph;
    if (glyph.shape.empty() || size.h < 1.0f || size.w < 1.0f) {
        return;
    }
    auto height = static_cast<std::int32_t>(size.h);
    std::int32_t width = GlyphWidth(height);
    if (width > static_cast<std::int32_t>(size.w)) {  // narrower than the picture: it shrinks whole
        // A picture of 80 x 40 in a widget 50 wide becomes 50 * 40 / 80 = 25 high.
        height = std::max(
            1, static_cast<std::int32_t>(std::lround(size.w * static_cast<float>(height) / static_cast<float>(width))));
        // Measured afresh at the new height, because a keycap's width depends on its text and need
        // not shrink in exact proportion; the cap keeps rounding from pushing it past the widget.
        width = std::min(GlyphWidth(height), static_cast<std::int32_t>(size.w));
    }
    const Theme& theme = Settings.theme;
    const std::string svg = LoadGlyphSvg(glyph.shape, Opaque(theme.glyphBodyColor, kGlyphBodyColor),
                                         Opaque(theme.glyphMarkColor, kGlyphMarkColor));
    if (svg.empty()) {
        return;  // logged once by the loader
    }
    const Rect placed = AlignContent(Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, Insets{});
    // The unique_ptr owns the texture until release passes it to AddCachedTexture, so the failure
    // path has nothing to free.
    std::unique_ptr<ITexture> shape(renderer.CreateTextureFromSVG(svg, width, height));
    if (!shape) {
        Log("ButtonGlyphWidget: the %s glyph could not be drawn at %d x %d\n", glyph.shape.c_str(), width, height);
        return;
    }
    AddCachedTexture(shape.release(), Point{placed.x, placed.y});
    if (glyph.label.empty()) {
        return;
    }
    const float share = glyph.stretches ? kKeyNameShare : glyph.label.size() > 1 ? kLettersShare : kLetterShare;
    FontSpec font = LabelFontAt(static_cast<std::int32_t>(std::lround(static_cast<float>(height) * share)));
    const auto room = static_cast<std::int32_t>(static_cast<float>(width) * kLabelWidthShare);
    const std::int32_t wide = MeasureTextWidth(font, glyph.label);
    // A keycap is left out because GlyphWidth already widened it to suit its name. For other
    // shapes the font shrinks in proportion: height 20 with 39 pixels of room for a name 60 wide
    // becomes 20 * 39 / 60 = 13.
    if (!glyph.stretches && wide > room && wide > 0) {
        font.height = std::max(1, font.height * room / wide);
    }
    std::unique_ptr<ITexture> letters(CreateTextTexture(renderer, font, glyph.label, width, false));
    if (!letters) {
        return;
    }
    const Rect text = letters->GetRect();
    // Centred on the placed shape, not on the widget, so the letters follow it under any
    // alignment; rounding puts them on whole pixels.
    AddCachedTexture(letters.release(), Point{std::round(placed.x + (placed.w - text.w) / 2.0f),
                                              std::round(placed.y + (placed.h - text.h) / 2.0f)});
}

}  // namespace sdl
