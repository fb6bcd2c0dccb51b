// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The toolkit inside a program that owns its loop, its window and its renderer (a game with a
/// pause menu): the program hands each event in and learns whether it was taken, and asks for
/// the overlay's picture to be drawn into its own renderer before it presents.
///
/// @code
///   sdl::Overlay overlay(window, renderer);
///   auto& stack = overlay.Root().Add<sdl::ScreenStack>();
///   ...                                       // the screens, and what their buttons do
///   while (running) {
///       while (SDL_PollEvent(&event)) {
///           if (overlay.HandleEvent(event)) continue;     // taken by the menu
///           ...                                          // the game's own input
///       }
///       ...                                              // the game's frame
///       overlay.Draw();                                  // the menu over it, if shown
///       SDL_RenderPresent(renderer);
///   }
/// @endcode
///
/// What the overlay leaves alone: it opens no window, starts only the SDL subsystems (and
/// SDL_ttf) that are not running and stops only those it started, and changes no process-wide
/// SDL setting that alters the program's own event flow (no hints, no event filters; the
/// mouse cursor stays as it is). It opens the pads SDL knows, which makes SDL queue their
/// events for the program to hand in; with SDL's joystick polling on (SDL's default) that is
/// all it needs. Its own user events (RedrawEvent, ActionEvent and the loop's wake) come back
/// through the program's queue, and HandleEvent takes them.
///
/// Order of teardown: destroy the overlay before the program destroys its renderer (or its
/// window, or quits SDL), because its textures live in that renderer. A renderer found
/// destroyed earlier is one logged error line, never a crash: the textures are dropped without
/// being destroyed and nothing more is drawn.
///
/// One overlay, or one application, exists at a time: both set the process-wide handlers.
/// Loop's thread only (the thread that runs the program's loop and owns the renderer).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "../events/event_manager.h"
#include "../events/game_controllers.h"
#include "../events/held_input.h"
#include "../events/joystick.h"
#include "../widgets/application_widget.h"

struct SDL_Window;
struct SDL_Renderer;

namespace sdl {

class Audio;
class MixerSounds;
class SDLBorrowedRenderer;

/// Where the overlay's feedback sounds play.
enum class OverlaySound : std::int32_t {
    Off = 0,           ///< silent
    Automatic = 1,     ///< through the program's mixer when one is open, else through a device of its own
    ProgramMixer = 2,  ///< through the mixer the program opened (SDL_mixer); silent, logged, when none is
    OwnDevice = 3,     ///< through a mixer of its own, as an application's; the program's mixer if one is open
};

/// A menu drawn into a program's own renderer, fed with the program's own events.
class Overlay {
public:
    /// Borrows the program's window and renderer (never destroyed here), starts what is not
    /// running yet, opens the pads, and sizes the root to the renderer's drawing size (its
    /// logical size when the program set one). Inactive until SetActive(true).
    Overlay(SDL_Window* window, SDL_Renderer* renderer, OverlaySound sound = OverlaySound::Automatic);
    /// Lets go of every texture (while the program's renderer still exists), closes what it
    /// opened and stops what it started, and puts the window settings back.
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    /// Where the program adds its screens (a ScreenStack, usually).
    ApplicationWidget& Root() { return root; }

    /// One event from the program's loop. True when the overlay took it: while active, every
    /// key, pad and text input event, and the toolkit's own events; the program then leaves it
    /// alone. Never taken: quit, window, device and mouse events, and the program's own events
    /// (the overlay still watches windows and devices, active or not). While inactive nothing
    /// is taken, though the overlay follows which keys and buttons are held.
    bool HandleEvent(const SDL_Event& event);
    /// Draws the screens into the program's renderer as they are now, over whatever the program
    /// drew; no clear and no present, and the renderer's draw colour, blend mode and clip are
    /// left as they were. Nothing while inactive.
    void Draw();
    /// True when the picture changed since the last Draw (or the overlay was shown or hidden),
    /// and while an animation runs: for a program that draws only when something changed.
    bool NeedsRedraw() const;

    /// Shows the overlay and gives it the input, or hides it and gives the input back. On
    /// showing, keys and buttons held from before act only once pressed anew (their repeats
    /// and releases are ignored); on hiding, every held direction and its repeat stops, and a
    /// field editing stops with its text kept (SDL's text input as the program had it).
    void SetActive(bool value);
    /// Whether the overlay is shown and takes the input.
    bool Active() const { return active; }

    /// Keys (SDL keycodes) that hide the overlay when released while it is active; their
    /// presses and releases are taken and do nothing else.
    std::vector<std::int32_t> closeKeys;
    /// Game controller buttons (SDL_GameControllerButton) that hide it the same way.
    std::vector<std::int32_t> closeButtons;
    /// Told after a close key or button hid the overlay; may be empty.
    std::function<void()> onClose;

private:
    void StartSubsystems(SDL_Window* window, SDL_Renderer* sdlRenderer);
    void StopSubsystems();
    void StartSound(OverlaySound sound);
    void StopInput();
    void StopEditing();
    void CloseDevices();
    void ReleaseTextures();
    void Resize();
    bool Take(const SDL_Event& event);
    bool IsCloseInput(const SDL_Event& event) const;
    void Watch(const SDL_Event& event);
    void Deliver(Action action);

    std::uint32_t startedSubsystems = 0;  ///< SDL_INIT_... flags started here, stopped at the end
    bool startedFonts = false;            ///< SDL_ttf started here
    std::int32_t windowWidthBefore = 0;
    std::int32_t windowHeightBefore = 0;
    std::uint32_t windowId = 0;
    std::unique_ptr<SDLBorrowedRenderer> renderer;
    ApplicationWidget root;
    Joystick joystick;
    GameControllers controllers;
    EventManager events;  ///< hands pad and action events to their handlers; never runs a loop
    HeldInput held;
    std::unique_ptr<Audio> audio;              ///< a device of its own
    std::unique_ptr<MixerSounds> mixerSounds;  ///< the program's mixer
    bool active = false;
    bool needsRedraw = false;
};

}  // namespace sdl
