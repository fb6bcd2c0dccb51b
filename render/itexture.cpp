#include "render/itexture.h"

namespace sdl {

void DeleteTexture(ITexture* texture)
{
    delete texture;
}

}  // namespace sdl
