// SPDX-License-Identifier: Zlib
#include "testing/headless_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "app/log.h"
#include "app/settings.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "render/render_factory.h"
#include "render/sdl2/window_capture.h"
#include "resources/image_texture_cache.h"
#include "widgets/on_screen_keyboard_widget.h"

namespace sdl::testing {

namespace {
void Push(SDL_Event event)
{
    if (SDL_PushEvent(&event) != 1) {
        Log("HeadlessApp: SDL_PushEvent failed, error=%s\n", SDL_GetError());
    }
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
    const Size size{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)};
    renderer.reset(RenderFactory::CreateRenderer(size, options.title, false));
    rendererName = previousName;
    if (!renderer) {
        Log("HeadlessApp: no renderer named \"%s\" could be started\n", options.backend.c_str());
        return;
    }
    CurrentRenderer = renderer.get();
    RunningWidgets.push_back(&Root());
    redrawRequested = true;  // the first frame, as a real run draws one at once
}

HeadlessApp::~HeadlessApp()
{
    Root().ReleaseCachedTextures();
    ClearImageTextureCache();  // its textures belong to this app's renderer
    const auto running = std::find(RunningWidgets.begin(), RunningWidgets.end(), &Root());
    if (running != RunningWidgets.end()) {
        RunningWidgets.erase(running);
    }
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
void HeadlessApp::SendText(const std::string& utf8)
{
    constexpr std::size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    for (std::size_t at = 0; at < utf8.size(); at += kRoom) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.timestamp = SDL_GetTicks();
        utf8.copy(event.text.text, kRoom, at);
        Push(event);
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
            if (page[r][i].text != text) {
                continue;
            }
            const auto toRow = static_cast<std::int32_t>(r);
            const auto toKey = static_cast<std::int32_t>(i);
            while (keyboard.Row() != toRow) {
                SendAction(keyboard.Row() < toRow ? Action::Down : Action::Up);
                RunUntilIdle();
            }
            while (keyboard.Column() != toKey) {
                SendAction(keyboard.Column() < toKey ? Action::Right : Action::Left);
                RunUntilIdle();
            }
            SendAction(Action::Select);
            RunUntilIdle();
            return true;
        }
    }
    return false;
}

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
    int total = 0;
    for (;;) {
        if (redrawRequested) {
            redrawRequested = false;
            SDL_Event redraw{};
            redraw.type = RedrawEvent;
            Push(redraw);
        }
        const int dispatched = loop.DispatchPending(Root());
        total += dispatched;
        if (dispatched == 0 && !redrawRequested) {
            return total;
        }
    }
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
