// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The object a program creates first and destroys last: starts SDL and SDL_ttf, prepares
/// the root widget, sound, joysticks and the event loop, runs the loop with the renderer
/// named in the settings, and puts every process-wide setting back when it goes.
/// One application exists at a time.

#include <functional>
#include <memory>
#include <string>

#include "../events/event_manager.h"
#include "../events/game_controllers.h"
#include "../events/joystick.h"
#include "../feedback/audio.h"
#include "../widgets/application_widget.h"

namespace sdl {

class JoystickWake;
class Narrator;

/// Starts the libraries, owns the root widget, sound, joysticks and event loop, and runs the loop.
class Application {
public:
    /// Ends the process with exit code -1 when SDL or SDL_ttf cannot be started.
    explicit Application(const std::string& title);
    /// Drops work still posted, closes devices and sound, and puts every process-wide setting back.
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Prepares the root widget, opens sound and joysticks, and makes the event manager; call before Run.
    virtual void Init();
    /// Ends the process with exit code -1 when the renderer cannot be started.
    virtual void Run();
    /// Called by Init for the loop's event manager; override to use a subclass. The application owns it.
    virtual EventManager* CreateEventManager();
    /// Ends the running loop as closing the window does (Run then releases the textures and
    /// returns). Callable from any widget's action; one application runs at a time.
    static void Quit();

    /// The root of the widget tree: a program adds its screens here before Run.
    ApplicationWidget& Root() { return rootWidget; }

    /// Thread-safe: the one way for another thread to reach the widget tree, the renderer or the
    /// sounds, which all belong to the loop's thread. Queues `work` to run on the thread that
    /// runs the loop (Run, or EventManager::DispatchPending), in the order posted, and wakes the
    /// loop; a frame follows when the work raised redrawRequested. Work posted from the loop's
    /// own thread runs at the loop's next pass, not at once. Work posted while no loop runs
    /// (before Run, after it returned) waits for the next loop; what is still queued when the
    /// application is destroyed is dropped with a logged line, never run on another thread.
    void Post(std::function<void()> work);

    /// Switches the look while the program runs (another TV variant, another text size): the
    /// theme goes into Settings.theme and every widget on screen takes it at the next frame,
    /// focus, values and scroll positions kept (widgets/theme_change.h). Widgets made from
    /// now on read the new theme as they always do.
    void ApplyTheme(const Theme& theme);

    /// The narrator that speaks the focus (narration/narrator.h), made by Init and off unless
    /// NarrationSettings or the environment turn it on; null before Init.
    Narrator* GetNarrator() { return narrator.get(); }

private:
    static void StartLibraries();
    static void LogVideoDrivers();
    static void DropStartupInput();

    ApplicationWidget rootWidget;
    std::unique_ptr<EventManager> eventManager;
    Joystick joystick;
    Audio audio;
    std::string title;
    GameControllers controllers;
    std::unique_ptr<JoystickWake> joystickWake;  ///< while SDL's own joystick polling is off
    std::unique_ptr<Narrator> narrator;          ///< speaks the focus; watches the root widget
};

}  // namespace sdl
