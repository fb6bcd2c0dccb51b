// SPDX-License-Identifier: Zlib
// The default sounds: made by the build as WAV files the mixer loads, found through the two
// folders that UseDefaultSounds appends after the search list's own entries.

#include "feedback/default_sounds.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>

#include "feedback/audio.h"
#include "feedback/feedback_tables.h"
#include "resources/file_search.h"
#include "resources/installed_data.h"
#include "tests/support/sdl_test_env.h"

namespace {

TEST(DefaultSounds, AreAppendedAfterTheProgramsOwnFolders)
{
    SoundSearchPaths.push_back("mine");
    sdl::UseDefaultSounds();
    SearchPathList expected{".", "mine"};
    for (const std::string& folder : sdl::DataSearchFolders("sounds")) {
        expected.push_back(folder);
    }
    expected.push_back(sdl::ExecutableDirectory() + "sounds");
    EXPECT_EQ(SoundSearchPaths, expected);
    ResetSearchPaths(SoundSearchPaths);
}

// The build's sounds, beside the build's programs: each one opens and is short.
TEST(DefaultSounds, EverySoundIsAWavTheMixerLoads)
{
    padui_test::SdlSession session(SDL_INIT_AUDIO);
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 1024), 0) << Mix_GetError();
    for (const auto& [sound, info] : sdl::FeedbackSounds) {
        const std::string path = std::string(PADUI_SOUND_DIR) + "/" + info.baseName + ".wav";
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        const double seconds = chunk->alen / (22050.0 * 4);
        EXPECT_GT(seconds, 0.02) << path;
        EXPECT_LT(seconds, 0.6) << path;
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
}

}  // namespace
