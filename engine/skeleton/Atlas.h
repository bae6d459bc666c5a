#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"

namespace engine {

// The pictures of one skeleton, packed on a page. Each knows where it lies in the rig at rest.
class Atlas {
public:
    struct Picture {
        Rect source;          // on the first page, from its top-left corner
        Transform placement;  // from the source's pixels, standing upright, into the rig
    };

    // Reads an atlas file of the pack. A missing or damaged one is reported and gives nothing.
    static std::optional<Atlas> load(const std::string& file);

    // Null for an unknown name.
    const Picture* find(std::string_view name) const;

    // The page to draw from when a unit of the rig is `scale` pixels on the screen.
    std::size_t pageFor(float scale) const;
    void draw(DrawList& list, std::size_t page, const Picture& picture, const Transform& rigToWorld,
              const Paint& paint) const;

private:
    // Each page is the one before it at half the size: a picture drawn far below its own size
    // would shimmer.
    std::vector<Ref<Texture>> pages_;
    float density_ = 1;  // pixels of the first page for each unit of the rig
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace engine
