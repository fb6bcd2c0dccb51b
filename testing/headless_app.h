// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Runs a program's widget tree without a display, for tests of its screens: SDL's dummy video
/// driver (and dummy audio unless another is chosen), the real application, either renderer
/// back end, and the real event loop, driven step by step instead of blocking.
///
/// @code
///   sdl::testing::HeadlessApp app;            // "SDLGPU" by default
///   BuildMyScreens(app.Root());
///   app.SendKey(SDLK_DOWN);
///   app.RunUntilIdle();
///   auto result = sdl::testing::MatchGolden(*app.Capture(), "goldens/menu.png");
/// @endcode

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "../app/application.h"
#include "../app/native_handles.h"
#include "../events/loop_services.h"
#include "../render/irenderer.h"

struct _SDL_Joystick;

namespace sdl {
class OnScreenKeyboardWidget;
}  // namespace sdl

namespace sdl::testing {

/// What a headless application is started with.
struct HeadlessOptions {
    std::string backend = "SDLGPU";  ///< or "SDL2"
    std::string title = "test";      ///< the window's title
    /// False (the default): reduced motion, so every change shows at once and pictures are
    /// the same on every run. True: animations run on a clock that stands still until the test
    /// moves it with AdvanceTime, so a test can look at a frame in the middle of a move.
    bool motion = false;
    /// True: the window is made full screen, as Settings.fullscreen asks of a real run (on the
    /// dummy driver at its desktop mode, 1024 x 768). False (the default): a window of the size
    /// in Settings whatever Settings.fullscreen says.
    bool fullscreen = false;
};

/// A real application on a hidden window, whose loop a test drives step by step.
class HeadlessApp {
public:
    /// Starts SDL, the application (Init included) and the renderer; the window has the size
    /// in Settings, as for a real run. Change Settings and the search lists before this.
    explicit HeadlessApp(const HeadlessOptions& options = HeadlessOptions{});
    /// Lets go of the textures, the renderer and the application, and puts the settings back.
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    /// The application's root widget, where the test builds the screens under test.
    ApplicationWidget& Root() { return application->Root(); }
    /// The application itself (its narrator, for one).
    Application& GetApplication() { return *application; }

    /// Input as the program receives it; nothing happens until RunUntilIdle.
    void SendAction(Action action);
    /// A key pressed and released (SDL keycode, e.g. SDLK_DOWN).
    void SendKey(std::int32_t keycode);
    /// A key pressed (true) or released (false) and left so: a key held for a while.
    void HoldKey(std::int32_t keycode, bool held);
    /// Text typed on a keyboard or committed by an input method (SDL_TEXTINPUT events of at
    /// most 31 bytes each, split between characters as SDL splits them; the bytes are passed
    /// on as they are).
    void SendText(const std::string& utf8);
    /// An input method's composition in progress (SDL_TEXTEDITING); an empty text ends it
    /// without committing anything, as a cancelled composition does.
    void SendComposition(const std::string& utf8);
    /// Presses the on-screen keyboard's key that shows `text` on the page shown now, moving its
    /// highlight there by actions as a pad does (down from the field or the suggestions back to
    /// the keys, up or down to its row, then along the row), and runs until idle after each
    /// action. False, with nothing sent, when no key shows it; false, logged, when the
    /// highlight does not get there within as many moves as the keyboard has zones, rows and
    /// keys (the keyboard closed, or moves otherwise than a pad's keyboard does).
    bool PressOnScreenKey(OnScreenKeyboardWidget& keyboard, const std::string& text);
    /// A virtual game controller with the standard layout, plugged in on first use (the loop
    /// then runs until idle, so that the toolkit opens it, as it opens any pad plugged in).
    /// Buttons are SDL_GameControllerButton values (SDL_CONTROLLER_BUTTON_DPAD_DOWN, ..._A).
    void PressButton(int button);
    /// Presses (true) or releases (false) a button of the virtual controller and leaves it so.
    void HoldButton(int button, bool held);
    /// A stick axis (SDL_GameControllerAxis) pushed to a value; 0 lets it go.
    void MoveStick(int axis, std::int16_t value);
    /// The virtual controller's joystick id (plugging it in if needed).
    std::int32_t ControllerId();

    /// With motion: moves the animation clock on by `milliseconds`; the next RunUntilIdle draws
    /// the frame that is due then (one frame, however far the clock moved).
    void AdvanceTime(std::int64_t milliseconds);
    /// Dispatches every queued event and the frames they ask for, and draws a frame if one is
    /// due, until the program is idle: no event or posted work queued, no picture in flight in
    /// the image loaders (it waits for their results, which wake it) and, on the real clock, no
    /// animation running. With motion the clock stands still, so a running animation is left
    /// for AdvanceTime, and input that comes while one runs shows in the next frame due on
    /// the clock, as in a real run. Returns the events dispatched; gives up, with a logged line, after
    /// kIdleBound. A held direction keeps queueing repeats: release it
    /// (HoldButton(button, false), MoveStick(axis, 0)) before waiting for idle.
    int RunUntilIdle();
    /// The longest RunUntilIdle waits for loads and animations before it gives up.
    static constexpr std::chrono::seconds kIdleBound{10};

    /// The window's pixels as the last frame left them (ARGB8888), or empty.
    SurfaceHandle Capture() const;
    /// Writes Capture() to a PNG file, to look at a failing screen; false when either step failed.
    bool SavePng(const std::string& path) const;

private:
    _SDL_Joystick* Pad();
    bool MoveToKeyAndPress(OnScreenKeyboardWidget& keyboard, std::int32_t toRow, std::int32_t toKey);
    LoopClock::duration BusyFor() const;

    std::unique_ptr<Application> application;
    std::int64_t clockMilliseconds = 0;  ///< the animation clock's time since the start, with motion
    bool ownClock = false;               ///< the animation clock reads clockMilliseconds
    std::unique_ptr<IRenderer> renderer;
    EventManager loop;
    JoystickHandle pad;
};

}  // namespace sdl::testing

// The library is the CMake target padui::testing; the same name reaches its namespace.
namespace padui {
namespace testing = sdl::testing;
}  // namespace padui
