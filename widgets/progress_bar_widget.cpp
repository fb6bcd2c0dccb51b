// SPDX-License-Identifier: Zlib
#include "widgets/progress_bar_widget.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "events/event_manager.h"
#include "render/irenderer.h"
#include "widgets/announcements.h"
#include "widgets/notice_colors.h"

namespace sdl {

namespace {
constexpr float kBarUnits = 12.0f;
}  // namespace

void ProgressBarWidget::SetValue(float newValue)
{
    const float clamped = std::isnan(newValue) ? 0.0f : std::clamp(newValue, 0.0f, 1.0f);
    if (clamped == fill.Target()) {
        return;
    }
    fill.AnimateTo(clamped, std::chrono::milliseconds(animateMs));
    redrawRequested = true;  // the first frame of the glide, or the one frame that shows the jump
}

std::string ProgressBarWidget::PercentText(float value)
{
    return std::to_string(std::lround(std::clamp(value, 0.0f, 1.0f) * 100.0f)) + " percent";
}

std::string ProgressBarWidget::GetAccessibleValue() const
{
    return PercentText(Value());
}

void ProgressBarWidget::Announce() const
{
    const std::string said = GetAccessibleName();
    Announcements::Post(said.empty() ? GetAccessibleValue() : said + ", " + GetAccessibleValue());
}

std::int32_t ProgressBarWidget::GetPreferredHeight()
{
    return LayoutPixels(kBarUnits, Settings.theme.layoutScale);
}

void ProgressBarWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    Widget::Draw(renderer);  // the focus look and outline, as every widget has them
    const Rect track = GetAbsoluteRect();
    if (track.w <= 0.0f || track.h <= 0.0f) {
        return;
    }
    const float radius = std::floor(std::min(track.h, track.w) / 2.0f);
    renderer.FillRoundedRect(track, radius, NoticeTrackColor(Settings.theme));
    const float value = std::clamp(fill.Value(), 0.0f, 1.0f);
    // Never narrower than its own rounded ends, so that a small value is a dot, not a sliver.
    const float width = value <= 0.0f ? 0.0f : std::max(std::round(track.w * value), std::min(track.h, track.w));
    if (width > 0.0f) {
        renderer.FillRoundedRect(Rect{track.x, track.y, width, track.h}, radius, NoticeAccentColor(Settings.theme));
    }
}

}  // namespace sdl
