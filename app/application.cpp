// SPDX-License-Identifier: Zlib
#include "app/application.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <utility>

#include "app/allocation_limit.h"
#include "app/log.h"
#include "app/settings.h"
#include "app/window_fit.h"
#include "events/controller_settings.h"
#include "events/joystick_settings.h"
#include "events/joystick_wake.h"
#include "events/key_bindings.h"
#include "events/key_map.h"
#include "events/long_press.h"
#include "events/loop_services.h"
#include "events/prompt_family.h"
#include "feedback/audio_settings.h"
#include "motion/motion_settings.h"
#include "narration/narration_settings.h"
#include "narration/narrator.h"
#include "render/render_factory.h"
#include "resources/button_glyphs.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "widgets/theme_change.h"

namespace sdl {

Application::Application(const std::string& applicationTitle) : title(applicationTitle)
{
    // These process-wide pointers lead into members of this object, so they must not outlive it;
    // the destructor clears them.
    CurrentHatHandler = &joystick.HatHandler();
    CurrentButtonHandler = &joystick.ButtonHandler();
    CurrentControllerHandler = &controllers;
    StartLibraries();
}

void Application::StartLibraries()
{
    // Comes ahead of SDL_Init, so what SDL allocates while starting already goes through the
    // limit.
    InstallAllocationLimit();
    // A kiosk or couch program keeps its pad when another window takes the keyboard focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The loop updates joysticks itself, only when they have input (JoystickWake).
    if (ControllerSettings.waitOnDevices) {
        SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    }
    GameControllers::UseMappingsFile();
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC |
                 SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == -1) {
        Log("SDL_Init failed: %s\n", SDL_GetError());
        // std::exit does not unwind the stack and this object is not fully constructed yet, so
        // ~Application does not run on this path.
        std::exit(-1);
    }
    if (TTF_Init() == -1) {
        Log("TTF_Init failed: %s\n", SDL_GetError());
        std::exit(-1);
    }
    ReserveUserEvents("Application", "application");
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
    // The name is null when no video driver is initialized, and a null argument for %s is
    // undefined behaviour.
    Log("SDL: using video driver=%s\n", current != nullptr ? current : "");
}

// Members are destroyed only after this body ends, which is after SDL_Quit. Whatever holds a
// device is therefore let go by hand first, and the narrator goes before the sound because it was
// given a pointer to it.
Application::~Application()
{
    DropPostedWork("Application");
    narrator.reset();
    joystickWake.reset();
    joystick.CloseAll();
    controllers.CloseAll();
    LongPress::Instance().Forget();
    // The mixer keeps its own count of opens: close it, so that a later application opens a device again.
    audio.Close();
    ResetSettings();
    ResetAudioSettings();
    ResetJoystickSettings();
    ResetControllerSettings();
    ResetKeySettings();
    KeyRebindings.Clear();
    ResetMotionSettings();
    ResetNarrationSettings();
    Prompts().Reset();
    ResetSearchPaths(ImageSearchPaths);
    ResetSearchPaths(FontSearchPaths);
    ResetSearchPaths(SoundSearchPaths);
    GlyphSearchPaths.clear();
    // Shuts down all subsystems however often each was started, so joysticks, controllers and
    // sound have to be closed by now.
    SDL_Quit();
    SDL_ResetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
    // Cleared only while it still points at this object's own handler; one that other code has set
    // since stays in place. The same holds for the two below.
    if (CurrentHatHandler == &joystick.HatHandler()) {
        CurrentHatHandler = nullptr;
    }
    if (CurrentButtonHandler == &joystick.ButtonHandler()) {
        CurrentButtonHandler = nullptr;
    }
    if (CurrentControllerHandler == &controllers) {
        CurrentControllerHandler = nullptr;
    }
}

void Application::Init()
{
    rootWidget.Initialize();
    // Sound is opened and made the feedback handler before the startup event is signalled, so that
    // the event has a handler to reach.
    audio.Open();
    UserFeedbackManager::SetHandler(&audio);
    UserFeedbackManager::Signal(kStartupEvent);
    joystick.Open();
    if (!JoystickWake::SDLPollsJoysticks()) {
        joystickWake = std::make_unique<JoystickWake>();
    }
    // A virtual call: from here it reaches a subclass's override, which it would not do from the
    // constructor. The returned pointer is owned from this line on.
    eventManager.reset(CreateEventManager());
    narrator = std::make_unique<Narrator>(rootWidget, &audio);
    narrator->Start();
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): work is posted to this application's loop
void Application::Post(std::function<void()> work)
{
    PostToLoop(std::move(work));
}

EventManager* Application::CreateEventManager()
{
    return new EventManager();
}

// Keys, joystick input and actions that arrived while the program started are dropped;
// a quit request, window events and a pending redraw stay queued.
void Application::DropStartupInput()
{
    // SDL_FlushEvent removes only what is already in the queue, so pending system and joystick
    // input is first brought in by these two calls. Without them it would arrive after the flush
    // and act on the first screen.
    SDL_PumpEvents();
    SDL_JoystickUpdate();  // SDL's pump leaves joysticks to the loop
    const Uint32 dropped[] = {SDL_KEYDOWN,
                              SDL_KEYUP,
                              ActionEvent,
                              SDL_JOYHATMOTION,
                              SDL_JOYAXISMOTION,
                              SDL_JOYBUTTONUP,
                              SDL_JOYBUTTONDOWN,
                              SDL_CONTROLLERAXISMOTION,
                              SDL_CONTROLLERBUTTONDOWN,
                              SDL_CONTROLLERBUTTONUP};
    for (const Uint32 type : dropped) {
        SDL_FlushEvent(type);
    }
}

void Application::ApplyTheme(const Theme& theme)
{
    // The qualifier is needed: a plain ApplyTheme would find this one-argument member and not the
    // free function that takes the root widget.
    sdl::ApplyTheme(rootWidget, theme);
}

void Application::Quit()
{
    ApplicationWidget::QueueQuit();
}

// The renderer lives only as long as this call. It is made from the window settings, lent out
// through CurrentRenderer while the loop runs, and destroyed before returning, so another Run
// creates a new one. The event manager is a member and is kept between runs.
void Application::Run()
{
    const std::string windowTitle = title;
    FitToDisplay(rootWidget);
    const Size windowSize{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)};
    std::unique_ptr<IRenderer> renderer(RenderFactory::CreateRenderer(windowSize, windowTitle, Settings.fullscreen));
    if (!renderer) {
        Log("Application::Run: no renderer named \"%s\" is known - cannot start\n", rendererName.c_str());
        std::exit(-1);
    }
    CurrentRenderer = renderer.get();
    FitToWindow(rootWidget);
    DropStartupInput();
    // Still empty when Init was not called or an override of it made none; the loop then gets its
    // manager here.
    if (!eventManager) {
        eventManager.reset(CreateEventManager());
    }
    eventManager->Run(rootWidget);
    // Widgets and the image cache give up their textures while the renderer still exists, because
    // SDL destroys a renderer's textures along with it and a handle released later would refer to
    // a texture already gone.
    rootWidget.ReleaseCachedTextures();
    ClearImageTextureCache();  // image widgets let go of theirs only; the cache's belong to this renderer too
    renderer.reset();
    CurrentRenderer = nullptr;
}

}  // namespace sdl
