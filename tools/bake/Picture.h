#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/Fingerprint.h"
#include "tools/bake/Image.h"

namespace bake {

// One picture cut from its sheet. It needs nothing else, so any thread may render it.
struct Picture {
    std::filesystem::path sheet;
    std::string name;
    int width = 0;
    int height = 0;
    std::string svg;  // a whole document: the picture, the styles and the parts that it uses
    int density = 1;  // pixels to a unit of `width` and `height`
    // Other sheets' pictures that it shows. The document holds `placeholderOf` each.
    std::vector<Picture> borrowed;

    static std::string placeholderOf(const std::string& name) { return "data:," + name + ";"; }

    // All that its pixels depend on.
    Fingerprint fingerprint() const;

    // Exactly `width` x `height` times the density, on a transparent ground. Throws BakeError.
    Image render() const;
};

}  // namespace bake
