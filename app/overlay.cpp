// SPDX-License-Identifier: Zlib
#include "app/overlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "app/allocation_limit.h"
#include "app/log.h"
#include "app/settings.h"
#include "events/input_capture.h"
#include "events/key_map.h"
#include "events/long_press.h"
#include "events/loop_services.h"
#include "events/text_input.h"
#include "feedback/audio.h"
#include "feedback/mixer_sounds.h"
#include "feedback/user_feedback_manager.h"
#include "motion/animation_clock.h"
#include "render/sdl2/sdl_borrowed_renderer.h"
#include "resources/font_cache.h"
#include "resources/image_texture_cache.h"
#include "widgets/prepare_frame.h"

namespace sdl {

namespace {

// What the overlay needs running, in the order it starts them (and stops them in reverse).
constexpr Uint32 kSubsystems[] = {SDL_INIT_TIMER, SDL_INIT_EVENTS, SDL_INIT_JOYSTICK, SDL_INIT_GAMECONTROLLER};

bool Contains(const std::vector<std::int32_t>& values, std::int32_t value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

KeyState KeyStateOf(const SDL_KeyboardEvent& key)
{
    const bool down = key.type == SDL_KEYDOWN;
    if (key.repeat != 0) {
        return down ? KeyState::KeyDownRepeat : KeyState::KeyUpRepeat;
    }
    return down ? KeyState::KeyDown : KeyState::KeyUp;
}

bool IsTextInput(Uint32 type)
{
    return type == SDL_TEXTEDITING || type == SDL_TEXTINPUT;
}

bool IsPadInput(Uint32 type)
{
    switch (type) {
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERTOUCHPADDOWN:
    case SDL_CONTROLLERTOUCHPADMOTION:
    case SDL_CONTROLLERTOUCHPADUP:
    case SDL_CONTROLLERSENSORUPDATE:
        return true;
    default:
        return false;
    }
}

// What the program may have switched off that the overlay's pads need: said once, changed never.
void ReportPadInputOff()
{
    if (SDL_GetHintBoolean(SDL_HINT_AUTO_UPDATE_JOYSTICKS, SDL_TRUE) == SDL_FALSE) {
        Log("Warning: Overlay: SDL's joystick polling is off (SDL_HINT_AUTO_UPDATE_JOYSTICKS) - pads reach the "
            "overlay only when the program calls SDL_JoystickUpdate\n");
    }
    if (SDL_GameControllerEventState(SDL_QUERY) == SDL_IGNORE) {
        Log("Warning: Overlay: game controller events are off (SDL_GameControllerEventState) - pads do nothing in "
            "the overlay\n");
    }
}

// A program may start video with SDL_VideoInit (SDL's own test programs do), which SDL_WasInit
// does not count: the window and the renderer themselves say whether there is something to draw
// into (SDL answers for neither while its video is down).
bool DrawingRuns(SDL_Window* window, SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return window != nullptr && SDL_GetWindowID(window) != 0 && renderer != nullptr &&
           SDL_GetRendererInfo(renderer, &info) == 0;
}

}  // namespace

Overlay::Overlay(SDL_Window* window, SDL_Renderer* sdlRenderer, OverlaySound sound)
    : windowWidthBefore(Settings.windowWidth),
      windowHeightBefore(Settings.windowHeight),
      windowId(window != nullptr ? SDL_GetWindowID(window) : 0)
{
    // The overlay decodes pictures and sounds from outside as an application does: a file
    // declaring an absurd size fails cleanly here too instead of asking for gigabytes.
    if (!AllocationLimitInstalled()) {
        InstallAllocationLimit();
    }
    StartSubsystems(window, sdlRenderer);
    ReserveUserEvents("Overlay", "overlay");
    renderer = std::make_unique<SDLBorrowedRenderer>(window, sdlRenderer);
    const Size drawing = renderer->DrawingSize();
    Settings.windowWidth = static_cast<std::int32_t>(drawing.w);  // screens made from now on fit
    Settings.windowHeight = static_cast<std::int32_t>(drawing.h);
    root.Initialize();
    CurrentHatHandler = &joystick.HatHandler();
    CurrentButtonHandler = &joystick.ButtonHandler();
    CurrentControllerHandler = &controllers;
    joystick.Open();
    // Pads the program's SDL knew before the overlay: their device-added events are gone.
    controllers.OpenPresent();
    ReportPadInputOff();
    StartSound(sound);
}

Overlay::~Overlay()
{
    StopInput();
    renderer->RendererAlive();  // a renderer gone already: the textures are only dropped
    ReleaseTextures();
    DropPostedWork("Overlay");
    if (CurrentFeedbackHandler == audio.get() || CurrentFeedbackHandler == mixerSounds.get()) {
        UserFeedbackManager::SetHandler(nullptr);
    }
    audio.reset();
    mixerSounds.reset();
    CloseDevices();
    if (CurrentHatHandler == &joystick.HatHandler()) {
        CurrentHatHandler = nullptr;
    }
    if (CurrentButtonHandler == &joystick.ButtonHandler()) {
        CurrentButtonHandler = nullptr;
    }
    if (CurrentControllerHandler == &controllers) {
        CurrentControllerHandler = nullptr;
    }
    Settings.windowWidth = windowWidthBefore;
    Settings.windowHeight = windowHeightBefore;
    // The fonts the menu opened go with it, whoever started SDL_ttf: a program that quits
    // SDL_ttf after the overlay must find no font left to close at exit.
    fontCache.CloseAll();
    if (startedFonts) {
        TTF_Quit();
    }
    StopSubsystems();
}

// Against the documented order, the program may have shut SDL down already: SDL closed the
// pads then, and what the overlay held of them is only forgotten.
void Overlay::CloseDevices()
{
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) {
        joystick.CloseAll();
        controllers.CloseAll();
        return;
    }
    Log("Error: Overlay: SDL was shut down before the overlay (let the overlay go first) - its pads are only "
        "forgotten\n");
    joystick.ForgetAll();
    controllers.ForgetAll();
}

void Overlay::StartSubsystems(SDL_Window* window, SDL_Renderer* sdlRenderer)
{
    if (!DrawingRuns(window, sdlRenderer)) {
        Log("Error: Overlay: SDL's video is not running - the overlay needs the program's window and renderer\n");
    }
    for (const Uint32 subsystem : kSubsystems) {
        if (SDL_WasInit(subsystem) != 0) {
            continue;
        }
        if (SDL_InitSubSystem(subsystem) != 0) {
            Log("Warning: Overlay: SDL_InitSubSystem(0x%x) failed: %s\n", static_cast<unsigned>(subsystem),
                SDL_GetError());
            continue;
        }
        startedSubsystems |= subsystem;
    }
    if (TTF_WasInit() == 0) {
        if (TTF_Init() == -1) {
            Log("Error: Overlay: TTF_Init failed: %s - no text is shown\n", SDL_GetError());
        } else {
            startedFonts = true;
        }
    }
}

// Each start is undone by its own stop, so SDL's counts of the program's starts stay as they were.
void Overlay::StopSubsystems()
{
    for (auto subsystem = std::rbegin(kSubsystems); subsystem != std::rend(kSubsystems); ++subsystem) {
        if ((startedSubsystems & *subsystem) != 0) {
            SDL_QuitSubSystem(*subsystem);
        }
    }
    startedSubsystems = 0;
}

void Overlay::StartSound(OverlaySound sound)
{
    const bool programMixer = MixerSounds::MixerOpen();
    if (sound == OverlaySound::ProgramMixer && !programMixer) {
        Log("Warning: Overlay: no mixer is open - the overlay is silent\n");
        return;
    }
    if (sound == OverlaySound::OwnDevice && programMixer) {
        Log("Overlay: the program's mixer is open - the overlay's sounds play through it (a mixer has one "
            "device)\n");
    }
    if (sound == OverlaySound::Off) {
        return;
    }
    if (programMixer) {
        mixerSounds = std::make_unique<MixerSounds>();
        UserFeedbackManager::SetHandler(mixerSounds.get());
        return;
    }
    audio = std::make_unique<Audio>();
    audio->OpenOnOwnStart();
    UserFeedbackManager::SetHandler(audio.get());
}

// Held directions stop, and actions they queued are dropped: nothing of one showing reaches
// the next.
void Overlay::StopInput()
{
    controllers.ReleaseHeld();
    LongPress::Instance().Forget();  // a Select held in the menu is the game's once it hides
    joystick.HatHandler().Release();
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_FlushEvent(ActionEvent);
    }
}

