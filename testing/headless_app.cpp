// SPDX-License-Identifier: Zlib
#include "testing/headless_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "app/log.h"
#include "app/settings.h"
#include "app/window_fit.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "render/render_factory.h"
#include "render/sdl2/window_capture.h"
#include "resources/image_loader.h"
#include "resources/image_texture_cache.h"
#include "widgets/on_screen_keyboard_widget.h"

namespace sdl::testing {

namespace {
// Runs an Application and a renderer on SDL's dummy video driver and lets a test drive the loop by
// hand. Actions and keys are queued as events, buttons and sticks act on a virtual joystick that
// Pad creates, and RunUntilIdle dispatches what has gathered. The constructor publishes the
// renderer and the root widget in the process-wide CurrentRenderer and RunningWidgets, and the
// destructor withdraws them before freeing what they point to.
void Push(SDL_Event event)
{
    if (SDL_PushEvent(&event) != 1) {
        Log("HeadlessApp: SDL_PushEvent failed, error=%s\n", SDL_GetError());
    }
}

// The bytes from `at` that fit in `room` without cutting a character, as SDL splits typed text:
// a cut never falls before a continuation byte. Bytes that are no UTF-8 are passed on as they
// are, so a run of stray continuation bytes longer than the room is cut where it fills it.
std::size_t Utf8PieceLength(const std::string& utf8, std::size_t at, std::size_t room)
{
    const std::size_t left = utf8.size() - at;
    if (left <= room) {
        return left;
    }
    auto continuation = [&utf8](std::size_t index) {
        return (static_cast<unsigned char>(utf8[index]) & 0xC0U) == 0x80U;
    };
    std::size_t length = room;
    while (length > 0 && continuation(at + length)) {
        --length;
    }
    return length > 0 ? length : room;
}

// SDL ends a poll at the marker it queued when the poll began, so events pushed while the loop
// dispatched (the frame a loader's result asked for) can still wait behind it.
bool EventsQueued()
{
    return SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) > 0 ||
           SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_POLLSENTINEL + 1, SDL_LASTEVENT) > 0;
}

SDL_Event KeyEvent(Uint32 type, std::int32_t keycode)
{
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = keycode;
    return event;
}
}  // namespace

HeadlessApp::HeadlessApp(const HeadlessOptions& options)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    application = std::make_unique<Application>(options.title);
    application->Init();
    if (options.motion) {
        ownClock = true;
        const LoopClock::time_point start = LoopClock::now();
        AnimationClock::Instance().SetTimeSource(
            [this, start] { return start + std::chrono::milliseconds(clockMilliseconds); });
    } else {
        MotionSettings.reducedMotion = true;  // the application puts it back when it goes
    }
    const std::string previousName = rendererName;
    rendererName = options.backend;
    if (options.fullscreen) {
        FitToDisplay(Root());
    }
    const Size size{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)};
    renderer.reset(RenderFactory::CreateRenderer(size, options.title, options.fullscreen && Settings.fullscreen));
    rendererName = previousName;
    if (!renderer) {
        Log("HeadlessApp: no renderer named \"%s\" could be started\n", options.backend.c_str());
        return;
    }
    CurrentRenderer = renderer.get();
    FitToWindow(Root());
    RunningWidgets.push_back(&Root());
    redrawRequested = true;  // the first frame, as a real run draws one at once
}

HeadlessApp::~HeadlessApp()
{
    // The order matters: textures go while their renderer still exists, and the application goes
    // after the renderer and the pad because Root() belongs to it.
    Root().ReleaseCachedTextures();
    ClearImageTextureCache();  // its textures belong to this app's renderer
    const auto running = std::find(RunningWidgets.begin(), RunningWidgets.end(), &Root());
    if (running != RunningWidgets.end()) {
        RunningWidgets.erase(running);
    }
    // Cleared only while it still points at this object's renderer, so that one set by other code
    // since then is left alone.
    if (CurrentRenderer == renderer.get()) {
        CurrentRenderer = nullptr;
    }
    renderer.reset();
    pad.reset();
    application.reset();
    if (ownClock) {
        AnimationClock::Instance().SetTimeSource({});
    }
}

void HeadlessApp::AdvanceTime(std::int64_t milliseconds)
{
    clockMilliseconds += milliseconds;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): input and pictures belong to this app
void HeadlessApp::SendAction(Action action)
{
    SDL_Event event{};
    event.type = ActionEvent;
    event.user.code = static_cast<Sint32>(action);
    Push(event);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): input and pictures belong to this app
void HeadlessApp::SendKey(std::int32_t keycode)
{
    Push(KeyEvent(SDL_KEYDOWN, keycode));
    Push(KeyEvent(SDL_KEYUP, keycode));
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): input and pictures belong to this app
void HeadlessApp::HoldKey(std::int32_t keycode, bool held)
{
    Push(KeyEvent(held ? SDL_KEYDOWN : SDL_KEYUP, keycode));
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): input and pictures belong to this app
void HeadlessApp::SendText(const std::string& utf8)
{
    constexpr std::size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = Utf8PieceLength(utf8, at, kRoom);
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.timestamp = SDL_GetTicks();
        utf8.copy(event.text.text, length, at);
        Push(event);
        at += length;
    }
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): input and pictures belong to this app
void HeadlessApp::SendComposition(const std::string& utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    event.edit.timestamp = SDL_GetTicks();
    utf8.copy(event.edit.text, sizeof(event.edit.text) - 1);
    event.edit.start = static_cast<Sint32>(utf8.size());
    Push(event);
}

