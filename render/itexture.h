// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// An image that lives in the renderer that made it.

#include <cstdint>

#include "render_types.h"

namespace sdl {

/// An image that lives in the renderer that made it; released through DeleteTexture or its owner.
class ITexture {
public:
    virtual ~ITexture() = default;

    /// x and y are 0; a texture that holds no image reports 0 by 0.
    virtual Rect GetRect() = 0;
    /// Colour modulation from the RGB bits, alpha modulation from the alpha bits.
    virtual void SetColor(const Color& color) = 0;
    /// Replaces every pixel with height rows of data in the texture's own format.
    virtual void CopyBytes(const void* bytes, std::int32_t bytesPerRow) = 0;
};

/// Destroys a texture through its virtual destructor; null is ignored.
void DeleteTexture(ITexture* texture);

}  // namespace sdl
