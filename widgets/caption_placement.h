// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Where a tile shows its caption: a tile's own choice, or its list's or grid's for every tile
/// in it (ItemView::SetTileCaptions).

#include <cstdint>

namespace sdl {

/// Where a tile shows its caption. Narration says the caption in every placement.
enum class CaptionPlacement : std::int32_t {
    /// As tiles always drew it: under the TV look over the foot of the art, on the theme's
    /// scrim; otherwise in a strip under the picture.
    Over = 0,
    /// Under the card: under the TV look the card and picture keep the tile less the caption's
    /// strip, and the caption lies below them in the theme's text colour, moving down as the
    /// focused card grows; otherwise as Over.
    Below = 1,
    /// As Over, drawn only while the tile has the focus (the strip stays free otherwise).
    OnFocus = 2,
    /// None drawn: for covers that carry their own title; the picture takes the whole tile.
    None = 3
};

}  // namespace sdl
