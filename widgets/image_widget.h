// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Shows one image file, at its own size ("normal") or as large as fits, centred ("scaled").
/// The texture comes from the process-wide image cache, and the widget keeps the one it shows
/// until its image name or size changes or its textures (or the cache's) are released: with more images on
/// screen than the cache holds, no frame opens a file that is already shown. Focused, the
/// picture stays visible under the theme's focus ring.

#include <cstdint>
#include <string>

#include "widget.h"

namespace sdl {

/// One image file, at its own size or scaled to fit, with its texture shared through the image cache.
class ImageWidget : public Widget {
public:
    /// Starts in "normal" mode at bounds, with no image until imageName is set.
    ImageWidget();

    /// The picture from the image cache in its area, then the focus ring over it while focused.
    void Draw(IRenderer& renderer) override;
    /// The focus ring over the content; nothing under it, so that the picture stays visible.
    void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer) override;
    /// Lets go of the texture this widget shows; the cache and other widgets keep theirs.
    void ReleaseCachedTextures() override;
    /// A new size needs the picture placed again; the texture is looked up afresh.
    void OnSizeChanged(const Size& newSize) override;

    /// "normal" or "scaled"; any other word changes nothing.
    void SetMode(const std::string& word);
    /// The image's texture from the cache, loaded and put in the cache when it is not there.
    TexturePtr GetTexture(IRenderer& renderer) const;

    std::string imageName;        ///< the image file's path, also its key in the image cache
    Rect bounds;                  ///< the place and size the widget starts with
    std::string mode = "normal";  ///< the mode word it was made with
    std::int32_t scaled = 0;      ///< 1 in "scaled" mode, 0 in "normal"; set by SetMode
    Insets insets;                ///< space kept free between the edges and the picture

protected:
    /// The focus ring is drawn over the picture instead of a fill under it.
    void DrawFocusBackground(IRenderer& renderer) override;
    /// Where the picture goes, in window coordinates: the widget's rectangle inside the insets.
    virtual Rect PictureArea() const;

private:
    /// The texture shown last while it still fits the image name; else the cache's, or a new one.
    TexturePtr ShownTexture(IRenderer& renderer);

    TexturePtr shown;
    std::string shownName;
    std::int64_t shownSince = 0;  ///< the cache's clear count when `shown` was taken
};

}  // namespace sdl