void Overlay::ReleaseTextures()
{
    root.ReleaseCachedTextures();
    ClearImageTextureCache();  // the cache's textures belong to this renderer too
}

void Overlay::SetActive(bool value)
{
    if (value == active) {
        return;
    }
    StopInput();
    if (value) {
        held.MarkHeldAsStale();
    } else {
        held.ClearStale();
        StopEditing();
    }
    active = value;
    needsRedraw = true;
}

// A field editing in the hidden menu stops, its text kept, and SDL's text input is as the
// program had it: the game's keys are its own again.
void Overlay::StopEditing()
{
    const auto* editing = dynamic_cast<const Widget*>(TextInputTarget());
    if (editing != nullptr && IsInside(*editing, root)) {
        WithdrawTextInput();
    }
}

bool Overlay::NeedsRedraw() const
{
    // While something moves, every frame of the program's shows the next step of it.
    return needsRedraw || redrawRequested || AnimationClock::Instance().Running();
}

bool Overlay::HandleEvent(const SDL_Event& event)
{
    RunLoopWork();
    ObserveLoopEvent(event);
    Watch(event);
    const bool heldFromBefore = held.Filter(event);
    bool taken = false;
    if (active) {
        if (!renderer->RendererAlive()) {
            ReleaseTextures();  // before an action could let go of one
        }
        taken = heldFromBefore || Take(event);  // input held from before is taken, and ignored
    }
    needsRedraw = needsRedraw || redrawRequested;
    redrawRequested = false;
    return taken;
}

