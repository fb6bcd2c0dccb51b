// SPDX-License-Identifier: Zlib
#include "feedback/default_sounds.h"

#include <string>

#include "resources/file_search.h"
#include "resources/installed_data.h"

namespace sdl {

// Builds the default sound folders afresh on each call and, on request, appends them to the
// process-wide search list.
std::vector<std::string> DefaultSoundFolders()
{
    std::vector<std::string> folders = DataSearchFolders("sounds");
    const std::string base = ExecutableDirectory();
    // Without this test an empty directory would add the relative folder "sounds".
    if (!base.empty()) {
        folders.push_back(base + "sounds");  // a program in the build tree
    }
    return folders;
}

void UseDefaultSounds()
{
    for (const std::string& folder : DefaultSoundFolders()) {
        SoundSearchPaths.push_back(folder);
    }
}

}  // namespace sdl
