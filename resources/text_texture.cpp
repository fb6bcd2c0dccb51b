// SPDX-License-Identifier: Zlib
#include "resources/text_texture.h"

#include "render/irenderer.h"
#include "resources/font_cache.h"
#include "resources/text_fitting.h"
#include "resources/text_metrics.h"

// Gets the font for a FontSpec, shortens the text with that font's metrics and has the renderer
// draw the result into a texture. CreateTextTexture fits through FitText and then asks
// GetStyledFont again with the same FontSpec, so measuring and drawing agree.
std::string FitText(const FontSpec& fontSpec, const std::string& text, std::int32_t maximumWidth, bool ellipsis)
{
    TTF_Font* font = GetStyledFont(fontSpec);
    if (font == nullptr) {
        return std::string();
    }
    TextMetrics metrics(font);
    return StringUtils::FitTextToWidth(metrics, text, maximumWidth, ellipsis);
}

sdl::ITexture* CreateTextTexture(sdl::IRenderer& renderer, const FontSpec& fontSpec, const std::string& text,
                                 std::int32_t maximumWidth, bool ellipsis)
{
    if (text.empty() || maximumWidth <= 0) {
        return nullptr;
    }
    const std::string fitted = FitText(fontSpec, text, maximumWidth, ellipsis);
    // FitText also returns "" when nothing fits, so a missing font has to be detected here.
    TTF_Font* font = GetStyledFont(fontSpec);
    if (font == nullptr) {
        return nullptr;
    }
    // The text goes only up to its first NUL byte.
    // NOLINTNEXTLINE(readability-redundant-string-cstr)
    return renderer.RenderTextToTexture(font, fitted.c_str(), fontSpec.color);
}
