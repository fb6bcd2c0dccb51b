// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Shows one image file, at its own size ("normal") or as large as fits, centred ("scaled").
/// An SVG file in "scaled" mode is drawn by the renderer at the picture's size in whole
/// pixels, not scaled from the size the file declares, and drawn again when that size
/// changes; each size is a cache entry of its own. A symbolic icon (one painted in
/// currentColor) takes the program's foreground colour when `symbolic` is set.
/// The texture comes from the process-wide image cache, and the widget keeps the one it shows
/// until its image name or size changes or its textures (or the cache's) are released: with more images on
/// screen than the cache holds, no frame opens a file that is already shown. Focused, the
/// picture stays visible under the theme's focus ring.
///
/// With loadsInBackground set (meant for the items of lists and grids that come from a data
/// source), a picture that is not in the cache is read and decoded by the shared ImageLoader
/// instead of on the frame that first shows it, and in "scaled" mode scaled down to the
/// picture's size in whole pixels (its own cache entry, like an SVG file's size). A placeholder
/// shows until it arrives; the frame after it arrives shows it. Letting go of the widget's
/// textures (an item scrolled out of sight) or destroying it cancels the load. SVG files are
/// drawn as without it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "../resources/draw.h"
#include "widget.h"

struct SDL_Surface;

namespace sdl {

/// One image file, at its own size or scaled to fit, with its texture shared through the image cache.
class ImageWidget : public Widget {
public:
    /// Starts in "normal" mode at bounds, with no image until imageName is set.
    ImageWidget();
    /// Cancels a background load still on its way.
    ~ImageWidget() override;
    ImageWidget(const ImageWidget&) = delete;
    ImageWidget& operator=(const ImageWidget&) = delete;

    /// The picture from the image cache in its area, then the focus ring over it while focused.
    void Draw(IRenderer& renderer) override;
    /// The focus ring over the content; nothing under it, so that the picture stays visible.
    void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer) override;
    /// Lets go of the texture this widget shows; the cache and other widgets keep theirs.
    void ReleaseCachedTextures() override;
    /// With loadsInBackground, starts loading the picture (after the pictures in sight) unless it
    /// is shown, cached, on its way or failed.
    void PrepareAhead() override;
    /// Cancels a background load still on its way; the picture shown is kept.
    void CancelPendingWork() override;
    /// The texture it shows and a picture that arrived but is not a texture yet, besides its own.
    std::size_t HeldTextureBytes() const override;
    /// A new size needs the picture placed again; the texture is looked up afresh.
    void OnSizeChanged(const Size& newSize) override;

    /// "normal" or "scaled"; any other word changes nothing.
    void SetMode(const std::string& word);
    /// Image: told by the description a program gives it in accessibleName.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Image; }
    /// The image's texture from the cache, loaded and put in the cache when it is not there.
    TexturePtr GetTexture(IRenderer& renderer) const;

    std::string imageName;        ///< the image file's path, also its key in the image cache
    Rect bounds;                  ///< the place and size the widget starts with
    std::string mode = "normal";  ///< the mode word it was made with
    std::int32_t scaled = 0;      ///< 1 in "scaled" mode, 0 in "normal"; set by SetMode
    Insets insets;                ///< space kept free between the edges and the picture
    /// An SVG file's currentColor stands for the foreground colour where the file sets none:
    /// `foreground` when the program set it, else the theme's text colour (its default font's).
    bool symbolic = false;
    std::optional<Color> foreground;  ///< a symbolic icon's colour (alpha not read); empty: the theme's
    bool loadsInBackground = false;   ///< decode on a worker thread, with a placeholder meanwhile
    /// An image drawn fitted into the picture's area while the picture is on its way or could not
    /// be loaded; empty: a fill in placeholderColor.
    std::string placeholderImage;
    std::optional<Color> placeholderColor;  ///< the placeholder's fill; empty: the theme's outline colour

    /// True while a background load for this widget is on its way.
    bool IsLoading() const { return loading != 0; }

protected:
    /// The focus ring is drawn over the picture instead of a fill under it.
    void DrawFocusBackground(IRenderer& renderer) override;
    /// Where the picture goes, in window coordinates: the widget's rectangle inside the insets.
    virtual Rect PictureArea() const;
    /// Where the picture is drawn now: PictureArea, unless the widget is on its way between two
    /// looks (a tile growing into its focused look). PictureArea alone sets the size a picture is
    /// made at, so that a look on its way loads nothing.
    virtual Rect DrawnPictureArea() const { return PictureArea(); }
    /// The picture (or the placeholder of one still loading) in DrawnPictureArea; what Draw draws
    /// first.
    void DrawPicture(IRenderer& renderer);
    /// The same, leaving out what lies outside the rounded rectangle `clip` (window coordinates)
    /// with corners of `radius`: a picture on a rounded card.
    void DrawPicture(IRenderer& renderer, const Rect& clip, float radius);

private:
    /// The texture shown last while it still fits the image name and look; else the cache's, or
    /// a new one.
    TexturePtr ShownTexture(IRenderer& renderer);
    /// False for a file loaded like any image; true, with `look` filled in, for an SVG file drawn
    /// at the picture's size or in the foreground colour.
    bool SvgLookOf(SvgLook& look) const;

    /// The cache key and largest size of the picture loaded in the background.
    std::string BackgroundKey(int& maxWidth, int& maxHeight) const;
    /// The background-loaded picture when it is cached or has arrived; else null, with a load
    /// started unless one is on its way or the file failed.
    TexturePtr BackgroundTexture(IRenderer& renderer, const std::string& key, int maxWidth, int maxHeight);
    /// Starts a background load of the picture under the key.
    void StartLoad(const std::string& key, int maxWidth, int maxHeight, bool ahead);
    void CancelLoad();
    /// Where a picture keeps to: a rounded rectangle, or none.
    struct PictureClip {
        bool rounded = false;
        Rect clip;
        float radius = 0.0f;
    };
    void DrawPictureClipped(IRenderer& renderer, const PictureClip& within);
    static void DrawFitted(IRenderer& renderer, ITexture& texture, const Rect& area, const PictureClip& within);
    void DrawPlaceholder(IRenderer& renderer, const PictureClip& within);

    TexturePtr shown;
    std::string shownName;                 ///< the cache key of `shown`
    std::int64_t shownSince = 0;           ///< the cache's clear count when `shown` was taken
    std::uint64_t loading = 0;             ///< the background load on its way; 0: none
    std::string loadingKey;                ///< the cache key it loads
    bool loadingAhead = false;             ///< it was started before the picture came into sight
    std::string failedKey;                 ///< a key whose file could not be found or decoded
    std::shared_ptr<SDL_Surface> arrived;  ///< a decoded picture not yet made a texture
    std::string arrivedKey;                ///< its cache key
};

}  // namespace sdl
