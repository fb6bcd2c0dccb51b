#include "resources/installed_data.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <memory>

#ifndef PADUI_DATA_FROM_BINDIR
#define PADUI_DATA_FROM_BINDIR "../share/padui"
#endif

namespace sdl {

std::string ExecutableDirectory()
{
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    return base ? std::string(base.get()) : std::string();
}

std::string InstalledDataDirectory(const std::string& what)
{
    const std::string base = ExecutableDirectory();
    if (base.empty()) {
        return std::string();
    }
    return base + PADUI_DATA_FROM_BINDIR + "/" + what;
}

}  // namespace sdl
