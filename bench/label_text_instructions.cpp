// SPDX-License-Identifier: Zlib
// Makes COUNT label textures of one text through the toolkit's text path, for Valgrind's
// callgrind to count the instructions of MakeLabelTextures alone (bench/text_instructions.sh).
// Fonts are opened before the counted part, as they are on any screen but the first.
//   bench_label_text KIND COUNT     KIND: latin (fitted and not), mixed (the same length in
//                                   Latin, Japanese and Arabic), first-fallback (fonts found
//                                   and opened for the mixed text, counted on its own)
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "resources/font_cache.h"
#include "resources/text_texture.h"

namespace {

// 24 characters each: a menu entry's length.
const char kLatin[] = "Continue the last game!!";
const char kMixed[] = "Play \xE9\x81\x8A\xE3\x81\xB6 \xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8 12 Go now!!!";

FontSpec LabelFont()
{
    FontSpec fontSpec;
    fontSpec.fileName = "Arimo-Regular.ttf";
    fontSpec.height = 24;
    fontSpec.color = 0xffffff;
    return fontSpec;
}

// What callgrind counts: the textures of COUNT labels, at full width and fitted into 120
// pixels with "...", as a screen of labels asks for them.
__attribute__((noinline)) void MakeLabelTextures(sdl::IRenderer& renderer, const std::string& text, int count)
{
    const FontSpec fontSpec = LabelFont();
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<sdl::ITexture> full(CreateTextTexture(renderer, fontSpec, text, 2000, true));
        std::unique_ptr<sdl::ITexture> fitted(CreateTextTexture(renderer, fontSpec, text, 120, true));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s latin|mixed|first-fallback COUNT\n", argv[0]);
        return 2;
    }
    padui_bench::InitOnce();
    std::unique_ptr<sdl::IRenderer> renderer = padui_bench::MakeRenderer("SDL2", 800, 600);
    const bool latin = std::strcmp(argv[1], "latin") == 0;
    const std::string text = latin ? kLatin : kMixed;
    const int count = std::atoi(argv[2]);
    GetStyledFont(LabelFont());
    if (std::strcmp(argv[1], "first-fallback") == 0) {
        MakeLabelTextures(*renderer, text, 1);  // fonts found and opened inside the count
        return 0;
    }
    MakeLabelTextures(*renderer, text, 1);  // fonts opened before the count
    MakeLabelTextures(*renderer, text, count);
    return 0;
}
