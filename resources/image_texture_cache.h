// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The process-wide cache of image textures, keyed by the file name a widget asked for.
/// It keeps at most `capacity` entries and drops the least recently used one.

#include <cstdint>
#include <map>
#include <string>

#include "../render/render_types.h"

namespace sdl {
class ITexture;
}

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// The cache's state: the shared textures by name and when each was last used.
struct ImageTextureCacheRecord {
    std::map<std::string, sdl::TexturePtr> textures;  ///< by the name the widget asked for
    std::map<std::string, std::int64_t> lastUse;      ///< the same keys as textures
    std::int64_t useCounter = 0;                      ///< never reset, not even by a clear; never wraps
    std::int32_t capacity = 16;                       ///< the most entries kept at once
    /// How many times the cache was emptied: a texture an image widget kept from before the
    /// last clear is not drawn again (a clear is how every image texture is let go).
    std::int64_t clears = 0;
};

/// The one cache of the process; used on the loop's thread only.
extern ImageTextureCacheRecord ImageTextureCache;

/// A copy of the cached handle (refreshing its use stamp), or an empty handle.
sdl::TexturePtr FindImageTexture(const std::string& name);
/// Takes ownership of the texture (null is ignored) and evicts the oldest entry when full.
sdl::TexturePtr InsertImageTexture(const std::string& name, sdl::ITexture* texture);
/// Stores a texture that is already shared (one a widget still shows) under the name, as an
/// insertion does: it becomes the newest entry and the oldest is evicted when full.
sdl::TexturePtr KeepImageTexture(const std::string& name, sdl::TexturePtr handle);
/// Drops the least recently used entry; widgets that show its texture keep it alive.
void EvictOldestImageTexture();
/// Drops every entry and counts the clear, so that widgets let go of the textures they kept.
void ClearImageTextureCache();

}  // namespace padui_names
