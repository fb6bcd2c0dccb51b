// SPDX-License-Identifier: Zlib
#include "resources/draw.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "app/log.h"
#include "render/irenderer.h"
#include "resources/file_search.h"
#include "resources/image_header.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace {

// Turns image names into textures in two ways: a plain load passes the found path to the renderer,
// while a load with a look reads the file's text and has the renderer draw it as SVG. Both go
// through FindImage, which searches and counts, so files found through FindImageFile are counted
// too. DrawTextureFitted stands apart and works out only a scale and a corner.
std::int64_t filesOpened = 0;  // the loop's thread only, like every image load

// The image's file through ImageSearchPaths, or false after the line every missing image logs.
bool FindImage(const std::string& name, std::string& path)
{
    if (!FindFile(name, ImageSearchPaths, path)) {
        Log("Draw::LoadTexture: could not find image=%s\n", name.c_str());
        return false;
    }
    // Counted once found, before any read or decode, so a file that then fails to load counts too.
    ++filesOpened;
    return true;
}

bool ReadText(const std::string& path, std::string& text)
{
    std::size_t size = 0;
    void* data = SDL_LoadFile(path.c_str(), &size);
    if (data == nullptr) {
        return false;
    }
    // The size is passed along so that a NUL byte inside the file does not cut the text short.
    text.assign(static_cast<const char*>(data), size);
    SDL_free(data);
    return true;
}

// Empty when the file's header lets it be decoded (or the file cannot be read, which the
// decoder then reports as it reports any file it cannot read), else why not.
std::string RefusedImageFile(const std::string& path)
{
    std::size_t size = 0;
    void* data = SDL_LoadFile(path.c_str(), &size);
    if (data == nullptr) {
        return std::string();
    }
    std::string refusal = sdl::RefusedImageSize(static_cast<const unsigned char*>(data), size, path);
    SDL_free(data);
    return refusal;
}

}  // namespace

sdl::ITexture* Draw::LoadTexture(sdl::IRenderer& renderer, const std::string& name)
{
    std::string path;
    if (!FindImage(name, path)) {
        return nullptr;
    }
    const std::string refusal = RefusedImageFile(path);
    if (!refusal.empty()) {
        Log("Draw::LoadTexture: refused image=%s, error=%s\n", path.c_str(), refusal.c_str());
        // What a file that cannot be decoded gives: a texture holding nothing, which the image
        // cache keeps, so that the file is neither read nor reported again on every frame.
        return renderer.CreateTexture(sdl::Size{0.0f, 0.0f}, nullptr);
    }
    return renderer.CreateTextureFromFile(path);
}

sdl::ITexture* Draw::LoadTexture(sdl::IRenderer& renderer, const std::string& name, const SvgLook& look)
{
    std::string path;
    if (!FindImage(name, path)) {
        return nullptr;
    }
    std::string svg;
    if (!ReadText(path, svg)) {
        Log("Draw::LoadTexture: could not read image=%s, error=%s\n", path.c_str(), SDL_GetError());
        return nullptr;
    }
    if (look.currentColor) {
        return renderer.CreateTextureFromSVG(svg, look.width, look.height, *look.currentColor);
    }
    return renderer.CreateTextureFromSVG(svg, look.width, look.height);
}

bool Draw::FindImageFile(const std::string& name, std::string& path)
{
    return FindImage(name, path);
}

bool Draw::IsSvgName(const std::string& name)
{
    static const char kSuffix[] = ".svg";
    const std::size_t length = sizeof kSuffix - 1;
    // The length test keeps name.end() - length inside the string and, being strict, refuses a
    // bare ".svg"; "a.SVG" passes.
    return name.size() > length && std::equal(name.end() - length, name.end(), kSuffix, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

std::string Draw::SvgCacheKey(const std::string& name, const SvgLook& look)
{
    std::string key = name;
    key += '\0';
    key += std::to_string(look.width) + "x" + std::to_string(look.height);
    if (look.currentColor) {
        char hex[8];
        // The mask leaves at most six hex digits, which with '#' and the NUL fill the eight chars
        // exactly: 16 x 16 in 0xFF3366 ends the key in "16x16#ff3366".
        std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(*look.currentColor & 0xFFFFFFu));
        key += hex;
    }
    return key;
}

std::int64_t Draw::FilesOpened()
{
    return filesOpened;
}

float FitTexture(sdl::ITexture& texture, const sdl::Rect& target, sdl::Point& corner)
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
    corner = sdl::Point{target.x + (target.w - drawnWidth) * 0.5f, target.y + (target.h - drawnHeight) * 0.5f};
    return scale;
}

void DrawTextureFitted(sdl::IRenderer& renderer, sdl::ITexture& texture, const sdl::Rect& target)
{
    sdl::Point corner;
    const float scale = FitTexture(texture, target, corner);
    renderer.RenderTextureScaled(texture, corner, scale, scale);
}

}  // namespace padui_names
