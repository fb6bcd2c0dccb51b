#include "app/application.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "app/allocation_limit.h"
#include "app/log.h"
#include "app/settings.h"
#include "feedback/audio_settings.h"
#include "render/render_factory.h"
#include "resources/file_search.h"

namespace sdl {

Application::Application(const std::string& applicationTitle) : title(applicationTitle)
{
    CurrentHatHandler = &joystick.HatHandler();
    CurrentButtonHandler = &joystick.ButtonHandler();
    StartLibraries();
}

void Application::StartLibraries()
{
    InstallAllocationLimit();
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC |
                 SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == -1) {
        Log("SDL_Init failed: %s\n", SDL_GetError());
        std::exit(-1);
    }
    if (TTF_Init() == -1) {
        Log("TTF_Init failed: %s\n", SDL_GetError());
        std::exit(-1);
    }
    SDL_ShowCursor(SDL_DISABLE);
    LogVideoDrivers();
}

void Application::LogVideoDrivers()
{
    Log("SDL, video driver list:\n");
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        Log("  driver %d: %s\n", i, SDL_GetVideoDriver(i));
    }
    const char* current = SDL_GetCurrentVideoDriver();
    Log("SDL: using video driver=%s\n", current != nullptr ? current : "");
}

Application::~Application()
{
    joystick.CloseAll();
    ResetSettings();
    ResetAudioSettings();
    ResetSearchPaths(ImageSearchPaths);
    ResetSearchPaths(FontSearchPaths);
    ResetSearchPaths(SoundSearchPaths);
    SDL_Quit();
    if (CurrentHatHandler == &joystick.HatHandler()) {
        CurrentHatHandler = nullptr;
    }
    if (CurrentButtonHandler == &joystick.ButtonHandler()) {
        CurrentButtonHandler = nullptr;
    }
}

void Application::Init()
{
    rootWidget.Initialize();
    audio.Open();
    UserFeedbackManager::SetHandler(&audio);
    UserFeedbackManager::Signal(kStartupEvent);
    joystick.Open();
    eventManager.reset(CreateEventManager());
}

EventManager* Application::CreateEventManager()
{
    return new EventManager();
}

// Keys, joystick input and actions that arrived while the program started are dropped;
// a quit request, window events and a pending redraw stay queued.
void Application::DropStartupInput()
{
    SDL_PumpEvents();
    const Uint32 dropped[] = {SDL_KEYDOWN,         SDL_KEYUP,        ActionEvent,      SDL_JOYHATMOTION,
                              SDL_JOYAXISMOTION, SDL_JOYBUTTONUP, SDL_JOYBUTTONDOWN};
    for (const Uint32 type : dropped) {
        SDL_FlushEvent(type);
    }
}

void Application::Run()
{
    const std::string windowTitle = title;
    const Size windowSize{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)};
    std::unique_ptr<IRenderer> renderer(RenderFactory::CreateRenderer(windowSize, windowTitle, Settings.fullscreen));
    if (!renderer) {
        Log("Application::Run: no renderer named \"%s\" is known - cannot start\n", rendererName.c_str());
        std::exit(-1);
    }
    CurrentRenderer = renderer.get();
    DropStartupInput();
    if (!eventManager) {
        eventManager.reset(CreateEventManager());
    }
    eventManager->Run(rootWidget);
    rootWidget.ReleaseCachedTextures();
    renderer.reset();
    CurrentRenderer = nullptr;
}

}  // namespace sdl
