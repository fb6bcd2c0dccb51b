// SPDX-License-Identifier: Zlib
#include "widgets/stepper_widget.h"

#include <algorithm>
#include <cmath>

#include "app/settings.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"

namespace sdl {

namespace {
// Shows a value between two arrows at the right of a row. Building the textures places the texts,
// and drawing adds only the chip behind the value. Both depend on one control width, which is
// measured on first need, cached, and discarded whenever the textures are made again.
constexpr double kMeasuredSteps = 100.0;  ///< beyond this many steps only the ends are measured
}  // namespace

StepperWidget::StepperWidget(const std::string& captionText, double minimumValue, double maximumValue, double value,
                             double stepSize)
    : RangeWidget(captionText, minimumValue, maximumValue, value, stepSize)
{
}

float StepperWidget::ArrowWidth() const
{
    return static_cast<float>(std::max(MeasureTextWidth(font, kLeftArrow), MeasureTextWidth(font, kRightArrow)));
}

float StepperWidget::WidestValue() const
{
    std::int32_t widest =
        std::max(MeasureTextWidth(font, FormattedValue(Minimum())), MeasureTextWidth(font, FormattedValue(Maximum())));
    // From 1 to 4 by 1 is 3 steps, so the loop adds 2 and 3 to the ends already measured.
    const double steps = (Maximum() - Minimum()) / Step();
    if (steps <= kMeasuredSteps) {
        // Rounding up keeps the last value before an uneven end: 0 to 10 by 4 is 2.5 steps, so 4
        // and 8 are both measured.
        const auto count = static_cast<std::int32_t>(std::ceil(steps));
        for (std::int32_t i = 1; i < count; ++i) {
            const double at = Minimum() + Step() * static_cast<double>(i);
            widest = std::max(widest, MeasureTextWidth(font, FormattedValue(at)));
        }
    }
    return static_cast<float>(widest);
}

float StepperWidget::ControlWidth() const
{
    // Negative means not measured yet. Two of the four paddings part the arrows from the chip, the
    // other two surround the widest value inside it.
    if (measuredWidth < 0.0f) {
        measuredWidth = 2.0f * ArrowWidth() + WidestValue() + 4.0f * padding;
    }
    return measuredWidth;
}

void StepperWidget::CreateCachedTextures(IRenderer& renderer)
{
    measuredWidth = -1.0f;  // the formatter or the font may have changed since
    RangeWidget::CreateCachedTextures(renderer);
    const float left = ControlLeft();
    const float right = size.w - padding;
    const auto place = [this](ITexture* text, float x) {
        if (text != nullptr) {
            AddCachedTexture(text, Point{x, (size.h - text->GetRect().h) * 0.5f});
        }
    };
    if (Value() > Minimum()) {
        place(MakeText(renderer, kLeftArrow), left);
    }
    if (Value() < Maximum()) {
        ITexture* arrow = MakeText(renderer, kRightArrow);
        place(arrow, arrow != nullptr ? right - arrow->GetRect().w : right);
    }
    // Centred between the control's fixed edges, not between the arrows present, so the value
    // stays put when an arrow is left out.
    ITexture* value = MakeText(renderer, FormattedValue(Value()));
    place(value, value != nullptr ? (left + right - value->GetRect().w) * 0.5f : left);
}

void StepperWidget::DrawControl(IRenderer& renderer, const Rect& area)
{
    const Theme& theme = Settings.theme;
    if (theme.chipColor == 0) {
        return;  // the plain look shows the value bare
    }
    const float arrows = ArrowWidth() + padding;
    const Rect chip{area.x + arrows, area.y + padding * 0.5f, area.w - 2.0f * arrows, area.h - padding};
    if (chip.w > 0.0f && chip.h > 0.0f) {
        // The OR makes the chip opaque whatever alpha the theme's colour carries.
        renderer.FillRoundedRect(chip, theme.cornerRadius * 0.5f, theme.chipColor | 0xff000000);
    }
}

}  // namespace sdl
