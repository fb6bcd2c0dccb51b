// SPDX-License-Identifier: Zlib
#include "resources/installed_data.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <memory>

// Set by the build from the install's configured folders (see CMakeLists.txt).
#ifndef PADUI_DATA_FROM_BINDIR
#define PADUI_DATA_FROM_BINDIR "../share/padui"
#endif
#ifndef PADUI_INSTALLED_DATA_DIR
#define PADUI_INSTALLED_DATA_DIR "/usr/local/share/padui"
#endif
#ifndef PADUI_PACKAGE_DATA_DIR
#define PADUI_PACKAGE_DATA_DIR "/usr/share/padui"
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

std::vector<std::string> DataSearchFolders(const std::string& what)
{
    // The package is the same build installed under another prefix: its folder is known too.
    std::vector<std::string> folders{std::string(PADUI_INSTALLED_DATA_DIR) + "/" + what};
    if (std::string(PADUI_PACKAGE_DATA_DIR) != PADUI_INSTALLED_DATA_DIR) {
        folders.push_back(std::string(PADUI_PACKAGE_DATA_DIR) + "/" + what);
    }
    const std::string besideProgram = InstalledDataDirectory(what);
    if (!besideProgram.empty()) {
        folders.push_back(besideProgram);
    }
    return folders;
}

}  // namespace sdl
