/*
 * Loads named pictures from a JSON asset and draws them from one of several pages. Rectangles are
 * stored in the pixels of page 0, and each further page is taken to hold the same layout at half
 * the size of the one before. A caller picks a page for its scale with `pageFor` and hands it to
 * `draw`, which converts the rectangle.
 */
#include "engine/skeleton/Atlas.h"

#include <cmath>

#include "engine/render/TextureCache.h"
#include "engine/skeleton/JsonAsset.h"

namespace engine {
namespace {

constexpr float kLeastDensity = 0.01f;

// Page 0 gives 1, page 1 gives 0.5 and page 2 gives 0.25.
float shrinkageOf(std::size_t page) { return std::ldexp(1.0f, -static_cast<int>(page)); }

// From [x, y, width, height, left, top].
Atlas::Picture readPicture(const json::Value& numbers, float density, Size page) {
    const auto at = [&](std::size_t index) { return json::number(numbers.at(index)); };
    const Rect source{at(0), at(1), at(2), at(3)};
    if (source.x < 0 || source.y < 0 || source.width < 0 || source.height < 0 ||
        source.right() > page.width || source.top() > page.height) {
        throw json::Fault("has a picture outside its page");
    }
    // The top is turned into a bottom edge: top 50, height 40 and density 2 give 50 - 20 = 30.
    const Point corner{at(4), at(5) - source.height / density};
    return {source, Transform::placement(corner, 0, 1 / density, 1 / density)};
}

}  // namespace

std::optional<Atlas> Atlas::load(const std::string& file) {
    Atlas atlas;
    const bool isSound = json::readAsset(file, [&](const json::Value& root) {
        for (const json::Value& page : root.at("pages")) {
            atlas.pages_.emplace_back(textures().get(page.get<std::string>()));
            if (!atlas.pages_.back()) throw json::Fault("lacks a page");
        }
        if (atlas.pages_.empty()) throw json::Fault("has no page");
        atlas.density_ = json::number(root, "density", 1);
        // Also refuses zero and negative values, before `readPicture` divides by the density.
        if (atlas.density_ < kLeastDensity) throw json::Fault("has too low a density");
        for (const auto& [name, numbers] : json::members(root, "pictures")) {
            atlas.pictures_[name] = readPicture(numbers, atlas.density_, atlas.pages_[0]->size());
        }
    });
    return isSound ? std::optional(std::move(atlas)) : std::nullopt;
}

const Atlas::Picture* Atlas::find(std::string_view name) const {
    const auto found = pictures_.find(name);
    return found == pictures_.end() ? nullptr : &found->second;
}

std::size_t Atlas::pageFor(float scale) const {
    // Takes the smallest page that still has enough pixels. With density 2, scale 0.4 and four
    // pages, the pages offer 2, 1, 0.5 and 0.25, so page 2 is chosen.
    std::size_t page = 0;
    while (page + 1 < pages_.size() && density_ * shrinkageOf(page + 1) >= scale) ++page;
    return page;
}

void Atlas::draw(DrawList& list, std::size_t page, const Picture& picture,
                 const Transform& rigToWorld, const Paint& paint) const {
    const float shrinkage = shrinkageOf(page);
    const Rect& full = picture.source;
    const Rect source{full.x * shrinkage, full.y * shrinkage, full.width * shrinkage,
                      full.height * shrinkage};
    // Undoes the shrinkage, since the placement was made for page 0: a picture 100 wide is read as
    // 50 on page 1 and doubled again.
    const Transform enlargement{.a = 1 / shrinkage, .d = 1 / shrinkage};
    list.add(*pages_[page], rigToWorld * picture.placement * enlargement, source, paint);
}

}  // namespace engine
