// SPDX-License-Identifier: Zlib
#include "events/event_manager.h"

#include <algorithm>
#include <utility>

#include "app/log.h"
#include "app/settings.h"
#include "app/tv_theme.h"
#include "events/controller_settings.h"
#include "events/input_capture.h"
#include "events/joystick_handlers.h"
#include "events/key_map.h"
#include "events/long_press.h"
#include "events/loop_services.h"
#include "events/prompt_family.h"
#include "events/text_input.h"
#include "render/irenderer.h"
#include "resources/image_texture_cache.h"
#include "widgets/container.h"
#include "widgets/prepare_frame.h"
#include "widgets/widget.h"

#include <SDL.h>
#include <SDL_events.h>

namespace sdl {

// Takes SDL events off the queue, turns them into widget actions or passes them to the current
// handlers, and draws frames on demand. Run and DispatchPending both feed Dispatch and then call
// QueueRedrawIfRequested, so a raised redrawRequested becomes a queued RedrawEvent, which a later
// Dispatch turns into DrawFrame. The renderer, the running widgets, the handlers and the hidden
// flag are shared by nested loops, while exitRequested and result belong to one EventManager.
// CurrentRenderer has to be set first: both entry points refuse to start without it.
static_assert(RedrawEvent == SDL_USEREVENT && ActionEvent == SDL_USEREVENT + 1, "the loop's event numbers");

IRenderer* CurrentRenderer = nullptr;
bool redrawRequested = false;
std::vector<Widget*> RunningWidgets;
IJoystickHatEventHandler* CurrentHatHandler = nullptr;
IJoystickButtonEventHandler* CurrentButtonHandler = nullptr;
IControllerEventHandler* CurrentControllerHandler = nullptr;

void ReserveUserEvents(const char* owner, const char* started)
{
    static bool reserved = false;
    if (reserved) {
        return;
    }
    reserved = true;
    // SDL hands out numbers upwards from SDL_USEREVENT (0x8000), so the first caller gets 0x8000
    // and 0x8001. Had the program taken one before, first would be 0x8001 and the warning is
    // logged; the toolkit keeps its fixed numbers all the same.
    const Uint32 first = SDL_RegisterEvents(2);
    if (first != RedrawEvent) {
        Log("Warning: %s: SDL_RegisterEvents(2) gave 0x%x, not 0x%x - RedrawEvent and ActionEvent may "
            "collide with events registered before the %s started\n",
            owner, static_cast<unsigned>(first), static_cast<unsigned>(RedrawEvent), started);
    }
}

namespace {

// Relies on KeyState placing each repeated state directly after its plain one: a repeated KeyDown
// gives the value one above KeyDown.
KeyState KeyStateOf(const SDL_KeyboardEvent& key, KeyState plain)
{
    const auto base = static_cast<std::int32_t>(plain);
    return static_cast<KeyState>(key.repeat != 0 ? base + 1 : base);
}

void Deliver(Action action, Widget& widget)
{
    if (action != Action::None) {
        DeliverAction(widget, action);
    }
}

// For SDL_FilterEvents, 0 removes an event from the queue and 1 keeps it. Repeats of every key go,
// not just those of the key released.
int DropAutoRepeat(void* /*userdata*/, SDL_Event* event)
{
    return event->type == SDL_KEYDOWN && event->key.repeat != 0 ? 0 : 1;
}

// A window that was uncovered, shown, restored, maximised or resized has lost its picture.
bool InvalidatesPicture(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return true;
    default:
        return false;
    }
}

bool HidesWindow(const SDL_WindowEvent& window)
{
    return window.event == SDL_WINDOWEVENT_HIDDEN || window.event == SDL_WINDOWEVENT_MINIMIZED;
}

// Exposed and resized are left out: they call for a new picture but do not show that a hidden
// window is back.
bool ShowsWindow(const SDL_WindowEvent& window)
{
    return window.event == SDL_WINDOWEVENT_SHOWN || window.event == SDL_WINDOWEVENT_RESTORED ||
           window.event == SDL_WINDOWEVENT_MAXIMIZED;
}

}  // namespace

