#include "resources/installed_data.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <memory>

#ifndef PADUI_DATA_FROM_BINDIR
#define PADUI_DATA_FROM_BINDIR "../share/padui"
#endif

namespace sdl {

std::string InstalledDataDirectory(const std::string& what)
{
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    if (!base) {
        return std::string();
    }
    return std::string(base.get()) + PADUI_DATA_FROM_BINDIR + "/" + what;
}

}  // namespace sdl
