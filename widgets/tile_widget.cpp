// SPDX-License-Identifier: Zlib
#include "widgets/tile_widget.h"

#include <algorithm>

#include "app/settings.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"

namespace sdl {

// Splits a tile into a picture and a caption strip below it. CaptionHeight decides the split for
// both PictureArea, which gives up that height, and CreateCachedTextures, which centres the text
// in it, so the two stay in step.
TileWidget::TileWidget(const std::string& image, const std::string& captionText)
    : captionFont(Settings.theme.defaultFont), caption(captionText)
{
    imageName = image;
    SetMode("scaled");
}

void TileWidget::SetCaption(const std::string& text)
{
    caption = text;
    cachedTextures.clear();
}

// One and a half lines of the caption's font, as a label's preferred height; none without text.
float TileWidget::CaptionHeight() const
{
    if (caption.empty()) {
        return 0.0f;
    }
    // The inner max keeps the clamp's bounds in order for a negative height. A font 20 high asks
    // for 30, but a tile 24 high gives it 24.
    return std::clamp(static_cast<float>(captionFont.height) * 1.5f, 0.0f, std::max(size.h, 0.0f));
}

Rect TileWidget::PictureArea() const
{
    Rect area = ImageWidget::PictureArea();
    area.h -= CaptionHeight();
    return area;
}

void TileWidget::CreateCachedTextures(IRenderer& renderer)
{
    if (caption.empty()) {
        return;
    }
    ITexture* text = CreateTextTexture(renderer, captionFont, caption, static_cast<std::int32_t>(size.w), true);
    if (text == nullptr) {
        return;
    }
    const Rect textRect = text->GetRect();
    const float strip = CaptionHeight();
    // In a tile 100 high with a strip of 30, text 20 high lands at 70 + 5 = 75.
    AddCachedTexture(text, Point{(size.w - textRect.w) * 0.5f, size.h - strip + (strip - textRect.h) * 0.5f});
}

}  // namespace sdl