// Windows, devices and the renderer are watched whether the overlay shows or not.
void Overlay::Watch(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        events.Dispatch(event, root);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.windowID == windowId && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Resize();
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        ReleaseTextures();
        needsRedraw = true;
        break;
    default:
        break;
    }
}

void Overlay::Resize()
{
    const Size drawing = renderer->DrawingSize();
    if (drawing.w <= 0.0f || drawing.h <= 0.0f || (drawing.w == root.size.w && drawing.h == root.size.h)) {
        return;
    }
    Settings.windowWidth = static_cast<std::int32_t>(drawing.w);
    Settings.windowHeight = static_cast<std::int32_t>(drawing.h);
    root.SetSize(drawing);
    for (Widget* child : root.children) {
        if (child != &root.background) {
            child->SetSize(drawing);
            child->Layout();
        }
    }
    needsRedraw = true;
}

// A close key or button does only that: its press (and repeats) are taken and do nothing else.
bool Overlay::IsCloseInput(const SDL_Event& event) const
{
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        return Contains(closeKeys, event.key.keysym.sym);
    }
    const bool button = event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP;
    return button && Contains(closeButtons, event.cbutton.button);
}

// An event for the overlay while it shows (input held from before excepted).
bool Overlay::Take(const SDL_Event& event)
{
    if (OfferToInputCapture(event)) {
        return true;  // a screen asking for a key or a button took it
    }
    if (OfferToTextInput(event)) {
        redrawRequested = true;  // a field being edited took it, close keys included
        return true;
    }
    if (IsCloseInput(event)) {
        // On release, as Back is: the press that opened a game's menu is over by then.
        if ((event.type == SDL_KEYUP && event.key.repeat == 0) || event.type == SDL_CONTROLLERBUTTONUP) {
            SetActive(false);
            if (onClose) {
                onClose();
            }
        }
        return true;
    }
    if (event.type == SDL_KEYDOWN) {
        FollowSelectKeyPress(event.key, root);
        Deliver(LookUpKey(event.key.keysym.sym, KeyStateOf(event.key)));
        return true;
    }
    if (event.type == SDL_KEYUP) {
        const Action action = LookUpKey(event.key.keysym.sym, KeyStateOf(event.key));
        Deliver(SelectKeyReleaseTaken(event.key) ? Action::None : action);
        return true;
    }
    if (IsPadInput(event.type) || event.type == ActionEvent) {
        events.Dispatch(event, root);
        return true;
    }
    if (event.type == RedrawEvent) {
        needsRedraw = true;
        return true;
    }
    return IsTextInput(event.type) || event.type == LoopWakeEvent();
}

void Overlay::Deliver(Action action)
{
    if (action != Action::None) {
        DeliverAction(root, action);
    }
}

void Overlay::Draw()
{
    if (!active) {
        return;
    }
    RunLoopWork();
    if (!renderer->RendererAlive()) {
        ReleaseTextures();
        return;
    }
    PrepareFrame(root);
    renderer->BeginFrame();
    root.Draw(*renderer);
    renderer->EndFrame();
    needsRedraw = false;
    redrawRequested = false;
}

}  // namespace sdl
