// SPDX-License-Identifier: Zlib
#include "render/itexture.h"

namespace sdl {

void DeleteTexture(ITexture* texture)
{
    delete texture;
}

}  // namespace sdl
