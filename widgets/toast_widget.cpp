// SPDX-License-Identifier: Zlib
#include "widgets/toast_widget.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/log.h"
#include "app/settings.h"
#include "events/event_manager.h"
#include "motion/animation_clock.h"
#include "render/irenderer.h"
#include "widgets/announcements.h"
#include "widgets/faded_label.h"
#include "widgets/notice_colors.h"

namespace sdl {

namespace {
// Runs timed notices one after another through a single label. Show starts a notice at once when
// the toast is hidden and queues it otherwise; Advance, called once per frame, takes the current
// notice from its hold through its fade and then begins the next one. The end time tells the
// phases apart: a real time while the notice holds, the maximum while it fades or nothing shows.
// Begin and TakeBackWake keep that time and the animation clock's wake in step.
constexpr float kDefaultSeconds = 3.0f;
}  // namespace

ToastWidget::ToastWidget()
{
    visible = false;
    horizontalAlignment = HorizontalAlignment::Center;
    verticalAlignment = VerticalAlignment::Center;
    textStyle.ellipsis = true;
}

ToastWidget::~ToastWidget()
{
    TakeBackWake();
}

void ToastWidget::TakeBackWake()
{
    AnimationClock& clock = AnimationClock::Instance();
    // Only an end still ahead has a wake to cancel, and the clock is given the same time point
    // that WakeAt was given.
    if (endsAt != LoopClock::time_point::max() && endsAt > clock.Now()) {
        clock.CancelWake(endsAt);
    }
    endsAt = LoopClock::time_point::max();
}

void ToastWidget::Show(const std::string& words, float seconds)
{
    // Written as a negation so that NaN, which fails every comparison, also falls back to the
    // default.
    if (!(seconds > 0.0f) || std::isinf(seconds)) {
        Log("ToastWidget::Show: seconds=%g is not a positive time, showing \"%s\" for %g seconds\n",
            static_cast<double>(seconds), words.c_str(), static_cast<double>(kDefaultSeconds));
        seconds = kDefaultSeconds;
    }
    // A fading notice is still visible, so words arriving during the fade queue too.
    if (!visible) {
        Begin(Notice{words, seconds});
        redrawRequested = true;
        return;
    }
    if (static_cast<std::int32_t>(queue.size()) >= kMaxWaiting) {
        Log("ToastWidget::Show: %d notices wait already, dropping the oldest: \"%s\"\n", kMaxWaiting,
            queue.front().words.c_str());
        queue.pop_front();
    }
    queue.push_back(Notice{words, seconds});
}

void ToastWidget::Begin(const Notice& notice)
{
    // The theme as it is now: a toast lives as long as its stack, through theme changes.
    textStyle.font = Settings.theme.defaultFont;
    SetText(notice.words);
    Announcements::Post(notice.words);
    visible = true;
    opacity.Set(1.0f);
    // Must come before endsAt is overwritten, because the old time is what identifies the wake to
    // cancel.
    TakeBackWake();
    AnimationClock& clock = AnimationClock::Instance();
    endsAt = clock.Now() + std::chrono::duration_cast<LoopClock::duration>(
                               std::chrono::duration<double>(static_cast<double>(notice.seconds)));
    clock.WakeAt(endsAt);
}

void ToastWidget::Advance()
{
    if (!visible) {
        return;
    }
    if (endsAt != LoopClock::time_point::max()) {
        if (AnimationClock::Instance().Now() < endsAt) {
            return;
        }
        endsAt = LoopClock::time_point::max();  // the wake came with this frame
        opacity.AnimateTo(0.0f, std::chrono::milliseconds(fadeMs));
    }
    // A fade that ends at once is not running here, so the same call goes on to hide the notice.
    if (opacity.Running()) {
        return;
    }
    visible = false;  // this frame, being drawn, is the first without it
    if (!queue.empty()) {
        // Copied before the pop, since Begin takes a reference and the pop destroys the queue's
        // element.
        const Notice next = queue.front();
        queue.pop_front();
        Begin(next);
    }
}

void ToastWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    const Theme& theme = Settings.theme;
    const float radius = theme.cornerRadius > 0.0f ? theme.cornerRadius : size.h / 4.0f;
    const float alpha = opacity.Value();
    DrawFadedLabel(*this, renderer, NoticePanelColor(theme), radius, alpha);
    const Color edge = NoticeEdgeColor(theme);
    if (AlphaOf(edge) != 0 && alpha > 0.0f) {
        // The fade's alpha replaces the edge colour's own: at opacity 0.5 it is 127, placed in the
        // top byte above the unchanged RGB.
        const auto edgeAlpha = static_cast<Color>(255.0f * std::min(alpha, 1.0f));
        renderer.DrawRoundedRect(GetAbsoluteRect(), radius, EdgeThickness(theme),
                                 (edgeAlpha << 24) | (edge & 0xFFFFFFu));
    }
}

}  // namespace sdl