bool HeadlessApp::PressOnScreenKey(OnScreenKeyboardWidget& keyboard, const std::string& text)
{
    const KeyPage& page = keyboard.Page();
    for (std::size_t r = 0; r < page.size(); ++r) {
        for (std::size_t i = 0; i < page[r].size(); ++i) {
            if (page[r][i].text == text) {
                return MoveToKeyAndPress(keyboard, static_cast<std::int32_t>(r), static_cast<std::int32_t>(i));
            }
        }
    }
    return false;
}

// Every move is bounded: Down from the field or the suggestions comes back to the keys within
// two moves, and a row or a key is reached within as many moves as there are rows or keys, so
// a keyboard that does not move as expected gives false instead of a test that never ends.
bool HeadlessApp::MoveToKeyAndPress(OnScreenKeyboardWidget& keyboard, std::int32_t toRow, std::int32_t toKey)
{
    using Zone = OnScreenKeyboardWidget::Zone;
    auto moveUntil = [this](std::size_t most, auto reached, auto action) {
        for (std::size_t moves = 0; !reached(); ++moves) {
            if (moves == most) {
                return false;
            }
            SendAction(action());
            RunUntilIdle();
        }
        return true;
    };
    const KeyPage& page = keyboard.Page();
    const bool arrived =
        moveUntil(
            2, [&keyboard] { return keyboard.CurrentZone() == Zone::Keys; }, [] { return Action::Down; }) &&
        moveUntil(
            page.size(), [&keyboard, toRow] { return keyboard.Row() == toRow; },
            [&keyboard, toRow] { return keyboard.Row() < toRow ? Action::Down : Action::Up; }) &&
        moveUntil(
            page[static_cast<std::size_t>(toRow)].size(), [&keyboard, toKey] { return keyboard.Column() == toKey; },
            [&keyboard, toKey] { return keyboard.Column() < toKey ? Action::Right : Action::Left; });
    if (!arrived || keyboard.CurrentZone() != Zone::Keys) {
        Log("HeadlessApp: PressOnScreenKey could not move the keyboard's highlight to row %d, key %d\n", toRow, toKey);
        return false;
    }
    SendAction(Action::Select);
    RunUntilIdle();
    return true;
}

// Returns null when no controller could be attached or opened; pad stays empty then, so the next
// call tries again. With a renderer, the first successful call also dispatches whatever was queued
// before it.
_SDL_Joystick* HeadlessApp::Pad()
{
    if (!pad) {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        pad.reset(index >= 0 ? SDL_JoystickOpen(index) : nullptr);
        if (!pad) {
            Log("HeadlessApp: no virtual controller, error=%s\n", SDL_GetError());
            return nullptr;
        }
        RunUntilIdle();  // the toolkit opens the pad it was told of
    }
    return pad.get();
}

std::int32_t HeadlessApp::ControllerId()
{
    SDL_Joystick* joystick = Pad();
    return joystick != nullptr ? SDL_JoystickInstanceID(joystick) : -1;
}

void HeadlessApp::HoldButton(int button, bool held)
{
    if (SDL_Joystick* joystick = Pad()) {
        SDL_JoystickSetVirtualButton(joystick, button, held ? SDL_PRESSED : SDL_RELEASED);
        // SDL turns a virtual button's state into events when joysticks are updated. Without an
        // update after each change, the press and release of PressButton would cancel out unseen.
        SDL_JoystickUpdate();
    }
}

void HeadlessApp::PressButton(int button)
{
    HoldButton(button, true);
    HoldButton(button, false);
}

void HeadlessApp::MoveStick(int axis, std::int16_t value)
{
    if (SDL_Joystick* joystick = Pad()) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        SDL_JoystickUpdate();
    }
}

int HeadlessApp::RunUntilIdle()
{
    if (!renderer) {
        return 0;
    }
    const auto giveUpAt = LoopClock::now() + kIdleBound;
    int total = 0;
    for (;;) {
        // As the real loop: while animations run, a frame asked for waits for the paced one.
        EventManager::QueueRedrawIfRequested();
        const int dispatched = loop.DispatchPending(Root());
        total += dispatched;
        if (dispatched != 0 || (redrawRequested && !FramesPaced()) || EventsQueued()) {
            continue;
        }
        const LoopClock::duration busy = BusyFor();
        if (busy == LoopClock::duration::zero()) {
            return total;
        }
        const auto now = LoopClock::now();
        if (now >= giveUpAt) {
            Log("HeadlessApp: RunUntilIdle gave up after %lld ms with %zu image load(s) in flight and an animation "
                "%s\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(kIdleBound).count()),
                ImageLoader::PendingInAll(), AnimationClock::Instance().Running() ? "running" : "not running");
            return total;
        }
        // Woken by the loader's result (it wakes the loop) or at the animation's next frame.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::min(busy, giveUpAt - now));
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<long long>(wait.count(), 1)));
    }
}

// Zero when idle. A test's own clock stands still, so its animations are not waited for: they
// move on with AdvanceTime.
LoopClock::duration HeadlessApp::BusyFor() const
{
    if (ImageLoader::PendingInAll() > 0) {
        return kIdleBound;
    }
    const AnimationClock& clock = AnimationClock::Instance();
    if (!ownClock && clock.Running()) {
        const auto now = LoopClock::now();
        return std::max(clock.NextServiceTime(now) - now, LoopClock::duration(std::chrono::milliseconds(1)));
    }
    return LoopClock::duration::zero();
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): input and pictures belong to this app
SurfaceHandle HeadlessApp::Capture() const
{
    return CaptureWindowPixels();
}

bool HeadlessApp::SavePng(const std::string& path) const
{
    const SurfaceHandle pixels = Capture();
    return pixels && IMG_SavePNG(pixels.get(), path.c_str()) == 0;
}

}  // namespace sdl::testing
