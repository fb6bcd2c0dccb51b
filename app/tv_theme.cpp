// SPDX-License-Identifier: Zlib
#include "app/tv_theme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "app/restyle_value.h"
#include "app/text_scale.h"

namespace sdl {

namespace {

// Layout units at the 1920 x 1080 reference.
constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;
constexpr float kTitleUnits = 64.0f;
constexpr float kBodyUnits = 40.0f;
constexpr float kCaptionUnits = 30.0f;
constexpr float kGridUnits = 8.0f;
constexpr float kCornerUnits = 16.0f;
constexpr float kRingUnits = 4.0f;
constexpr float kFocusScale = 1.06f;
// Titles in the family's bold face (fontconfig's FC_WEIGHT_BOLD), never the synthesised bold,
// whose letters touch at title sizes.
constexpr std::int32_t kTitleWeight = 200;

// One variant's colours: text, backdrop, focus, chips. Alphas are written out where a shape
// blends (0xAARRGGBB); the default theme's fields stay 0xRRGGBB.
struct Palette {
    TvVariant variant;
    const char* name;
    Color text;
    Color backdropTop;
    Color backdropBottom;
    Color focusFill;
    Color focusRing;
    Color card;
    Color scrim;
    Color chip;
};

// Contrast of the text against each background it meets (WCAG ratios, checked by the tests
// from rendered pixels): dark 14:1 on the backdrop, 5.2:1 on the focus fill; light 14:1 and
// 17:1; high contrast 21:1 and 15:1; captions over the scrim at least 8:1 on a white cover.
constexpr Palette kPalettes[] = {
    {TvVariant::Dark, "dark", 0xf2f4f8, 0xff0e1320, 0xff1b2536, 0x1f5fd6, 0xffc832, 0xff222c3f, 0xb8000000, 0x34425c},
    {TvVariant::Light, "light", 0x141821, 0xfff4f6fa, 0xffdfe5ee, 0xffffff, 0x1f5fd6, 0xffffffff, 0xb8000000, 0xc3ccda},
    {TvVariant::HighContrast, "high-contrast", 0xffffff, 0xff000000, 0xff000000, 0x262626, 0xffe14d, 0xff000000,
     0xe0000000, 0x3d3d3d},
};

const Palette& PaletteOf(TvVariant variant)
{
    for (const Palette& palette : kPalettes) {
        if (palette.variant == variant) {
            return palette;
        }
    }
    return kPalettes[0];
}

FontSpec Font(const std::string& file, float units, float scale, Color color)
{
    FontSpec font;
    font.fileName = file;
    font.height = LayoutPixels(units, scale);
    font.color = color;
    return font;
}

}  // namespace

const char* TvVariantName(TvVariant variant)
{
    return PaletteOf(variant).name;
}

bool ParseTvVariant(const std::string& name, TvVariant& variant)
{
    const auto* found = std::find_if(std::begin(kPalettes), std::end(kPalettes),
                                     [&name](const Palette& palette) { return name == palette.name; });
    if (found == std::end(kPalettes)) {
        return false;
    }
    variant = found->variant;
    return true;
}

float LayoutScale(const Size& window)
{
    if (window.w <= 0.0f || window.h <= 0.0f) {
        return 1.0f;
    }
    return std::min(window.w / kReferenceWidth, window.h / kReferenceHeight);
}

int LayoutPixels(float units, float scale)
{
    const float pixels = units * scale;
    if (pixels <= 0.0f) {
        return 0;
    }
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

Theme TvTheme(TvVariant variant, float scale)
{
    const Palette& palette = PaletteOf(variant);
    Theme theme;
    theme.defaultFont = Font("Arimo-Regular.ttf", kBodyUnits, scale, palette.text);
    theme.focusColor = palette.focusFill;
    theme.showOutlines = false;
    theme.outlineColor = 0xff0000;
    theme.focusFillColor = palette.focusFill;
    theme.focusTextColor = palette.text;
    theme.focusOutlineColor = palette.focusRing & 0xffffffu;
    theme.focusOutlineWidth = LayoutPixels(kRingUnits, scale);
    theme.layoutScale = scale;
    theme.cornerRadius = static_cast<float>(LayoutPixels(kCornerUnits, scale));
    theme.titleFont = Font("Arimo-Regular.ttf", kTitleUnits, scale, palette.text);
    theme.titleFont.bold = true;
    theme.titleFont.useBoldFace = true;
    theme.titleFont.weight = kTitleWeight;
    theme.captionFont = Font("Arimo-Regular.ttf", kCaptionUnits, scale, 0xffffff);
    theme.gridUnit = LayoutPixels(kGridUnits, scale);
    theme.backdropTop = palette.backdropTop;
    theme.backdropBottom = palette.backdropBottom;
    theme.cardColor = palette.card;
    theme.scrimColor = palette.scrim;
    theme.chipColor = palette.chip;
    theme.focusScale = kFocusScale;
    theme.textContrast = variant == TvVariant::HighContrast ? 7.0f : 4.5f;
    ApplyTextScale(theme, TextScale());
    // Prompts: a light button on the dark backdrops, a dark one on the light backdrop.
    theme.glyphBodyColor = variant == TvVariant::Light ? 0xFF2E3138 : 0xFFF1F3F4;
    theme.glyphMarkColor = variant == TvVariant::Light ? 0xFFFFFFFF : 0xFF17181A;
    theme.showHintBar = true;
    theme.tvVariant = variant;
    return theme;
}

bool FollowWindowScale(Theme& theme, const Size& window)
{
    const float scale = LayoutScale(window);
    if (!theme.tvVariant || scale == theme.layoutScale) {
        return false;
    }
    // The variant's own values at both scales, at the theme's text size: a value the theme
    // holds at the old scale came from the variant.
    Theme before = TvTheme(*theme.tvVariant, theme.layoutScale);
    ApplyTextScale(before, theme.textScale);
    Theme after = TvTheme(*theme.tvVariant, scale);
    ApplyTextScale(after, theme.textScale);
    RestyleValue(theme.defaultFont.height, before.defaultFont.height, after.defaultFont.height);
    RestyleValue(theme.titleFont.height, before.titleFont.height, after.titleFont.height);
    RestyleValue(theme.captionFont.height, before.captionFont.height, after.captionFont.height);
    RestyleValue(theme.focusOutlineWidth, before.focusOutlineWidth, after.focusOutlineWidth);
    RestyleValue(theme.cornerRadius, before.cornerRadius, after.cornerRadius);
    RestyleValue(theme.gridUnit, before.gridUnit, after.gridUnit);
    theme.layoutScale = scale;
    return true;
}

void ResetTvLook(Theme& theme)
{
    theme.layoutScale = 1.0f;
    theme.cornerRadius = 0.0f;
    theme.titleFont = FontSpec{};
    theme.captionFont = FontSpec{};
    theme.gridUnit = 0;
    theme.backdropTop = 0;
    theme.backdropBottom = 0;
    theme.cardColor = 0;
    theme.scrimColor = 0;
    theme.chipColor = 0;
    theme.focusScale = 1.0f;
    theme.glyphBodyColor = 0;
    theme.glyphMarkColor = 0;
    theme.showHintBar = false;
    theme.tvVariant.reset();
}

Rect ActionSafeArea(const Size& window)
{
    if (!Settings.fullscreen) {
        return Rect{0.0f, 0.0f, window.w, window.h};
    }
    const float inset = std::clamp(Settings.actionSafeInset, 0.0f, 0.5f);
    return Rect{window.w * inset, window.h * inset, window.w * (1.0f - 2.0f * inset), window.h * (1.0f - 2.0f * inset)};
}

}  // namespace sdl
