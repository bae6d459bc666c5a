/*
 * Finds textures by name, and makes one on the first request from the measurements in the file's
 * bytes. A name that fails is not stored, so the next request reads it again.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/Png.h"
#include "engine/storage/Files.h"

namespace engine {

Texture* TextureCache::get(std::string_view name) {
    if (const auto known = textures_.find(name); known != textures_.end()) {
        return known->second.get();
    }
    const auto bytes = files().readAsset(name);
    if (!bytes) return nullptr;
    const auto extent = measurePng(*bytes);
    if (!extent) {
        reportBadAsset(name, kUnreadablePng);
        return nullptr;
    }
    auto* const texture =
        make<Texture>(std::string(name), files().assetPath(name), *extent, densityOfPng(*bytes));
    textures_.emplace(name, texture);
    return texture;
}

void TextureCache::removeUnused() {
    // The map's own reference counts as 1.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
