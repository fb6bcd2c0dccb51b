#pragma once
// The program's one event loop: waits for SDL events, turns them into actions for the
// running widget, and draws a frame only when something asked for one.

#include <cstdint>
#include <vector>

union SDL_Event;

namespace sdl {

class IRenderer;
class Widget;
class IJoystickHatEventHandler;
class IJoystickButtonEventHandler;

// Receives the game controller events (devices added and removed, buttons, axes).
class IControllerEventHandler {
public:
    virtual void OnControllerEvent(const SDL_Event& event) = 0;
    virtual ~IControllerEventHandler() = default;
};

// Fixed user event numbers: SDL_USEREVENT and the one after it. The application reserves them
// with SDL when it starts, so that a program's own SDL_RegisterEvents gets other numbers.
constexpr std::uint32_t RedrawEvent = 0x8000;
constexpr std::uint32_t ActionEvent = 0x8001;

extern IRenderer* CurrentRenderer;
// Raised by anyone on the loop's thread who wants a new frame.
extern bool redrawRequested;
// Widgets whose loops run, outermost first; all are drawn on every frame.
extern std::vector<Widget*> RunningWidgets;
extern IJoystickHatEventHandler* CurrentHatHandler;
extern IJoystickButtonEventHandler* CurrentButtonHandler;
extern IControllerEventHandler* CurrentControllerHandler;

class EventManager {
public:
    virtual ~EventManager() = default;

    // Runs the loop for the widget until a quit event arrives or waiting fails. Between events
    // the loop runs its services (events/loop_services.h) and otherwise sleeps.
    bool Run(Widget& widget);
    virtual void Dispatch(const SDL_Event& event, Widget& widget);
    // Dispatches the events already queued as Run does (frames included) and returns when
    // none is left, or when a quit arrived; for programs and tests that drive the loop
    // themselves. The widget must be among RunningWidgets to be drawn. Returns the events
    // dispatched.
    int DispatchPending(Widget& widget);

    // True between the window being hidden or minimised and shown again: no frame is drawn.
    static bool WindowHidden();

    // Turns a raised redrawRequested into one queued RedrawEvent (none when one waits); for
    // work the loop runs between events (events/loop_services.h).
    static void QueueRedrawIfRequested();

    bool exitRequested = false;
    bool result = true;

private:
    static void DrawFrame();
    static void ReleaseAllTextures(const char* why);
};

}  // namespace sdl
