// SPDX-License-Identifier: Zlib
// Text fitting over arbitrary bytes with the real font. The first two bytes choose the
// width, the ellipsis and the path: with bit 1 of the second byte clear, the measuring of one
// font; set, the toolkit's own text path, where text in other scripts (fonts found per
// character, right-to-left runs) is measured as a shaped line and cut between grapheme
// clusters, and bit 2 also draws what was fitted. What comes back must be a prefix of the text
// (plus "..."), no wider than the width, and cut on a boundary of the path it took.

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/native_handles.h"
#include "fuzz/fuzz_support.h"
#include "resources/font_cache.h"
#include "resources/text_fitting.h"
#include "resources/text_metrics.h"
#include "resources/text_texture.h"
#include "text/shaped_line.h"
#include "text/unicode_text.h"

namespace {

int WidthOf(StringUtils::ITextMetrics& metrics, const std::string& text)
{
    int width = 0;
    int height = 0;
    metrics.MeasureText(text, width, height);
    return width;
}

// The part of fitted that was kept from text, without the ellipsis.
std::string KeptPart(const std::string& fitted, const std::string& text, bool ellipsis)
{
    std::string kept = fitted;
    if (ellipsis && kept.size() >= 3 && kept != text && kept.compare(kept.size() - 3, 3, "...") == 0) {
        kept.resize(kept.size() - 3);
    }
    return kept;
}

void CheckOneFont(TTF_Font* font, const std::string& text, int maximum, bool ellipsis)
{
    TextMetrics metrics(font);
    const std::string fitted = StringUtils::FitTextToWidth(metrics, text, maximum, ellipsis);
    const std::string kept = KeptPart(fitted, text, ellipsis);
    if (text.compare(0, kept.size(), kept) != 0) {
        std::abort();  // not a prefix
    }
    if (fitted != text) {
        if (WidthOf(metrics, fitted) > maximum && !fitted.empty()) {
            std::abort();  // wider than allowed
        }
        if (kept.size() < text.size() && (static_cast<unsigned char>(text[kept.size()]) & 0xC0) == 0x80 &&
            !kept.empty()) {
            std::abort();  // cut inside a multi-byte sequence
        }
    }
}

void CheckTextPath(const FontSpec& fontSpec, TTF_Font* font, const std::string& text, int maximum, bool ellipsis,
                   bool draw)
{
    const std::string fitted = FitText(fontSpec, text, maximum, ellipsis);
    const std::string kept = KeptPart(fitted, text, ellipsis);
    if (text.compare(0, kept.size(), kept) != 0) {
        std::abort();  // not a prefix
    }
    if (fitted != text && ShapedLine::NeedsShaping(font, text)) {
        ShapedTextMetrics metrics(fontSpec, font, ShapedLine::ParagraphLevelOf(text));
        if (WidthOf(metrics, fitted) > maximum && !fitted.empty()) {
            std::abort();  // wider than allowed
        }
        const std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(text);
        if (!kept.empty() && std::find(cuts.begin(), cuts.end(), kept.size()) == cuts.end()) {
            std::abort();  // cut inside a grapheme cluster
        }
    }
    if (draw && ShapedLine::NeedsShaping(font, fitted)) {
        const sdl::SurfaceHandle surface(ShapedLine(fontSpec, font, fitted).Render(fontSpec));
        static_cast<void>(surface);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    padui_fuzz::InitOnce();
    static FontSpec fontSpec = [] {
        FontSpec textFont;
        textFont.fileName = padui_fuzz::DefaultFontPath();
        textFont.height = 20;
        textFont.color = 0xffffff;
        return textFont;
    }();
    TTF_Font* font = GetStyledFont(fontSpec);
    if (font == nullptr || size < 2) {
        return 0;
    }
    const int maximum = data[0] * 2 - 20;
    const bool ellipsis = (data[1] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    if ((data[1] & 2) == 0) {
        CheckOneFont(font, text, maximum, ellipsis);
    } else {
        CheckTextPath(fontSpec, font, text, maximum, ellipsis, (data[1] & 4) != 0);
    }
    return 0;
}
