// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The program's one event loop: waits for SDL events, turns them into actions for the
/// running widget, and draws a frame only when something asked for one.

#include <cstdint>
#include <vector>

union SDL_Event;

namespace sdl {

class IRenderer;
class Widget;
class IJoystickHatEventHandler;
class IJoystickButtonEventHandler;

/// Receives the game controller events (devices added and removed, buttons, axes).
class IControllerEventHandler {
public:
    /// One controller event, as SDL gave it to the loop.
    virtual void OnControllerEvent(const SDL_Event& event) = 0;
    virtual ~IControllerEventHandler() = default;
};

/// Fixed user event numbers: SDL_USEREVENT and the one after it. The application reserves them
/// with SDL when it starts, so that a program's own SDL_RegisterEvents gets other numbers.
constexpr std::uint32_t RedrawEvent = 0x8000;  ///< draws one frame of the running widgets
constexpr std::uint32_t ActionEvent = 0x8001;  ///< an Action in `user.code`, delivered as a key's would be

/// Reserves RedrawEvent and ActionEvent with SDL (once per process: SDL never gives event
/// numbers back), so that a program's own SDL_RegisterEvents gets other numbers. When events
/// were registered before, logs a warning naming `owner` and what started (`started`).
void ReserveUserEvents(const char* owner, const char* started);

/// The renderer frames are drawn with while a loop runs; null otherwise, not owned.
extern IRenderer* CurrentRenderer;
/// Raised by anyone on the loop's thread who wants a new frame.
extern bool redrawRequested;
/// Widgets whose loops run, outermost first; all are drawn on every frame.
extern std::vector<Widget*> RunningWidgets;
/// Gets the joystick hat and axis events; null drops them. Not owned.
extern IJoystickHatEventHandler* CurrentHatHandler;
/// Gets the joystick button events; null drops them. Not owned.
extern IJoystickButtonEventHandler* CurrentButtonHandler;
/// Gets the game controller events; null drops them. Not owned.
extern IControllerEventHandler* CurrentControllerHandler;

/// The window has a new size (`width` x `height`; nothing for an empty one): the settings take
/// it, a TV theme follows it (FollowWindowScale, app/tv_theme.h, and OnThemeChanged on each
/// widget), and each of `widgets` is laid out again at it, with those of its children that
/// filled it (screen stacks, screens); a child of its own size, such as the root's background
/// picture, keeps it. The loop calls it on SDL_WINDOWEVENT_SIZE_CHANGED with RunningWidgets.
void LayOutForWindow(std::int32_t width, std::int32_t height, const std::vector<Widget*>& widgets);

/// The widget the event being dispatched now is for (EventManager::Dispatch's widget), for
/// handlers that decide by what it shows (a held Select, events/long_press.h); null outside a
/// dispatch.
Widget* DispatchTarget();

/// The event loop: turns SDL events into actions for a widget and draws frames when asked.
class EventManager {
public:
    virtual ~EventManager() = default;

    /// Runs the loop for the widget until a quit event arrives or waiting fails. Between events
    /// the loop runs its services (events/loop_services.h) and otherwise sleeps.
    bool Run(Widget& widget);
    /// Handles one event: input becomes an action for the widget, device events go to their
    /// handlers, window and render events decide on frames and textures, quit ends the loop.
    /// A window that changed size puts it in Settings and lays the running widgets out again.
    virtual void Dispatch(const SDL_Event& event, Widget& widget);
    /// Dispatches the events already queued as Run does (frames included) and returns when
    /// none is left, or when a quit arrived; for programs and tests that drive the loop
    /// themselves. The widget must be among RunningWidgets to be drawn. Returns the events
    /// dispatched.
    int DispatchPending(Widget& widget);

    /// True between the window being hidden or minimised and shown again: no frame is drawn.
    static bool WindowHidden();

    /// Turns a raised redrawRequested into one queued RedrawEvent (none when one waits); for
    /// work the loop runs between events (events/loop_services.h). While a service paces the
    /// frames (animations run) the request stays raised for the next paced frame.
    static void QueueRedrawIfRequested();
    /// Queues the frame a pacing service asks for: one RedrawEvent (none when one waits), which
    /// also draws whatever else asked for a frame since the last one.
    static void QueuePacedFrame();

    bool exitRequested = false;  ///< set by a quit event; ends Run and DispatchPending
    bool result = true;          ///< what Run returns

private:
    static void DrawFrame();
    static void ReleaseAllTextures(const char* why);
};

}  // namespace sdl
