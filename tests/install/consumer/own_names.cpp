// SPDX-License-Identifier: Zlib
// A program with names of its own that the toolkit also has inside: a Log, a Settings and a
// nanosvg (here its entry points). Linked against the installed toolkit, it starts an
// application and draws an SVG through the toolkit: the toolkit's log lines go to the
// toolkit's Log (standard output), never to the program's; the program's Settings stays the
// program's; and the toolkit draws with its own nanosvg, never calling the program's.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "render/svg/svg_surface.h"

namespace {
int ownLogLines = 0;
int ownNanosvgCalls = 0;
}  // namespace

// The program's own Log, with the very signature of the toolkit's.
int Log(const char* /*format*/, ...)
{
    ++ownLogLines;
    return 0;
}

// The program's own settings, under the toolkit's name for its own.
struct ProgramSettings {
    int difficulty = 3;
    std::string player = "Ada";
};
ProgramSettings Settings;

// The program's own nanosvg.
extern "C" {
void* nsvgParse(char* /*input*/, const char* /*units*/, float /*dpi*/)
{
    ++ownNanosvgCalls;
    return nullptr;
}
void nsvgDelete(void* /*image*/)
{
    ++ownNanosvgCalls;
}
void* nsvgCreateRasterizer()
{
    ++ownNanosvgCalls;
    return nullptr;
}
void nsvgDeleteRasterizer(void* /*rasterizer*/)
{
    ++ownNanosvgCalls;
}
void nsvgRasterize(void* /*r*/, void* /*image*/, float /*tx*/, float /*ty*/, float /*scale*/, unsigned char* /*dst*/,
                   int /*w*/, int /*h*/, int /*stride*/)
{
    ++ownNanosvgCalls;
}
}

int main()
{
    {
        sdl::Application application("own names");
        application.Init();  // the toolkit's start-up report, through the toolkit's Log
    }
    unsigned char* pixels = nullptr;
    SDL_Surface* picture = sdl::CreateSurfaceFromSVG(
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4' "
        "fill='#ff0000'/></svg>",
        &pixels);
    const bool red =
        picture != nullptr && pixels != nullptr && pixels[0] == 0xff && pixels[1] == 0 && pixels[3] == 0xff;
    SDL_FreeSurface(picture);
    std::free(pixels);
    std::printf("own names: log lines=%d nanosvg calls=%d difficulty=%d player=%s drawn=%d\n", ownLogLines,
                ownNanosvgCalls, Settings.difficulty, Settings.player.c_str(), red ? 1 : 0);
    return ownLogLines == 0 && ownNanosvgCalls == 0 && Settings.difficulty == 3 && Settings.player == "Ada" && red ? 0
                                                                                                                   : 1;
}
