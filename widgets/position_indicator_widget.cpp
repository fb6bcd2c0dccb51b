// SPDX-License-Identifier: Zlib
#include "widgets/position_indicator_widget.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "events/event_manager.h"
#include "widgets/announcements.h"
#include "widgets/faded_label.h"

namespace sdl {

// Shows a place in a list, holds it for a rest and then fades it out. Show sets full opacity,
// moves the end of the rest and joins the loop; Service starts the fade and leaves the loop; Draw
// hides the widget once the fade has reached zero. A restEnds of max means that no rest is
// running, which all three timing steps rely on.
PositionIndicatorWidget::PositionIndicatorWidget()
{
    visible = false;
    horizontalAlignment = HorizontalAlignment::Center;
    verticalAlignment = VerticalAlignment::Center;
}

PositionIndicatorWidget::~PositionIndicatorWidget()
{
    Leave();
}

void PositionIndicatorWidget::Leave()
{
    // The flag makes repeated calls harmless: Service may have left before the destructor does.
    if (inLoop) {
        RemoveLoopService(*this);
        inLoop = false;
    }
}

std::string PositionIndicatorWidget::WithThousands(std::int64_t value)
{
    std::string digits = std::to_string(std::llabs(value));
    // For 1234567 commas go in at 4, then 1, giving "1,234,567"; stopping at 0 keeps "200" free of
    // a leading comma.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

std::string PositionIndicatorWidget::PositionText(std::int32_t index, std::int32_t count)
{
    // Widened before adding 1, so the largest index cannot overflow.
    return WithThousands(std::int64_t{index} + 1) + " of " + WithThousands(count);
}

void PositionIndicatorWidget::Show(std::int32_t index, std::int32_t count, const std::string& spokenPrefix)
{
    const std::string shown = PositionText(index, count);
    if (shown != text) {
        SetText(shown);
    }
    Announcements::Post(spokenPrefix.empty() ? shown : spokenPrefix + ", " + shown);
    visible = true;
    opacity.Set(1.0f);
    // Each further call moves the end later, so steady movement keeps the panel up.
    restEnds = AnimationClock::Instance().Now() + std::chrono::milliseconds(restMs);
    if (!inLoop) {
        AddLoopService(*this);
        inLoop = true;
    }
    redrawRequested = true;
}

// The rest is timed on the animation clock, which a test steps; the loop waits on its own.
LoopClock::time_point PositionIndicatorWidget::NextServiceTime(LoopClock::time_point now) const
{
    // Returned early because arithmetic on max could overflow below.
    if (restEnds == LoopClock::time_point::max()) {
        return restEnds;
    }
    const LoopClock::time_point clockNow = AnimationClock::Instance().Now();
    // Only the time left carries over between the clocks: 300 ms left gives now + 300 ms.
    return restEnds <= clockNow ? now : now + (restEnds - clockNow);
}

void PositionIndicatorWidget::Service(LoopClock::time_point /*now*/)
{
    if (AnimationClock::Instance().Now() < restEnds) {
        return;
    }
    restEnds = LoopClock::time_point::max();
    Leave();
    opacity.AnimateTo(0.0f, std::chrono::milliseconds(fadeMs));
    if (opacity.Value() <= 0.0f) {
        visible = false;  // no fade: gone in the next frame
    }
    redrawRequested = true;
}

void PositionIndicatorWidget::Draw(IRenderer& renderer)
{
    const float alpha = std::clamp(opacity.Value(), 0.0f, 1.0f);
    if (!visible || alpha <= 0.0f) {
        // Zero opacity hides the widget only when no rest is pending.
        visible = visible && restEnds != LoopClock::time_point::max();
        return;
    }
    DrawFadedLabel(*this, renderer, panelColor, size.h / 4.0f, alpha);
}

}  // namespace sdl
