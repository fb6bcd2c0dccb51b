// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A one-line text that does not fit its box, scrolled while it has the focus, as TV menus
/// show a long title. The rule, on the animation clock (motion/animation_clock.h):
///
/// - Focused, the text rests for kPause (1 s), drawn as its widget fits it (with the ellipsis).
/// - Then it scrolls to its end (to the right for a right-to-left paragraph), rests there
///   kHold (1 s), scrolls back to its start and rests for as long as the focus stays: one run
///   per focus. Each way takes its overflow at kSpeedPerHeight font heights a second, but
///   never longer than kLongestWay (4 s), and never
///   less than kShortestWay: no motion lasts more than 5 s without a rest.
/// - Frames are drawn only while it scrolls: the clock wakes the loop once at the end of each
///   rest (WakeAt) and runs frames only for the ways (RunUntil). Resting, and after the run,
///   nothing wakes the process.
/// - The focus lost puts the text back at once (the widget's fitted picture), and what was
///   asked of the clock is taken back. A new text while focused starts again with the pause.
/// - Under reduced motion (MotionReduced) nothing scrolls: the fitted picture stays.
///
/// While it scrolls, the whole text is drawn from one texture of it, made once per focus and
/// let go when the focus goes, clipped to the text's box. Loop's thread only.

#include <chrono>
#include <cstdint>
#include <string>

#include "../app/style.h"
#include "../events/loop_services.h"
#include "../render/render_types.h"

namespace sdl {

class IRenderer;

/// Scrolls a focused one-line text that does not fit (see the file comment).
class Marquee {
public:
    static constexpr LoopClock::duration kPause = std::chrono::seconds(1);               ///< before it scrolls
    static constexpr LoopClock::duration kHold = std::chrono::seconds(1);                ///< at the text's end
    static constexpr LoopClock::duration kLongestWay = std::chrono::seconds(4);          ///< each way at most
    static constexpr LoopClock::duration kShortestWay = std::chrono::milliseconds(400);  ///< each way at least
    static constexpr float kSpeedPerHeight = 3.0f;                                       ///< font heights a second

    /// Where the text is at a time since the focus came.
    struct Step {
        float offset = 0.0f;          ///< how far the text is scrolled to the left, in pixels
        bool scrolled = false;        ///< false: the widget's fitted picture is drawn
        bool moving = false;          ///< frames are due
        bool done = false;            ///< the run is over: nothing more to ask of the clock
        LoopClock::duration until{};  ///< since the focus came: when this rest or way ends
    };
    /// The rule of the file comment for a text `overflow` pixels wider than its box, in a
    /// font `fontHeight` high.
    static Step At(LoopClock::duration sinceFocus, float overflow, std::int32_t fontHeight);
    /// How long each way takes for that overflow and font height.
    static LoopClock::duration WayTime(float overflow, std::int32_t fontHeight);

    Marquee() = default;
    /// Takes back what was asked of the clock.
    ~Marquee();
    Marquee(const Marquee&) = delete;
    Marquee& operator=(const Marquee&) = delete;

    /// Draws the text scrolled, clipped to `box` (window coordinates; the text's top at its
    /// top), and returns true while the rule scrolls it; false when the caller draws its fitted
    /// picture: not focused, the text fits, reduced motion, or resting at the start.
    bool Draw(IRenderer& renderer, bool focused, const FontSpec& font, const std::string& text, const Rect& box);
    /// Lets go of the whole text's texture and of the focus (a renderer about to go).
    void Release();

private:
    void Schedule(LoopClock::time_point when, bool run, LoopClock::time_point now);
    void TakeBack(LoopClock::time_point now);

    bool active = false;  ///< the focus is here and the run is measured
    std::string shownText;
    LoopClock::time_point focusedAt;
    float overflow = 0.0f;
    bool rightToLeft = false;  ///< the paragraph reads from the right: it scrolls the other way
    TexturePtr whole;          ///< the whole text, made when it first scrolls
    /// What the clock was asked for last: a wake or a run until this time.
    LoopClock::time_point asked = LoopClock::time_point::min();
    bool askedRun = false;
};

}  // namespace sdl