void LayOutForWindow(std::int32_t width, std::int32_t height, const std::vector<Widget*>& widgets)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    Settings.windowWidth = width;
    Settings.windowHeight = height;
    const Size window{static_cast<float>(width), static_cast<float>(height)};
    const Theme previous = Settings.theme;
    const bool restyled = FollowWindowScale(Settings.theme, window);
    for (Widget* running : widgets) {
        if (restyled) {
            running->OnThemeChanged(previous);
            redrawRequested = true;
        }
        const Size before = running->size;
        if (before.w == window.w && before.h == window.h) {
            if (restyled) {
                running->Layout();  // the same room, other text sizes
            }
            continue;
        }
        if (auto* container = dynamic_cast<Container*>(running)) {
            for (Widget* child : container->children) {
                if (child->size.w == before.w && child->size.h == before.h) {
                    child->SetSize(window);
                }
            }
        }
        running->SetSize(window);
        running->Layout();
    }
}

namespace {

// While the window is hidden or minimised no frame is drawn; the event that shows it again
// asks for one.
bool windowHidden = false;

Widget* dispatchTarget = nullptr;

// Dispatches nest (a modal loop run from inside one): the outer target comes back after.
class DispatchTargetScope {
public:
    explicit DispatchTargetScope(Widget& widget) : outer(std::exchange(dispatchTarget, &widget)) {}
    ~DispatchTargetScope() { dispatchTarget = outer; }
    DispatchTargetScope(const DispatchTargetScope&) = delete;
    DispatchTargetScope& operator=(const DispatchTargetScope&) = delete;
    DispatchTargetScope(DispatchTargetScope&&) = delete;
    DispatchTargetScope& operator=(DispatchTargetScope&&) = delete;

private:
    Widget* outer;
};

}  // namespace

Widget* DispatchTarget()
{
    return dispatchTarget;
}

bool EventManager::WindowHidden()
{
    return windowHidden;
}

// The renderer lost its textures (a driver or device reset): every texture the toolkit holds
// goes, and the widgets make theirs again as the next frame, drawn at once, asks for them.
void EventManager::ReleaseAllTextures(const char* why)
{
    Log("EventManager: %s - every cached texture is released and made again for the next frame\n", why);
    for (Widget* running : RunningWidgets) {
        running->ReleaseCachedTextures();
    }
    ClearImageTextureCache();
    // Only raised here: the caller queues the frame once Dispatch returns.
    redrawRequested = true;
}

void EventManager::DrawFrame()
{
    // A RedrawEvent that arrives while hidden is used up without a frame. Nothing is lost, since
    // each event that clears the flag in Dispatch also raises a new request.
    if (windowHidden) {
        return;
    }
    for (Widget* running : RunningWidgets) {
        PrepareFrame(*running);  // layouts catch up before drawing, never during it
    }
    CurrentRenderer->Clear();
    // Outermost first, so the widget of an inner loop is painted over those below it.
    for (Widget* running : RunningWidgets) {
        running->Draw(*CurrentRenderer);
    }
    CurrentRenderer->Present();
}

// However many requests were raised, at most one RedrawEvent waits in the queue. While
// animations run, a frame asked for between two paced ones is the next paced one: drawing it at
// once would put an extra frame a few milliseconds after the last and restart the pacing.
void EventManager::QueueRedrawIfRequested()
{
    if (!redrawRequested || FramesPaced()) {
        return;
    }
    QueuePacedFrame();
}

void EventManager::QueuePacedFrame()
{
    redrawRequested = false;
    SDL_Event queued;
    if (SDL_PeepEvents(&queued, 1, SDL_PEEKEVENT, RedrawEvent, RedrawEvent) == 1) {
        return;
    }
    SDL_Event redraw{};
    redraw.type = RedrawEvent;
    SDL_PushEvent(&redraw);
}

