// SPDX-License-Identifier: Zlib
// Text fitting over arbitrary bytes with the real font. The first two bytes choose the
// width and the ellipsis; what comes back must be a prefix of the text (plus "..."), no
// wider than the width.

#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "fuzz/fuzz_support.h"
#include "resources/text_fitting.h"
#include "resources/text_metrics.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    padui_fuzz::InitOnce();
    static TTF_Font* font = TTF_OpenFont(padui_fuzz::DefaultFontPath().c_str(), 20);
    if (font == nullptr || size < 2) {
        return 0;
    }
    const int maximum = data[0] * 2 - 20;
    const bool ellipsis = (data[1] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    TextMetrics metrics(font);
    const std::string fitted = StringUtils::FitTextToWidth(metrics, text, maximum, ellipsis);
    std::string kept = fitted;
    if (ellipsis && kept.size() >= 3 && kept != text && kept.compare(kept.size() - 3, 3, "...") == 0) {
        kept.resize(kept.size() - 3);
    }
    if (text.compare(0, kept.size(), kept) != 0) {
        std::abort();  // not a prefix
    }
    if (fitted != text) {
        int width = 0;
        int height = 0;
        metrics.MeasureText(fitted, width, height);
        if (width > maximum && !fitted.empty()) {
            std::abort();  // wider than allowed
        }
        if (kept.size() < text.size() && (static_cast<unsigned char>(text[kept.size()]) & 0xC0) == 0x80 &&
            !kept.empty()) {
            std::abort();  // cut inside a multi-byte sequence
        }
    }
    return 0;
}
