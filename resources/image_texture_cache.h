#pragma once
// The process-wide cache of image textures, keyed by the file name a widget asked for.
// It keeps at most `capacity` entries and drops the least recently used one.

#include <cstdint>
#include <map>
#include <string>

#include "render/render_types.h"

namespace sdl {
class ITexture;
}

struct ImageTextureCacheRecord {
    std::map<std::string, sdl::TexturePtr> textures;
    std::map<std::string, std::int64_t> lastUse;  // the same keys as textures
    std::int64_t useCounter = 0;                  // never reset, not even by a clear; never wraps
    std::int32_t capacity = 16;
    // How many times the cache was emptied: a texture an image widget kept from before the
    // last clear is not drawn again (a clear is how every image texture is let go).
    std::int64_t clears = 0;
};

extern ImageTextureCacheRecord ImageTextureCache;

// A copy of the cached handle (refreshing its use stamp), or an empty handle.
sdl::TexturePtr FindImageTexture(const std::string& name);
// Takes ownership of the texture (null is ignored) and evicts the oldest entry when full.
sdl::TexturePtr InsertImageTexture(const std::string& name, sdl::ITexture* texture);
// Stores a texture that is already shared (one a widget still shows) under the name, as an
// insertion does: it becomes the newest entry and the oldest is evicted when full.
sdl::TexturePtr KeepImageTexture(const std::string& name, sdl::TexturePtr handle);
void EvictOldestImageTexture();
void ClearImageTextureCache();
