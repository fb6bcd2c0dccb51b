// SPDX-License-Identifier: Zlib
// WAV files through the sound loader of the audio handler, then played.

#include <SDL_mixer.h>

#include "feedback/audio.h"
#include "fuzz/fuzz_support.h"
#include "resources/file_search.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    padui_fuzz::InitOnce();
    static const bool opened = Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512) == 0;
    (void)opened;
    const std::string path = padui_fuzz::WriteScratchFile("intro.wav", data, size);
    const std::string folder = path.substr(0, path.size() - std::string("/intro.wav").size());
    SoundSearchPaths.assign(1, folder);
    sdl::Audio audio;
    audio.LoadSounds();
    audio.Play(sdl::Startup);
    Mix_HaltChannel(-1);
    return 0;
}
