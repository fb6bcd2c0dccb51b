// SPDX-License-Identifier: Zlib
#include "feedback/default_sounds.h"

#include <string>

#include "resources/file_search.h"
#include "resources/installed_data.h"

namespace sdl {

void UseDefaultSounds()
{
    for (const std::string& folder : DataSearchFolders("sounds")) {
        SoundSearchPaths.push_back(folder);
    }
    const std::string base = ExecutableDirectory();
    if (!base.empty()) {
        SoundSearchPaths.push_back(base + "sounds");  // a program in the build tree
    }
}

}  // namespace sdl
