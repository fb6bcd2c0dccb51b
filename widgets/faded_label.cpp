// SPDX-License-Identifier: Zlib
#include "widgets/faded_label.h"

#include <algorithm>

#include "render/irenderer.h"
#include "widgets/label_widget.h"

namespace sdl {

// Draws a label over its rounded panel at one shared opacity: full opacity goes through the
// label's own Draw, anything lower draws its cached textures tinted.
void DrawFadedLabel(LabelWidget& label, IRenderer& renderer, Color panelColor, float radius, float opacity)
{
    const float alpha = std::clamp(opacity, 0.0f, 1.0f);
    if (alpha <= 0.0f) {
        return;
    }
    const Rect rect = label.GetAbsoluteRect();
    // Scales the panel's own alpha: 0x80 at opacity 0.5 becomes 0x40.
    const auto panelAlpha = static_cast<Color>(static_cast<float>(panelColor >> 24) * alpha);
    renderer.FillRoundedRect(rect, radius, (panelAlpha << 24) | (panelColor & 0xFFFFFF));
    if (alpha >= 1.0f) {
        label.LabelWidget::Draw(renderer);
        return;
    }
    // The faded path bypasses LabelWidget::Draw, so an empty cache is filled here.
    if (label.cachedTextures.empty()) {
        label.CreateCachedTextures(renderer);
    }
    const auto textAlpha = static_cast<Color>(255.0f * alpha);
    for (const CachedTexture& entry : label.cachedTextures) {
        const Rect area = entry.texture->GetRect();
        // White leaves the text's colours alone; only alpha changes, to 127 at opacity 0.5.
        renderer.DrawTextureModulated(*entry.texture,
                                      Rect{rect.x + entry.offset.x, rect.y + entry.offset.y, area.w, area.h},
                                      (textAlpha << 24) | 0xFFFFFF);
    }
}

}  // namespace sdl
