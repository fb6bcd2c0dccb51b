#include "feedback/default_sounds.h"

#include <string>

#include "resources/file_search.h"
#include "resources/installed_data.h"

namespace sdl {

void UseDefaultSounds()
{
    const std::string base = ExecutableDirectory();
    if (base.empty()) {
        return;
    }
    SoundSearchPaths.push_back(base + "sounds");
    SoundSearchPaths.push_back(InstalledDataDirectory("sounds"));
}

}  // namespace sdl
