#pragma once
// Shows one image file, at its own size ("normal") or as large as fits, centred ("scaled").
// The texture comes from the process-wide image cache on every draw; the widget keeps none.

#include <cstdint>
#include <string>

#include "widgets/widget.h"

namespace sdl {

class ImageWidget : public Widget {
public:
    ImageWidget();

    void Draw(IRenderer& renderer) override;
    // Also empties the image cache, for every image widget.
    void ReleaseCachedTextures() override;

    // "normal" or "scaled"; any other word changes nothing.
    void SetMode(const std::string& word);
    TexturePtr GetTexture(IRenderer& renderer) const;

    std::string imageName;
    Rect bounds;
    std::string mode = "normal";
    std::int32_t scaled = 0;
    Insets insets;
};

}  // namespace sdl
