// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A notice that shows for a few seconds and goes by itself ("Saved", "Controller connected"),
/// without taking the focus: a screen stack shows it at the bottom of the action-safe area,
/// above its hint bar (ScreenStack::ShowToast). Its text is posted for narration
/// (widgets/announcements.h) as it shows, so it is said without moving the focus.
///
/// Notices come one at a time: one that comes while another shows waits behind it, at most
/// kMaxWaiting of them; one more drops the oldest waiting (with a logged line), since the
/// newest notice is the one that still holds.
///
/// Idle: while a notice shows, the toast has asked the animation clock for one wake at its end
/// (AnimationClock::WakeAt) and draws no frame before it; then it fades out over fadeMs (at
/// once with reduced motion), drawing frames only while it fades, and the next notice waiting
/// shows. Nothing showing and nothing waiting, it asks for nothing.

#include <cstdint>
#include <deque>
#include <string>

#include "../events/loop_services.h"
#include "../motion/animated.h"
#include "label_widget.h"

namespace sdl {

/// A notice shown for a few seconds without the focus; see the file comment.
class ToastWidget : public LabelWidget {
public:
    /// Hidden until the first Show.
    ToastWidget();
    /// Takes back its wake.
    ~ToastWidget() override;
    ToastWidget(const ToastWidget&) = delete;
    ToastWidget& operator=(const ToastWidget&) = delete;

    /// Shows `words` for `seconds` (then the fade), or queues them behind the notice showing.
    /// A time that is not a positive number is logged and taken as 3 seconds.
    void Show(const std::string& words, float seconds = 3.0f);
    /// True while a notice shows or fades.
    bool Shown() const { return visible; }
    /// Notices waiting behind the one that shows.
    std::int32_t Waiting() const { return static_cast<std::int32_t>(queue.size()); }
    /// The frame's step: a notice whose time is over starts to fade; one faded out gives way
    /// to the next waiting. The screen stack calls it before each frame.
    void Advance();
    /// The panel, then the text, both by the fade's opacity.
    void Draw(IRenderer& renderer) override;

    static constexpr std::int32_t kMaxWaiting = 3;  ///< notices that may wait behind the one shown
    std::int32_t fadeMs = 250;                      ///< the fade at a notice's end

private:
    struct Notice {
        std::string words;
        float seconds = 3.0f;
    };
    void Begin(const Notice& notice);
    void TakeBackWake();

    std::deque<Notice> queue;
    Animated<float> opacity{0.0f};
    LoopClock::time_point endsAt = LoopClock::time_point::max();  ///< max while fading or hidden
};

}  // namespace sdl
