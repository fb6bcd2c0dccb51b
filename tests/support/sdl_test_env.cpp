#include "tests/support/sdl_test_env.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace padui_test {

SdlSession::SdlSession(Uint32 flags)
{
    if (SDL_Init(flags) != 0) {
        ADD_FAILURE() << "SDL_Init failed: " << SDL_GetError();
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        ADD_FAILURE() << "TTF_Init failed: " << SDL_GetError();
    }
}

SdlSession::~SdlSession()
{
    SDL_Quit();
}

SDL_Renderer* WindowRenderer()
{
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
    std::fflush(stdout);
    testing::internal::CaptureStdout();
}

CapturedStdout::~CapturedStdout()
{
    Text();
}

std::string CapturedStdout::Text()
{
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
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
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
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace padui_test