bool EventManager::Run(Widget& widget)
{
    if (CurrentRenderer == nullptr) {
        Log("EventManager::Run: no current renderer - nothing can be drawn, the loop does not start\n");
        return false;
    }
    // A nested Run keeps the flag as it is, because the window may be hidden already.
    if (RunningWidgets.empty()) {
        windowHidden = false;  // a new program's window starts shown
    }
    RunningWidgets.push_back(&widget);
    // DrawFrame gives the first picture before the loop can sleep. It leaves the flag raised, so
    // the next QueueRedrawIfRequested still acts on it.
    redrawRequested = true;
    DrawFrame();
    // Without this, a quit left over from an earlier Run on the same object would end the new loop
    // after its first event.
    exitRequested = false;
    SDL_Event event;
    while (WaitForEvent(event) != 0) {
        Dispatch(event, widget);
        QueueRedrawIfRequested();
        if (exitRequested) {
            break;
        }
    }
    // Found by address rather than popped from the end, so the right entry goes even if the list
    // changed while the loop ran.
    const auto position = std::find(RunningWidgets.begin(), RunningWidgets.end(), &widget);
    if (position != RunningWidgets.end()) {
        RunningWidgets.erase(position);
    }
    return result;
}

int EventManager::DispatchPending(Widget& widget)
{
    if (CurrentRenderer == nullptr) {
        Log("EventManager::DispatchPending: no current renderer - nothing can be drawn\n");
        return 0;
    }
    int dispatched = 0;
    SDL_Event event;
    exitRequested = false;
    // Joystick input is taken in first, whether or not SDL updates joysticks by itself.
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) {
        SDL_JoystickUpdate();
    }
    // Events queued while dispatching are taken in the same call, so a key press that raises a
    // redraw can count as two: the key and its frame.
    while (!exitRequested && PollForEvent(event) != 0) {
        Dispatch(event, widget);
        QueueRedrawIfRequested();
        ++dispatched;
    }
    return dispatched;
}

void EventManager::Dispatch(const SDL_Event& event, Widget& widget)
{
    const DispatchTargetScope target(widget);
    // Before anything acts on the input, so that what it draws shows the device just used.
    Prompts().NoteInput(event, ControllerSettings.stickDeadZone);
    if (OfferToInputCapture(event)) {
        return;  // a screen asking for a key or a button took it
    }
    if (OfferToTextInput(event)) {
        redrawRequested = true;  // the field shows what it took
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        exitRequested = true;
        result = true;
        break;
    case RedrawEvent:
        DrawFrame();
        break;
    case SDL_KEYDOWN: {
        FollowSelectKeyPress(event.key, widget);
        Deliver(LookUpKey(event.key.keysym.sym, KeyStateOf(event.key, KeyState::KeyDown)), widget);
        break;
    }
    case SDL_KEYUP: {
        const Action looked = LookUpKey(event.key.keysym.sym, KeyStateOf(event.key, KeyState::KeyUp));
        const Action action = SelectKeyReleaseTaken(event.key) ? Action::None : looked;
        // A release ends the key's auto-repeat at once: drop the repeated presses still queued.
        // Distinct presses and releases typed ahead stay, in order.
        SDL_FilterEvents(&DropAutoRepeat, nullptr);
        Deliver(action, widget);
        break;
    }
    case SDL_JOYHATMOTION:
        if (CurrentHatHandler != nullptr) {
            CurrentHatHandler->OnHatEvent(event.jhat);
        }
        break;
    case SDL_JOYAXISMOTION:
        if (CurrentHatHandler != nullptr) {
            CurrentHatHandler->OnHatEvent(AxisToHat(event.jaxis));
        }
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (CurrentButtonHandler != nullptr) {
            CurrentButtonHandler->OnButtonEvent(event.jbutton);
        }
        break;
    case ActionEvent:
        Deliver(static_cast<Action>(event.user.code), widget);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        if (CurrentControllerHandler != nullptr) {
            CurrentControllerHandler->OnControllerEvent(event);
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
        ReleaseAllTextures("the render targets were reset");
        break;
    case SDL_RENDER_DEVICE_RESET:
        ReleaseAllTextures("the render device was reset");
        break;
    case SDL_WINDOWEVENT:
        if (HidesWindow(event.window)) {
            windowHidden = true;
        } else if (ShowsWindow(event.window)) {
            windowHidden = false;
        }
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            LayOutForWindow(event.window.data1, event.window.data2, RunningWidgets);
        }
        if (InvalidatesPicture(event.window)) {
            redrawRequested = true;
        }
        break;
    default:
        break;
    }
}

}  // namespace sdl
