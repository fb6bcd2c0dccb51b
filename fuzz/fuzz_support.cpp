// SPDX-License-Identifier: Zlib
#include "fuzz/fuzz_support.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/allocation_limit.h"

namespace padui_fuzz {

namespace {
// Sets up a fuzzing process once and turns input bytes into files for code that reads paths. The
// set-up and the scratch folder live in function-local statics, so calls after the first repeat
// neither; files stay in the folder until the same name is written again.
std::string ScratchDir()
{
    static const std::string dir = [] {
        char pattern[] = "/tmp/padui-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    return dir;
}
}  // namespace

void InitOnce()
{
    static const bool done = [] {
        // Set before SDL_Init, which reads them; the 1 overrides values already in the
        // environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (std::getenv("PADUI_FUZZ_VERBOSE") == nullptr) {
            std::freopen("/dev/null", "w", stdout);
        }
        InstallAllocationLimit();  // as the application does before it starts SDL
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        TTF_Init();
        return true;
    }();
    (void)done;
}

std::string WriteScratchFile(const std::string& name, const unsigned char* data, size_t size)
{
    const std::string path = ScratchDir() + "/" + name;
    // Truncating drops the tail of a longer previous input.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

std::string DefaultFontPath()
{
    return PADUI_FONT_DIR "/Arimo-Regular.ttf";
}

}  // namespace padui_fuzz
