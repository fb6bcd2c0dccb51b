// SPDX-License-Identifier: Zlib
#include "resources/text_metrics.h"

#include <SDL_ttf.h>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

// Hands the text, up to its first NUL, to SDL_ttf and returns its status.
int TextMetrics::MeasureText(const std::string& text, int& width, int& height)
{
    return TTF_SizeUTF8(font, text.c_str(), &width, &height);
}

}  // namespace padui_names
