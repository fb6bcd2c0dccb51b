// SPDX-License-Identifier: Zlib
#include "widgets/image_widget.h"

#include "render/irenderer.h"
#include "resources/draw.h"
#include "resources/image_texture_cache.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"

namespace sdl {

ImageWidget::ImageWidget()
{
    SetSize(Size{bounds.w, bounds.h});
    SetPosition(Point{bounds.x, bounds.y});
    cachedTextures.clear();
    SetMode(mode);
}

void ImageWidget::SetMode(const std::string& word)
{
    if (word == "normal") {
        scaled = 0;
        verticalAlignment = VerticalAlignment::Top;
        horizontalAlignment = HorizontalAlignment::Left;
    } else if (word == "scaled") {
        scaled = 1;
        verticalAlignment = VerticalAlignment::Center;
        horizontalAlignment = HorizontalAlignment::Center;
    } else {
        return;
    }
    cachedTextures.clear();
}

TexturePtr ImageWidget::GetTexture(IRenderer& renderer) const
{
    TexturePtr texture = FindImageTexture(imageName);
    if (!texture) {
        texture = InsertImageTexture(imageName, Draw::LoadTexture(renderer, imageName));
    }
    return texture;
}

TexturePtr ImageWidget::ShownTexture(IRenderer& renderer)
{
    if (shown && shownName == imageName && shownSince == ImageTextureCache.clears) {
        // Evicted while on screen: the cache gets the same texture back, not a new read of the file.
        if (!FindImageTexture(imageName)) {
            KeepImageTexture(imageName, shown);
        }
        return shown;
    }
    shown = GetTexture(renderer);
    shownName = imageName;
    shownSince = ImageTextureCache.clears;
    return shown;
}

Rect ImageWidget::PictureArea() const
{
    Rect area = GetAbsoluteRect();
    area.x += static_cast<float>(insets.left);
    area.y += static_cast<float>(insets.top);
    area.w -= static_cast<float>(insets.left + insets.right);
    area.h -= static_cast<float>(insets.top + insets.bottom);
    return area;
}

void ImageWidget::Draw(IRenderer& renderer)
{
    // Names of three bytes or fewer cannot name an image file and are not looked up.
    if (visible && imageName.size() > 3) {
        if (TexturePtr texture = ShownTexture(renderer)) {
            const Rect area = PictureArea();
            if (scaled == 1) {
                DrawTextureFitted(renderer, *texture, area);
            } else {
                renderer.DrawTexture(*texture, Point{area.x, area.y});
            }
        }
    }
    Widget::Draw(renderer);
    if (visible && focused && !FocusLookMoving(*this)) {
        DrawFocusRing(renderer, GetAbsoluteRect());
    }
}

void ImageWidget::DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    if (layer == FocusLayer::OverContent) {
        DrawFocusRing(renderer, rect);
    }
}

void ImageWidget::DrawFocusBackground(IRenderer& /*renderer*/) {}

void ImageWidget::ReleaseCachedTextures()
{
    cachedTextures.clear();
    shown.reset();
}

void ImageWidget::OnSizeChanged(const Size& newSize)
{
    shown.reset();
    Widget::OnSizeChanged(newSize);
}

}  // namespace sdl
