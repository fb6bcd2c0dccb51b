// SPDX-License-Identifier: Zlib
// Font files through the font cache, styled, measured, fitted and rendered into a texture
// (the steps of CreateTextTexture, with a cache of its own per input so that every input
// is opened anew).

#include <memory>

#include "fuzz/fuzz_support.h"
#include "render/sdl2/sdl_renderer.h"
#include "resources/file_search.h"
#include "resources/font_cache.h"
#include "resources/text_fitting.h"
#include "resources/text_metrics.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    padui_fuzz::InitOnce();
    static sdl::SDLRenderer* renderer = new sdl::SDLRenderer(sdl::Size{64, 64}, "fuzz", false);
    const std::string path = padui_fuzz::WriteScratchFile("font.ttf", data, size);
    FontSpec fontSpec;
    fontSpec.fileName = path;
    fontSpec.height = 18;
    fontSpec.bold = size % 2 == 0;
    fontSpec.outline = static_cast<int>(size % 3);
    FontCache cache;
    TTF_Font* font = cache.OpenAndCacheFont(fontSpec);
    if (font == nullptr) {
        return 0;
    }
    ApplyFontStyle(font, fontSpec);
    TextMetrics metrics(font);
    const std::string fitted = StringUtils::FitTextToWidth(metrics, "Hello W\xC3\xB6rld \xE2\x82\xAC", 60, true);
    std::unique_ptr<sdl::ITexture> texture(renderer->RenderTextToTexture(font, fitted, 0xffffff));
    renderer->DrawTexture(*texture, sdl::Point{0, 0});
    return 0;
}
