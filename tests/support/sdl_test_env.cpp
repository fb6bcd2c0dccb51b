// SPDX-License-Identifier: Zlib
#include "tests/support/sdl_test_env.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace padui_test {

// Gives tests a running SDL, pixel read-back, captured output, scratch folders and small generated
// files. The classes tie a global state to an object's life: they change it in the constructor and
// undo it in the destructor, so they should be nested, not interleaved. ReadPixel goes through
// WindowRenderer and thus depends on a window being open. Set-up and file errors are mostly
// reported as test failures without stopping the test.
SdlSession::SdlSession(Uint32 flags)
{
    if (SDL_Init(flags) != 0) {
        ADD_FAILURE() << "SDL_Init failed: " << SDL_GetError();
    }
    // The check keeps a later session from initialising SDL_ttf again, since the destructor leaves
    // it running.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        ADD_FAILURE() << "TTF_Init failed: " << SDL_GetError();
    }
}

SdlSession::~SdlSession()
{
    // SDL_Quit closes all subsystems however often SDL_Init ran, so windows and renderers must be
    // gone by now and no other session may still be in use.
    SDL_Quit();
}

SDL_Renderer* WindowRenderer()
{
    // SDL numbers windows upwards from 1, so the first hit is the oldest one open; ids from 64 on
    // are not searched.
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            return SDL_GetRenderer(window);
        }
    }
    return nullptr;
}

std::uint32_t ReadPixel(int x, int y)
{
    SDL_Renderer* renderer = WindowRenderer();
    if (renderer == nullptr) {
        ADD_FAILURE() << "no window renderer to read from";
        // The top byte is set, so this cannot equal a 0xRRGGBB colour that a test expects.
        return 0xDEADBEEF;
    }
    SDL_Rect one{x, y, 1, 1};
    Uint32 pixel = 0;
    if (SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) {
        ADD_FAILURE() << "SDL_RenderReadPixels failed: " << SDL_GetError();
    }
    return pixel & 0xFFFFFF;
}

CapturedStdout::CapturedStdout()
{
    // Text still in the buffer would otherwise be written after the redirection and land in the
    // capture.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
}

CapturedStdout::~CapturedStdout()
{
    Text();
}

std::string CapturedStdout::Text()
{
    // Fetching the text also ends the capture, which can be done once only; later calls, including
    // the destructor's, use the stored copy.
    if (!done) {
        std::fflush(stdout);
        text = testing::internal::GetCapturedStdout();
        done = true;
    }
    return text;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "padui-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
    }
    path = buffer.data();
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // A test may have removed its own rights to the folder, and without them the content could not
    // be listed or deleted.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path, ignored);
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::string& directory)
    : previous(std::filesystem::current_path().string())
{
    std::filesystem::current_path(directory);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory()
{
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) {
        ADD_FAILURE() << "could not write " << path;
    }
}

void RedirectStdoutToStderr()
{
    std::fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

std::string FontDir()
{
    return PADUI_FONT_DIR;
}

std::string DefaultFontPath()
{
    return FontDir() + "/Arimo-Regular.ttf";
}

int CountOf(const std::string& haystack, const std::string& needle)
{
    int count = 0;
    // Moving on by one character counts overlaps: "aa" occurs twice in "aaa".
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace padui_test

namespace padui_test {

namespace {
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}
}  // namespace

void WriteWav(const std::string& path, int frames, short amplitude)
{
    constexpr int kChannels = 2;
    constexpr int kRate = 22050;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * kChannels * 2;
    std::string out = "RIFF";
    // The size field leaves out itself and the "RIFF" tag: 4 bytes for "WAVE", 24 for the format
    // chunk and 8 for the data header make 36. With 100 frames, dataBytes is 400 and 436 is
    // written.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, kRate, 4);
    PutLittleEndian(out, kRate * kChannels * 2, 4);
    PutLittleEndian(out, kChannels * 2, 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (int frame = 0; frame < frames; ++frame) {
        // The sign flips every 50 frames: 0 to 49 are positive, 50 to 99 negative.
        const short sample = (frame / 50) % 2 == 0 ? amplitude : static_cast<short>(-amplitude);
        for (int channel = 0; channel < kChannels; ++channel) {
            PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
        }
    }
    WriteFile(path, out);
}

}  // namespace padui_test
