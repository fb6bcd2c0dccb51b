// SPDX-License-Identifier: Zlib
#include "widgets/image_widget.h"

#include <SDL.h>

#include <algorithm>

#include "app/log.h"
#include "app/settings.h"
#include "events/event_manager.h"
#include "render/irenderer.h"
#include "render/rect_math.h"
#include "resources/draw.h"
#include "resources/image_loader.h"
#include "resources/image_texture_cache.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"

namespace sdl {

// Draws one image file, taking its texture from the shared cache, a direct load or a background
// load. Each draw goes through DrawPictureClipped to ShownTexture, which works out a cache key for
// the current name and look and reuses the held texture while the key matches. A background load
// leaves a decoded surface in `arrived`, and the next draw turns it into a texture, since that
// needs a renderer. The shown, arriving, loading and failed states each carry their key, so a
// change of name or size makes them stale without further bookkeeping.
ImageWidget::ImageWidget()
{
    SetSize(Size{bounds.w, bounds.h});
    SetPosition(Point{bounds.x, bounds.y});
    cachedTextures.clear();
    SetMode(mode);
}

ImageWidget::~ImageWidget()
{
    // The load's callback holds a plain `this`, so the load must not outlive the widget.
    CancelLoad();
}

void ImageWidget::SetMode(const std::string& word)
{
    if (word == "normal") {
        scaled = 0;
        // Choosing a mode overwrites both alignments, so an alignment of the caller's own has to
        // be set afterwards.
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

namespace {

// The cached texture under the key, or what `load` makes, put in the cache.
template <typename Load>
TexturePtr FindOrLoad(const std::string& key, const Load& load)
{
    TexturePtr texture = FindImageTexture(key);
    if (!texture) {
        // `load` runs only on a miss, so a hit never opens the file.
        texture = InsertImageTexture(key, load());
    }
    return texture;
}

// Whole pixels of a picture side; an area too large for an int is refused by the renderer.
int WholePixels(float side)
{
    // Truncates, so 320.7 becomes 320. The cap of 1.0e9 is below the largest 32-bit int, which
    // keeps the cast defined for huge sides.
    return static_cast<int>(std::min(side, 1.0e9f));
}

}  // namespace

TexturePtr ImageWidget::GetTexture(IRenderer& renderer) const
{
    return FindOrLoad(imageName, [&] { return Draw::LoadTexture(renderer, imageName); });
}

bool ImageWidget::SvgLookOf(SvgLook& look) const
{
    if (!Draw::IsSvgName(imageName)) {
        return false;
    }
    if (symbolic) {
        // The mask drops the alpha byte, so 0x80FF0000 and 0xFFFF0000 give the same look.
        look.currentColor = foreground.value_or(Settings.theme.defaultFont.color) & 0xFFFFFFu;
    }
    if (scaled == 1) {
        const Rect area = PictureArea();
        // An area without a whole pixel draws the file at its declared size, fitted like any image.
        if (area.w >= 1.0f && area.h >= 1.0f) {
            look.width = WholePixels(area.w);
            look.height = WholePixels(area.h);
        }
    }
    // Testing the width is enough, as width and height are set together and are then at least 1.
    return look.width > 0 || look.currentColor.has_value();
}

TexturePtr ImageWidget::ShownTexture(IRenderer& renderer)
{
    SvgLook look;
    std::string svgKey;
    const bool svg = SvgLookOf(look);
    if (svg) {
        svgKey = Draw::SvgCacheKey(imageName, look);
    }
    int maxWidth = 0;
    int maxHeight = 0;
    const bool background = loadsInBackground && !svg;
    const std::string backgroundKey = background ? BackgroundKey(maxWidth, maxHeight) : std::string();
    const std::string& key = svg ? svgKey : (background ? backgroundKey : imageName);
    // All three must hold: a texture, the same key, and no clearing of the cache since it was
    // taken. A picture still loading leaves `shown` null, so each draw asks again.
    if (shown && shownName == key && shownSince == ImageTextureCache.clears) {
        // Evicted while on screen: the cache gets the same texture back, not a new read of the file.
        if (!FindImageTexture(key)) {
            KeepImageTexture(key, shown);
        }
        return shown;
    }
    if (svg) {
        shown = FindOrLoad(key, [&] { return Draw::LoadTexture(renderer, imageName, look); });
    } else if (background) {
        shown = BackgroundTexture(renderer, key, maxWidth, maxHeight);
    } else {
        shown = GetTexture(renderer);
    }
    shownName = key;
    shownSince = ImageTextureCache.clears;
    return shown;
}

std::string ImageWidget::BackgroundKey(int& maxWidth, int& maxHeight) const
{
    std::string key = imageName;
    // A zero byte cannot occur in a file path, so this key never equals the plain name used for
    // direct loads. An area of 320.5 by 180 appends "320x180" after it.
    key += '\0';
    const Rect area = PictureArea();
    // Otherwise the two sizes are left untouched, which is why callers start them at 0.
    if (scaled == 1 && area.w >= 1.0f && area.h >= 1.0f) {
        maxWidth = WholePixels(area.w);
        maxHeight = WholePixels(area.h);
        key += std::to_string(maxWidth) + "x" + std::to_string(maxHeight);
    }
    return key;
}

TexturePtr ImageWidget::BackgroundTexture(IRenderer& renderer, const std::string& key, int maxWidth, int maxHeight)
{
    // Comes before the cache lookup and the load checks, because the finished load has already
    // reset `loading` and only `arrived` tells that the picture is here.
    if (arrived && arrivedKey == key) {
        const std::shared_ptr<SDL_Surface> picture = std::move(arrived);
        arrived.reset();
        TexturePtr texture = InsertImageTexture(key, renderer.CopySurfaceToTexture(*picture));
        if (!texture) {
            failedKey = key;  // a back end that makes no texture of it: the placeholder stays
        }
        return texture;
    }
    // What arrived under another key belongs to an earlier name or size.
    arrived.reset();
    if (TexturePtr cached = FindImageTexture(key)) {
        // The picture is in the cache already, so a load of this widget's own has nothing left to
        // bring.
        CancelLoad();
        return cached;
    }
    if (loading != 0 && loadingKey == key && loadingAhead) {
        ImageLoader::Shared().Hurry(loading);  // in sight now
        // Cleared so that the load is hurried once and not on every draw while it runs.
        loadingAhead = false;
    }
    // Without the failed key, a missing or broken file would be tried again on every draw.
    if ((loading != 0 && loadingKey == key) || failedKey == key) {
        return TexturePtr();
    }
    StartLoad(key, maxWidth, maxHeight, false);
    return TexturePtr();
}

void ImageWidget::PrepareAhead()
{
    if (!loadsInBackground || !visible || imageName.size() <= 3 || Draw::IsSvgName(imageName)) {
        return;
    }
    int maxWidth = 0;
    int maxHeight = 0;
    const std::string key = BackgroundKey(maxWidth, maxHeight);
    // Each test compares keys, so a picture held for an earlier size does not count as ready.
    const bool ready =
        (shown && shownName == key) || (arrived && arrivedKey == key) || ImageTextureCache.textures.count(key) != 0;
    if (ready || (loading != 0 && loadingKey == key) || failedKey == key) {
        return;
    }
    StartLoad(key, maxWidth, maxHeight, true);
}

void ImageWidget::CancelPendingWork()
{
    CancelLoad();
}

std::size_t ImageWidget::HeldTextureBytes() const
{
    std::size_t bytes = Widget::HeldTextureBytes();
    if (shown) {
        bytes += TextureBytes(*shown);
    }
    if (arrived) {
        // Counts four bytes a pixel: 640 by 360 is 921600. Widening each side first keeps the
        // product from overflowing an int.
        bytes += static_cast<std::size_t>(arrived->w) * static_cast<std::size_t>(arrived->h) * 4u;
    }
    return bytes;
}

void ImageWidget::StartLoad(const std::string& key, int maxWidth, int maxHeight, bool ahead)
{
    // The widget tracks one load at a time, so the earlier one ends before its number is
    // overwritten.
    CancelLoad();
    std::string path;
    if (!Draw::FindImageFile(imageName, path)) {
        failedKey = key;
        return;
    }
    loadingKey = key;
    loadingAhead = ahead;
    loading = ImageLoader::Shared().Load(
        path, maxWidth, maxHeight,
        [this, key, path](std::shared_ptr<SDL_Surface> surface, const std::string& error) {
            // Reset before the error check, so that IsLoading turns false for a failure too.
            loading = 0;
            loadingKey.clear();
            // A frame either way: the picture, or what shows for a file that failed.
            redrawRequested = true;
            if (!surface) {
                Log("ImageWidget: could not load image=%s, error=%s\n", path.c_str(), error.c_str());
                failedKey = key;
                return;
            }
            arrived = std::move(surface);
            arrivedKey = key;
        },
        ahead);
}

void ImageWidget::CancelLoad()
{
    // Zero means no load, so callers need not check first. `loadingAhead` may stay as it is, being
    // read only while `loading` is set.
    if (loading != 0) {
        ImageLoader::Shared().Cancel(loading);
        loading = 0;
    }
    loadingKey.clear();
}

void ImageWidget::DrawPlaceholder(IRenderer& renderer, const PictureClip& within)
{
    const Rect area = DrawnPictureArea();
    if (!placeholderImage.empty()) {
        // Read directly on the first draw that needs it, then shared through the cache. If it
        // cannot be had, the colour fill below is used.
        if (TexturePtr texture =
                FindOrLoad(placeholderImage, [&] { return Draw::LoadTexture(renderer, placeholderImage); })) {
            DrawFitted(renderer, *texture, area, within);
            return;
        }
    }
    const Color fill = placeholderColor.value_or(Settings.theme.outlineColor);
    if (within.rounded) {
        // Only the part of the area inside the clip is filled, and the OR makes the colour opaque:
        // 0x00202020 becomes 0xFF202020.
        renderer.FillRoundedRect(Intersection(area, within.clip), within.radius, fill | 0xff000000u);
    } else {
        renderer.FillRect(area, fill);
    }
}

void ImageWidget::DrawFitted(IRenderer& renderer, ITexture& texture, const Rect& area, const PictureClip& within)
{
    if (within.rounded) {
        Point corner;
        // One scale serves both axes, so the picture keeps its proportions; `corner` receives
        // where its top left goes.
        const float scale = FitTexture(texture, area, corner);
        renderer.DrawTextureInRoundedRect(texture, corner, scale, scale, within.clip, within.radius);
    } else {
        DrawTextureFitted(renderer, texture, area);
    }
}

Rect ImageWidget::PictureArea() const
{
    Rect area = GetAbsoluteRect();
    area.x += static_cast<float>(insets.left);
    area.y += static_cast<float>(insets.top);
    // A widget 200 wide with 10 on either side leaves 180. Insets wider than the widget give a
    // negative size, which SvgLookOf and BackgroundKey rule out by asking for at least 1.
    area.w -= static_cast<float>(insets.left + insets.right);
    area.h -= static_cast<float>(insets.top + insets.bottom);
    return area;
}

void ImageWidget::Draw(IRenderer& renderer)
{
    DrawPicture(renderer);
    Widget::Draw(renderer);
    // The ring comes last so that nothing drawn above covers it, and is left out while the focus
    // look is moving.
    if (visible && focused && !FocusLookMoving(*this)) {
        DrawFocusRing(renderer, GetAbsoluteRect());
    }
}

void ImageWidget::DrawPicture(IRenderer& renderer)
{
    DrawPictureClipped(renderer, PictureClip{});
}

void ImageWidget::DrawPicture(IRenderer& renderer, const Rect& clip, float radius)
{
    DrawPictureClipped(renderer, PictureClip{true, clip, radius});
}

void ImageWidget::DrawPictureClipped(IRenderer& renderer, const PictureClip& within)
{
    // Names of three bytes or fewer cannot name an image file and are not looked up.
    if (visible && imageName.size() > 3) {
        // A null texture means on its way or failed. The placeholder stands for both with
        // background loading; without it nothing is drawn.
        if (TexturePtr texture = ShownTexture(renderer)) {
            const Rect area = DrawnPictureArea();
            if (scaled == 1) {
                DrawFitted(renderer, *texture, area, within);
            } else if (within.rounded) {
                renderer.DrawTextureInRoundedRect(*texture, Point{area.x, area.y}, 1.0f, 1.0f, within.clip,
                                                  within.radius);
            } else {
                renderer.DrawTexture(*texture, Point{area.x, area.y});
            }
        } else if (loadsInBackground && !Draw::IsSvgName(imageName)) {
            DrawPlaceholder(renderer, within);
        }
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
    CancelLoad();
    arrived.reset();
    // Forgetting the failure lets the next draw or PrepareAhead try the file again, which
    // CancelPendingWork does not.
    failedKey.clear();
}

void ImageWidget::OnSizeChanged(const Size& newSize)
{
    // Only the held texture goes. A load under way continues until the next draw compares its key
    // with the one for the new size.
    shown.reset();
    Widget::OnSizeChanged(newSize);
}

}  // namespace sdl
