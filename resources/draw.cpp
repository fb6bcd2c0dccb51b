// SPDX-License-Identifier: Zlib
#include "resources/draw.h"

#include <algorithm>

#include "app/log.h"
#include "render/irenderer.h"
#include "resources/file_search.h"

namespace {
std::int64_t filesOpened = 0;  // the loop's thread only, like every image load
}  // namespace

sdl::ITexture* Draw::LoadTexture(sdl::IRenderer& renderer, const std::string& name)
{
    std::string path;
    if (!FindFile(name, ImageSearchPaths, path)) {
        Log("Draw::LoadTexture: could not find image=%s\n", name.c_str());
        return nullptr;
    }
    ++filesOpened;
    return renderer.CreateTextureFromFile(path);
}

std::int64_t Draw::FilesOpened()
{
    return filesOpened;
}

void DrawTextureFitted(sdl::IRenderer& renderer, sdl::ITexture& texture, const sdl::Rect& target)
{
    const sdl::Rect rect = texture.GetRect();
    float w = rect.w;
    float h = rect.h;
    if (w <= 0.0f || h <= 0.0f) {
        w = 1.0f;
        h = 1.0f;
    }
    const float scale = std::min(target.w / w, target.h / h);
    const float drawnWidth = w * scale;
    const float drawnHeight = h * scale;
    const sdl::Point corner{target.x + (target.w - drawnWidth) * 0.5f, target.y + (target.h - drawnHeight) * 0.5f};
    renderer.RenderTextureScaled(texture, corner, scale, scale);
}
