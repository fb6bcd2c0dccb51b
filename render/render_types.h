// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Value records exchanged by widgets, drawing helpers and renderer back ends.

#include <cstdint>
#include <memory>

namespace sdl {

/// Pixels of the drawing target, origin top left. Same layout as the GPU layer's rectangle.
struct Rect {
    float x = 0.0f;  ///< left edge
    float y = 0.0f;  ///< top edge
    float w = 0.0f;  ///< width
    float h = 0.0f;  ///< height
};

/// A position in pixels of the drawing target.
struct Point {
    float x = 0.0f;  ///< from the left
    float y = 0.0f;  ///< from the top
};

/// An extent in pixels.
struct Size {
    float w = 0.0f;  ///< width
    float h = 0.0f;  ///< height
};

/// How a drawing target shows its frames, for pacing animations.
struct FramePacing {
    float refreshRate = 0.0f;  ///< the display's refreshes per second; 0 when unknown
    bool vsync = false;        ///< Present waits for the next refresh
};

/// 0xAARRGGBB. Drawing and text ignore the alpha bits; only ITexture::SetColor reads them.
using Color = std::uint32_t;

/// The red channel of a colour.
inline std::uint8_t RedOf(Color c)
{
    return static_cast<std::uint8_t>((c >> 16) & 0xff);
}
/// The green channel of a colour.
inline std::uint8_t GreenOf(Color c)
{
    return static_cast<std::uint8_t>((c >> 8) & 0xff);
}
/// The blue channel of a colour.
inline std::uint8_t BlueOf(Color c)
{
    return static_cast<std::uint8_t>(c & 0xff);
}
/// The alpha channel of a colour.
inline std::uint8_t AlphaOf(Color c)
{
    return static_cast<std::uint8_t>((c >> 24) & 0xff);
}

/// Which way a gradient runs: Vertical from the top edge down, Horizontal from the left edge.
enum class GradientAxis { Vertical, Horizontal };

/// The colour of pixel `index` of `length` pixels of a gradient from `from` to `to`, sampled at
/// the pixel's centre, every channel (alpha included) rounded to the nearest value.
inline Color GradientColorAt(Color from, Color to, int index, int length)
{
    const float t = length > 0 ? (static_cast<float>(index) + 0.5f) / static_cast<float>(length) : 0.0f;
    Color mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = static_cast<float>((from >> shift) & 0xffu);
        const float b = static_cast<float>((to >> shift) & 0xffu);
        mixed |= static_cast<Color>(a + (b - a) * t + 0.5f) << shift;
    }
    return mixed;
}

class ITexture;

/// Shared owning handle through which widgets and caches hold textures.
using TexturePtr = std::shared_ptr<ITexture>;

}  // namespace sdl
