// SPDX-License-Identifier: Zlib
#include "app/window_fit.h"

#include <SDL.h>

#include "app/log.h"
#include "app/settings.h"
#include "events/event_manager.h"
#include "render/sdl2/window_capture.h"

namespace sdl {

namespace {

// A full-screen window at the mode nearest to the size the program asked for, instead of the
// desktop's own.
void UseAskedMode(SDL_Window& window)
{
    if (!Settings.fullscreen || Settings.fullscreenWidth <= 0 || Settings.fullscreenHeight <= 0) {
        return;
    }
    // Format and refresh rate stay 0, which leaves their choice to SDL.
    SDL_DisplayMode wanted{};
    wanted.w = Settings.fullscreenWidth;
    wanted.h = Settings.fullscreenHeight;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(&window);
    if (display < 0 || SDL_GetClosestDisplayMode(display, &wanted, &mode) == nullptr) {
        Log("Full screen: the display has no mode near %dx%d; the desktop's is kept\n", wanted.w, wanted.h);
        return;
    }
    // The mode is stored first because SDL_WINDOW_FULLSCREEN switches the display to the window's
    // stored mode, whereas SDL_WINDOW_FULLSCREEN_DESKTOP keeps the desktop's.
    if (SDL_SetWindowDisplayMode(&window, &mode) != 0 || SDL_SetWindowFullscreen(&window, SDL_WINDOW_FULLSCREEN) != 0) {
        Log("Full screen: the display mode %dx%d was refused (%s); the desktop's is kept\n", mode.w, mode.h,
            SDL_GetError());
        SDL_SetWindowFullscreen(&window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

}  // namespace

// Needs no window: it takes the size from display 0, and when that size cannot be read the
// configured one stays.
void FitToDisplay(Widget& root)
{
    if (!Settings.fullscreen || !Settings.fullscreenAtDisplaySize) {
        return;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) {
        Log("Full screen: the display's size is unknown (%s); %dx%d is used\n", SDL_GetError(), Settings.windowWidth,
            Settings.windowHeight);
        return;
    }
    if (Settings.fullscreenWidth > 0 && Settings.fullscreenHeight > 0) {
        SDL_DisplayMode wanted{};
        wanted.w = Settings.fullscreenWidth;
        wanted.h = Settings.fullscreenHeight;
        SDL_DisplayMode nearest{};
        // On null `mode` keeps the desktop's size. SDL accepts modes at least as large as the one
        // asked for, so a request larger than every mode of the display ends here.
        if (SDL_GetClosestDisplayMode(0, &wanted, &nearest) != nullptr) {
            mode = nearest;
        }
    }
    if (mode.w != Settings.windowWidth || mode.h != Settings.windowHeight) {
        LayOutForWindow(mode.w, mode.h, {&root});
    }
}

// Corrects the layout from the real window, so it has an effect only once that window exists;
// without one it returns and changes nothing.
void FitToWindow(Widget& root)
{
    SDL_Window* window = ProgramWindow();
    if (window == nullptr) {
        return;
    }
    UseAskedMode(*window);
    int width = 0;
    int height = 0;
    // Read after UseAskedMode, since a mode switch can change the size. With 800 x 600 in Settings
    // and a window that came out at 1920 x 1080, LayOutForWindow gets 1920 and 1080.
    SDL_GetWindowSize(window, &width, &height);
    if (width == Settings.windowWidth && height == Settings.windowHeight) {
        return;
    }
    LayOutForWindow(width, height, {&root});
}

}  // namespace sdl
