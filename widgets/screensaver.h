// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// What a TV shows when nobody has touched the controller for a while: the screen dimmed, or
/// a slow show of pictures that also keeps a still picture from burning into the panel.
///
/// Add it to the root last, after the screen stack, so that it covers everything:
/// @code
///   auto& saver = app.Root().Add<sdl::Screensaver>();
///   saver.idleMs = 5 * 60 * 1000;
///   saver.mode = sdl::Screensaver::Mode::Pictures;
///   saver.pictures = {"art/1.png", "art/2.png"};
/// @endcode
///
/// The rule, its numbers and its wakes:
/// - Idle is counted from the last key, pad or text input the loop took (and from when the
///   saver was added). The saver is a loop service whose one time is that deadline: the loop
///   sleeps until then with no timer besides it and draws nothing in between.
/// - At the deadline it starts (one frame). Dim: a layer of `dimColor` over everything, and no
///   further wake. Pictures: every `pictureMs` one wake, a cross-fade of `fadeMs` from the
///   picture shown to the next (frames only while it fades, on the animation clock), the
///   pictures taking turns in the list's order. Each picture lands a few pixels away from the
///   last (`driftPixels`, round a small square), so that no edge stays on the same pixels.
/// - Any input wakes it, and that input does nothing else: the press that woke it and its
///   release (keys, pad buttons, hats; sticks until they are back inside the dead zone) are
///   taken before any handler sees them, and the text a woken key would type is dropped. The
///   next press acts as usual. While a screen asks for a key or a button (an input capture is
///   set, events/input_capture.h) the saver does not start: the deadline moves on. Actions a program pushes itself
///   (ActionEvent) are not input and neither wake it nor count as activity.
/// - Times are read on the animation clock (motion/animation_clock.h), so a test's injected
///   clock moves the deadline as it moves animations.
/// A picture that cannot be loaded is logged once, and its turn shows black. Loop's thread only.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../events/input_capture.h"
#include "../events/loop_services.h"
#include "../render/render_types.h"
#include "widget.h"

namespace sdl {

/// Dims the screen or shows pictures after a time without input; woken by input that then does nothing else.
class Screensaver : public Widget, public ILoopService, public IInputCapture {
public:
    /// What the saver shows once started.
    enum class Mode : std::int32_t {
        Dim = 0,       ///< a dim layer over everything
        Pictures = 1,  ///< the pictures in turn, cross-faded, over a black screen
    };

    /// Joins the loop's services; idle is counted from now.
    Screensaver();
    /// Leaves the loop's services and gives the input capture back if it held it.
    ~Screensaver() override;
    Screensaver(const Screensaver&) = delete;
    Screensaver& operator=(const Screensaver&) = delete;

    /// Starts it now, as the deadline would (for a program's own "screensaver now"); not while
    /// another input capture is set (the idle time then counts from now).
    void Start();
    /// Stops it now without swallowing anything, and counts idle from now.
    void Stop();
    /// Whether it shows (dims or shows pictures) now.
    bool Showing() const { return showing; }
    /// The picture shown now (an index into pictures), -1 before the first.
    std::int32_t PictureIndex() const { return current; }
    /// Pixels the picture shown now is moved by, against the centred place.
    Point PictureDrift() const { return DriftOf(shownCount); }
    /// Starts that happened since the saver was made (each deadline reached, each Start).
    std::uint64_t Starts() const { return starts; }

    /// The deadline while it waits, the next picture's time while it shows pictures; none otherwise.
    LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override;
    /// Starts it, or turns to the next picture.
    void Service(LoopClock::time_point now) override;
    /// Input counts as activity; input while it shows wakes it.
    void Observe(const SDL_Event& event) override;
    /// Takes the input that woke it, up to its release.
    bool OnCapturedInput(const SDL_Event& event) override;
    /// The dim layer or the pictures over the parent's whole rectangle; nothing while it waits.
    void Draw(IRenderer& renderer) override;
    /// Lets go of the pictures' textures.
    void ReleaseCachedTextures() override;

    std::int32_t idleMs = 10 * 60 * 1000;  ///< time without input before it starts; 0 or less: never
    Mode mode = Mode::Dim;                 ///< what it shows
    Color dimColor = 0xb4000000;           ///< the dim layer (0xAARRGGBB: its alpha is how dark)
    std::vector<std::string> pictures;     ///< image paths shown in turn (Pictures)
    std::int32_t pictureMs = 8000;         ///< time each picture stays
    std::int32_t fadeMs = 1500;            ///< the cross-fade from one picture to the next
    std::int32_t driftPixels = 24;         ///< the burn-in guard: how far a picture may land from the centre

    /// What a held input is keyed by: its event family and the device and code that pressed it.
    enum class Family : std::uint32_t { None, Key, JoyButton, JoyHat, JoyAxis, PadButton, PadAxis };
    /// One raw input event, as the saver sees it.
    struct Press {
        Family family = Family::None;  ///< what kind of input; None for any other event
        std::int64_t code = 0;         ///< device and button, hat or axis (a key's keycode alone)
        bool down = false;             ///< a press (a hat or an axis away from rest); else its release
        std::int32_t device = -1;      ///< the pad's instance id; -1 for keys
    };
    /// The family and code a held input is known by.
    using InputKey = std::pair<std::uint32_t, std::int64_t>;

private:
    Press Classify(const SDL_Event& event);
    bool IsActivity(const SDL_Event& event);
    void Wake();
    void ShowNextPicture(LoopClock::time_point now);
    void HoldCapture();
    void GiveCaptureBack();
    bool TakeHeldInput(const SDL_Event& event);
    void DrawPicture(IRenderer& renderer, std::int32_t index, const Rect& area, std::int32_t drift, Color alpha);
    TexturePtr PictureTexture(IRenderer& renderer, std::int32_t index);
    Point DriftOf(std::int32_t count) const;
    static LoopClock::time_point ClockNow();

    bool showing = false;
    LoopClock::time_point lastInput;  ///< on the animation clock
    LoopClock::time_point nextPicture = LoopClock::time_point::max();
    LoopClock::time_point fadeStart;
    LoopClock::time_point fadeEnd;
    std::int32_t current = -1;
    std::int32_t previous = -1;
    std::int32_t shownCount = 0;  ///< pictures shown since it started: the drift's step
    std::uint64_t starts = 0;
    std::vector<std::pair<std::string, TexturePtr>> loaded;  ///< by path; a null texture is a picture that failed
    std::set<InputKey> held;                                 ///< pressed while waking: their releases are taken
    std::map<InputKey, std::int32_t> axisRest;               ///< each axis's first value seen: where it rests
    std::set<std::string> failed;                            ///< pictures that could not be loaded, logged once
    bool takeNext = false;                                   ///< the event being dispatched woke the saver: it is taken
    std::int32_t twinOf = -1;   ///< the pad whose press was just taken: its twin event is taken too
    bool twinJoystick = false;  ///< whether that twin is the joystick event (else the controller event)
};

}  // namespace sdl
