// SPDX-License-Identifier: Zlib
#include "widgets/notice_colors.h"

#include <algorithm>

namespace sdl {

namespace {
constexpr Color kOpaque = 0xFF000000u;
constexpr float kHighContrast = 7.0f;
}  // namespace

Color NoticeAccentColor(const Theme& theme)
{
    return kOpaque | theme.focusOutlineColor;
}

Color NoticeTrackColor(const Theme& theme)
{
    // Zero means no chip colour, tested before the alpha goes on: 0 gives 0xFF404040, while
    // 0xFF000000 stays black.
    return kOpaque | (theme.chipColor != 0 ? theme.chipColor : 0x404040u);
}

Color NoticePanelColor(const Theme& theme)
{
    // Only the card's alpha decides: 0x00FFFFFF gives the near black, 0x80FFFFFF becomes
    // 0xFFFFFFFF.
    return AlphaOf(theme.cardColor) != 0 ? (kOpaque | theme.cardColor) : 0xFF202020u;
}

Color NoticeEdgeColor(const Theme& theme)
{
    // A contrast of exactly 7 already gets the edge.
    return theme.textContrast >= kHighContrast ? (kOpaque | theme.defaultFont.color) : 0u;
}

float EdgeThickness(const Theme& theme)
{
    return static_cast<float>(std::max(theme.focusOutlineWidth, 2));
}

}  // namespace sdl
