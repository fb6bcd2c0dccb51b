// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The animation clock: the time every animation is read at, and the frames animations need.
/// While any animation runs, the event loop draws a frame per display refresh: paced by the
/// renderer's vsync where Present waits for it (with a timer at twice the refresh rate as a
/// bound), else by a timer at the display's refresh rate (60 Hz when the display does not
/// say). When the last animation has reached its end in a drawn frame, the clock leaves the
/// loop's services, and the loop waits again with no timer at all: idle costs what it cost
/// before anything moved.
///
/// The clock is a loop service (events/loop_services.h) only while animations run. It asks for
/// frames by queueing a RedrawEvent, so the loop's rule of one queued redraw at a time holds:
/// a frame asked for by input and one due on the clock are the same frame. While animations
/// run the clock paces every frame (ILoopService::PacesFrames): input changes the state at
/// once, and the frame that shows it is the next one due on the clock, so a held key draws no
/// frame besides the paced ones. With nothing running, input draws at once as before; the input
/// that starts an animation draws at once too, as its first frame is due at once.
///
/// Besides animations, the clock keeps wakes: a frame at a time of its own (WakeAt) and none
/// before it on its account, for a picture that must change after a pause (a long title that
/// starts to scroll once it has had the focus for a second). Until a wake is due the loop
/// waits with its timeout at that time and draws nothing; a wake or a run no longer wanted is
/// taken back (CancelWake, CancelRun), so nothing wakes the loop for a picture that will not move.
///
/// Tests replace the time source (SetTimeSource) and step it: frames then come at the
/// injected times, whatever the real clock does. Loop's thread only.

#include <cstdint>
#include <functional>
#include <set>

#include "../events/loop_services.h"

namespace sdl {

/// The loop's animation clock: the time animations are read at, and a frame per refresh while any runs.
class AnimationClock final : public ILoopService {
public:
    /// Where the clock reads the time: the steady clock unless a test injects another.
    using TimeSource = std::function<LoopClock::time_point()>;

    /// The one clock of the process.
    static AnimationClock& Instance();

    /// The time animations are read at now.
    LoopClock::time_point Now() const;
    /// Reads the time from `source` from now on; an empty source goes back to the steady clock.
    /// Frames due on the old time are forgotten: the clock waits for the next animation.
    void SetTimeSource(TimeSource source);
    /// Some animation runs until `end`: frames are drawn until one is drawn at or after it.
    void RunUntil(LoopClock::time_point end);
    /// One frame at `when` (at once if it has come), and none before it on its account.
    void WakeAt(LoopClock::time_point when);
    /// Takes back one WakeAt(when) that has not come yet; nothing when there is none.
    void CancelWake(LoopClock::time_point when);
    /// Takes back one RunUntil(end) whose end has not come yet: an animation stopped early. The
    /// clock stops asking for frames when no other runs.
    void CancelRun(LoopClock::time_point end);
    /// True from the first RunUntil until a frame has shown the end of every animation.
    bool Running() const { return running; }
    /// The timer's time between two frames while animations run (taken when they start): the
    /// display's refresh period, or half of it where Present waits for vsync.
    LoopClock::duration FramePeriod() const { return period; }
    /// The current renderer's refresh period (60 Hz when it does not say).
    static LoopClock::duration DisplayFramePeriod();
    /// Frames drawn while animations ran, since the process started.
    std::uint64_t AnimationFrames() const { return frames; }

    /// The next frame's time while animations run; none otherwise.
    LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override;
    /// Asks for the frame that is due.
    void Service(LoopClock::time_point now) override;
    /// A frame is being drawn: its time is the time animations are read at.
    void Observe(const SDL_Event& event) override;
    /// While animations run: input joins the next paced frame.
    bool PacesFrames() const override { return running; }

private:
    AnimationClock() = default;
    LoopClock::duration PacingPeriod() const;
    void Stop();
    void LeaveLoopIfIdle();

    TimeSource source;
    std::multiset<LoopClock::time_point> ends;   ///< of the animations that run
    std::multiset<LoopClock::time_point> wakes;  ///< frames due at a time, none before
    bool inLoop = false;                         ///< added to the loop's services
    LoopClock::time_point lastFrame;
    LoopClock::duration period{};
    std::uint64_t frames = 0;
    bool running = false;
};

}  // namespace sdl
