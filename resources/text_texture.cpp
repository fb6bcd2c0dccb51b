// SPDX-License-Identifier: Zlib
#include "resources/text_texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <utility>
#include <vector>

#include "app/native_handles.h"
#include "render/irenderer.h"
#include "resources/font_cache.h"
#include "resources/text_fitting.h"
#include "resources/text_metrics.h"
#include "text/shaped_line.h"
#include "text/unicode_text.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace {

// Text the label's font draws whole, left to right, fits and renders as one string, exactly
// as always; other text is cut between grapheme clusters of its shaped line.
// The runs the fitting measured go to measuredRuns when it is given.
std::string FitShapedText(const FontSpec& fontSpec, TTF_Font* font, const std::string& text, std::int32_t maximumWidth,
                          bool ellipsis, std::vector<ShapedRunWidth>* measuredRuns)
{
    ShapedTextMetrics metrics(fontSpec, font, ShapedLine::ParagraphLevelOf(text));
    std::string fitted =
        StringUtils::FitTextToWidth(metrics, text, maximumWidth, ellipsis, StringUtils::GraphemeCutPositions(text));
    if (measuredRuns != nullptr) {
        *measuredRuns = std::move(metrics.MeasuredRuns());
    }
    return fitted;
}

std::string FitTextKeepingRuns(const FontSpec& fontSpec, const std::string& text, std::int32_t maximumWidth,
                               bool ellipsis, std::vector<ShapedRunWidth>* measuredRuns)
{
    TTF_Font* font = GetStyledFont(fontSpec);
    if (font == nullptr) {
        return std::string();
    }
    if (ShapedLine::NeedsShaping(font, text)) {
        return FitShapedText(fontSpec, font, text, maximumWidth, ellipsis, measuredRuns);
    }
    TextMetrics metrics(font);
    return StringUtils::FitTextToWidth(metrics, text, maximumWidth, ellipsis);
}

// Runs the fitting measured (measuredRuns) are drawn without being shaped again.
sdl::ITexture* RenderShapedText(sdl::IRenderer& renderer, const FontSpec& fontSpec, TTF_Font* font,
                                const std::string& text, int paragraphLevel, std::int32_t* baseline = nullptr,
                                std::vector<ShapedRunWidth>* measuredRuns = nullptr)
{
    const ShapedLine line(fontSpec, font, text, paragraphLevel);
    if (measuredRuns != nullptr) {
        line.Width(*measuredRuns);
    }
    const sdl::SurfaceHandle surface(line.Render(fontSpec));
    sdl::ITexture* texture = surface ? renderer.CopySurfaceToTexture(*surface) : nullptr;
    if (texture == nullptr) {
        if (baseline != nullptr) {
            *baseline = TTF_FontAscent(font);
        }
        // A renderer that cannot take a surface still shows the text, unshaped.
        // NOLINTNEXTLINE(readability-redundant-string-cstr)
        return renderer.RenderTextToTexture(font, text.c_str(), fontSpec.color);
    }
    if (baseline != nullptr) {
        *baseline = line.Ascent();
    }
    return texture;
}

}  // namespace

std::string FitText(const FontSpec& fontSpec, const std::string& text, std::int32_t maximumWidth, bool ellipsis)
{
    return FitTextKeepingRuns(fontSpec, text, maximumWidth, ellipsis, nullptr);
}

sdl::ITexture* CreateTextTexture(sdl::IRenderer& renderer, const FontSpec& fontSpec, const std::string& text,
                                 std::int32_t maximumWidth, bool ellipsis)
{
    if (text.empty() || maximumWidth <= 0) {
        return nullptr;
    }
    std::vector<ShapedRunWidth> measuredRuns;
    const std::string fitted = FitTextKeepingRuns(fontSpec, text, maximumWidth, ellipsis, &measuredRuns);
    TTF_Font* font = GetStyledFont(fontSpec);
    if (font == nullptr) {
        return nullptr;
    }
    // Decided on the whole text, as the fitting was: a right-to-left text cut down to digits and
    // "..." is still a right-to-left paragraph, with the ellipsis at its left.
    if (ShapedLine::NeedsShaping(font, text)) {
        return RenderShapedText(renderer, fontSpec, font, fitted, ShapedLine::ParagraphLevelOf(text), nullptr,
                                &measuredRuns);
    }
    // The text goes only up to its first NUL byte.
    // NOLINTNEXTLINE(readability-redundant-string-cstr)
    return renderer.RenderTextToTexture(font, fitted.c_str(), fontSpec.color);
}

sdl::ITexture* RenderTextLine(sdl::IRenderer& renderer, const FontSpec& fontSpec, const std::string& text,
                              int paragraphLevel, std::int32_t* baseline)
{
    TTF_Font* font = text.empty() ? nullptr : GetStyledFont(fontSpec);
    if (font == nullptr) {
        return nullptr;
    }
    // In a right-to-left paragraph even a line of Latin letters is ordered by the algorithm:
    // its punctuation and numbers follow the paragraph's direction.
    if (paragraphLevel == 1 || ShapedLine::NeedsShaping(font, text)) {
        return RenderShapedText(renderer, fontSpec, font, text, paragraphLevel, baseline);
    }
    if (baseline != nullptr) {
        *baseline = TTF_FontAscent(font);
    }
    // NOLINTNEXTLINE(readability-redundant-string-cstr)
    return renderer.RenderTextToTexture(font, text.c_str(), fontSpec.color);
}

std::int32_t MeasureTextWidth(const FontSpec& fontSpec, const std::string& text)
{
    TTF_Font* font = GetStyledFont(fontSpec);
    if (font == nullptr || text.empty()) {
        return 0;
    }
    if (ShapedLine::NeedsShaping(font, text)) {
        return ShapedLine(fontSpec, font, text).Width();
    }
    int width = 0;
    int height = 0;
    TextMetrics metrics(font);
    return metrics.MeasureText(text, width, height) == 0 ? width : 0;
}

}  // namespace padui_names
