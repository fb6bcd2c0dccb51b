// SPDX-License-Identifier: Zlib
#pragma once
// SDL set-up, pixel read-back, captured output and temporary files for the tests.

#include <SDL.h>

#include <cstdint>
#include <string>

namespace padui_test {

// SDL (and SDL_ttf) running for the life of the object.
class SdlSession {
public:
    explicit SdlSession(Uint32 flags = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// The SDL renderer of the first window that exists (the one a back end opened).
SDL_Renderer* WindowRenderer();

// 0xRRGGBB of one pixel of the current render target of the window's renderer.
std::uint32_t ReadPixel(int x, int y);

// Standard output written between construction and Text().
class CapturedStdout {
public:
    CapturedStdout();
    ~CapturedStdout();
    std::string Text();

private:
    bool done = false;
    std::string text;
};

// A fresh directory removed with its content at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

// Changes the working directory for the life of the object.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::string& directory);
    ~ScopedWorkingDirectory();

private:
    std::string previous;
};

void WriteFile(const std::string& path, const std::string& bytes);

// For death tests, which match standard error: the toolkit reports on standard output.
void RedirectStdoutToStderr();

// The folder where the build put the default font.
std::string FontDir();
std::string DefaultFontPath();

// Number of occurrences of a text in another.
int CountOf(const std::string& haystack, const std::string& needle);

}  // namespace padui_test

namespace padui_test {

// A PCM WAV file: 16-bit signed stereo at 22050 Hz, `frames` frames of a square wave
// of the given amplitude (period of 100 frames).
void WriteWav(const std::string& path, int frames, short amplitude);

}  // namespace padui_test
