#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Services.h"
#include "engine/render/Texture.h"

namespace engine {

// Shares one texture among all who show the same picture file.
class TextureCache {
public:
    // A picture of the pack. One that is missing or damaged is reported and gives null.
    Texture* get(std::string_view name);

    // Forgets every texture; those in use live on with their users.
    void purge() { textures_.clear(); }
    // Forgets the textures that nothing else holds.
    void removeUnused();

    std::size_t count() const { return textures_.size(); }

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

inline TextureCache& textures() { return service<TextureCache>(); }

}  // namespace engine
