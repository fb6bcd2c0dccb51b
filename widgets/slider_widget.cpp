// SPDX-License-Identifier: Zlib
#include "widgets/slider_widget.h"

#include <algorithm>

#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"

namespace sdl {

SliderWidget::SliderWidget(const std::string& captionText, double minimumValue, double maximumValue, double value,
                           double stepSize)
    : RangeWidget(captionText, minimumValue, maximumValue, value, stepSize)
{
}

float SliderWidget::ValueRoom() const
{
    if (valueRoom >= 0.0f) {
        return valueRoom;
    }
    const std::int32_t widest =
        std::max(MeasureTextWidth(font, FormattedValue(Minimum())), MeasureTextWidth(font, FormattedValue(Maximum())));
    valueRoom = static_cast<float>(widest) + padding;
    return valueRoom;
}

void SliderWidget::CreateCachedTextures(IRenderer& renderer)
{
    valueRoom = -1.0f;  // the formatter or the font may have changed since
    RangeWidget::CreateCachedTextures(renderer);
    ITexture* text = MakeText(renderer, FormattedValue(Value()));
    if (text != nullptr) {
        const Rect own = text->GetRect();
        AddCachedTexture(text, Point{size.w - padding - own.w, (size.h - own.h) * 0.5f});
    }
}

// The knob's diameter is half the row's height, the track a third of that; the knob's centre
// runs from the track's left end to its right end, so the ends stay inside the control.
void SliderWidget::DrawControl(IRenderer& renderer, const Rect& area)
{
    const float knob = area.h * 0.5f;
    const float trackHeight = std::max(2.0f, knob / 3.0f);
    const float left = area.x + knob * 0.5f;
    const float length = area.w - ValueRoom() - knob;
    if (length <= 0.0f) {
        return;
    }
    const float middle = area.y + area.h * 0.5f;
    const Rect track{left, middle - trackHeight * 0.5f, length, trackHeight};
    renderer.FillRoundedRect(track, PillRadius(trackHeight), TrackColor());
    const float knobX = left + length * Fraction();
    if (knobX > left) {
        renderer.FillRoundedRect(Rect{left, track.y, knobX - left, trackHeight}, PillRadius(trackHeight),
                                 AccentColor());
    }
    renderer.FillRoundedRect(Rect{knobX - knob * 0.5f, middle - knob * 0.5f, knob, knob}, PillRadius(knob),
                             AccentColor());
}

}  // namespace sdl
