// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Work under way whose end cannot be told: a ring of kDots dots, one lit in the theme's accent
/// and the ones behind it fading, that steps round once per revolutionMs while it runs (Start
/// to Stop). It steps rather than glides, so it costs a frame per step (8 a second by default)
/// and not one per display refresh: each frame that draws it asks the animation clock for one
/// wake at its next step (AnimationClock::WakeAt). A spinner that is not drawn (hidden, inside
/// something hidden, taken out of the tree) asks for nothing more, so after the one wake
/// already asked the loop is idle again; Stop and the destructor take that wake back at once.
///
/// Reduced motion: three still dots in a row ("…"), drawn in the accent, and no wake at all.
/// A slow pulse would still wake the loop for a picture that says nothing new.
///
/// Narration: not focusable; its name ("Loading" by default, accessibleName) is read with the
/// screen's text.

#include <cstdint>
#include <string>

#include "../events/loop_services.h"
#include "widget.h"

namespace sdl {

/// A ring of dots stepping round while some work of unknown length runs.
class BusyIndicatorWidget : public Widget {
public:
    /// Stopped; drawn as a still ring until Start.
    BusyIndicatorWidget();
    /// Takes back its wake.
    ~BusyIndicatorWidget() override;
    BusyIndicatorWidget(const BusyIndicatorWidget&) = delete;
    BusyIndicatorWidget& operator=(const BusyIndicatorWidget&) = delete;

    /// Steps round from the next frame on; nothing when already running.
    void Start();
    /// Stands still, its wake taken back.
    void Stop();
    /// Between Start and Stop.
    bool Running() const { return running; }
    /// The dots at this moment's step; while running, asks for the next step's wake.
    void Draw(IRenderer& renderer) override;
    /// "Loading", or the program's name.
    std::string GetAccessibleName() const override;
    /// Label: read with the screen's text, never a stop for the focus.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Label; }
    /// The step lit now (0 to kDots - 1): 0 while stopped.
    std::int32_t Step() const;

    static constexpr std::int32_t kDots = 8;  ///< dots round the ring
    std::int32_t revolutionMs = 1000;         ///< one turn of the ring

private:
    void DrawRing(IRenderer& renderer, const Rect& box, std::int32_t lit) const;
    void DrawStill(IRenderer& renderer, const Rect& box) const;
    void AskWake(LoopClock::time_point when);
    void TakeBackWake();
    LoopClock::duration StepTime() const;

    bool running = false;
    LoopClock::time_point started;
    LoopClock::time_point asked = LoopClock::time_point::min();  ///< the wake asked for; min for none
};

}  // namespace sdl
