// SPDX-License-Identifier: Zlib
#include "resources/image_texture_cache.h"

#include "render/itexture.h"

// Keeps texture handles and their use stamps in two maps under the same keys. Each hit or store
// takes the next counter value as its stamp, so the smallest stamp marks the oldest use. An
// insertion goes through KeepImageTexture, which evicts when the map outgrows its capacity.
inline namespace padui_names {  // linker names of padui's own: see app/log.h

ImageTextureCacheRecord ImageTextureCache;

sdl::TexturePtr FindImageTexture(const std::string& name)
{
    const auto entry = ImageTextureCache.textures.find(name);
    if (entry == ImageTextureCache.textures.end()) {
        return sdl::TexturePtr();
    }
    ImageTextureCache.lastUse[name] = ++ImageTextureCache.useCounter;
    return entry->second;
}

sdl::TexturePtr InsertImageTexture(const std::string& name, sdl::ITexture* texture)
{
    if (texture == nullptr) {
        return sdl::TexturePtr();
    }
    return KeepImageTexture(name, sdl::TexturePtr(texture, &sdl::DeleteTexture));
}

sdl::TexturePtr KeepImageTexture(const std::string& name, sdl::TexturePtr handle)
{
    if (!handle) {
        return sdl::TexturePtr();
    }
    ImageTextureCache.textures[name] = handle;
    ImageTextureCache.lastUse[name] = ++ImageTextureCache.useCounter;
    // Replacing a name leaves the size unchanged; at capacity 16, a 17th name evicts one.
    if (ImageTextureCache.textures.size() > static_cast<size_t>(ImageTextureCache.capacity)) {
        EvictOldestImageTexture();
    }
    return handle;
}

void EvictOldestImageTexture()
{
    // The newest stamp equals the counter and the comparison is strict, so the entry just stored
    // is never the victim.
    std::int64_t best = ImageTextureCache.useCounter;
    const std::string* victim = nullptr;
    for (const auto& entry : ImageTextureCache.lastUse) {
        if (entry.second < best) {
            best = entry.second;
            victim = &entry.first;
        }
    }
    if (victim != nullptr) {
        // Copied because the first erase destroys the string victim points to.
        const std::string key = *victim;
        ImageTextureCache.lastUse.erase(key);
        ImageTextureCache.textures.erase(key);
    }
}

void ClearImageTextureCache()
{
    ImageTextureCache.textures.clear();
    ImageTextureCache.lastUse.clear();
    ++ImageTextureCache.clears;
}

}  // namespace padui_names
