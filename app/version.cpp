// SPDX-License-Identifier: Zlib
#include "app/version.h"

namespace sdl {

// Returns the version macros as they stood when this was compiled.
Version LinkedVersion()
{
    return Version{PADUI_VERSION_MAJOR, PADUI_VERSION_MINOR, PADUI_VERSION_PATCH, PADUI_VERSION_STRING};
}

}  // namespace sdl
