/*
 * Reads an SVG sheet with its includes and cuts pictures out of it as documents that stand alone.
 * The constructor runs `load`, which parses a file, loads its includes and then gathers its styles
 * and parts; both are handles into `documents_`, a list so that later additions do not move
 * earlier ones. `pictures` and `compose` lead to `cut`, which copies the element, its groups and
 * the styles into a new document, then the parts that it reaches, and at last looks up the
 * pictures that it borrows. The results hold text and no nodes, so they outlive the sheet.
 */
#include "tools/bake/Sheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestSide = 4096;
constexpr int kHighestDensity = 4;

// What places an element on the sheet, and so means nothing to a picture cut from it.
constexpr std::array<std::string_view, 8> kLayoutAttributes{
    "id", "x", "y", "width", "height", "viewBox", "transform", "preserveAspectRatio"};

template <typename Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
    visit(element);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) forEachElement(child, visit);
    }
}

bool isNamed(pugi::xml_node element, std::string_view name) { return element.name() == name; }

void parse(pugi::xml_document& document, const std::string& text, const fs::path& file) {
    // Spaces between the spans of a <text> count.
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw BakeError(file, "line " + std::to_string(line) + ": " + result.description());
    }
    if (!isNamed(document.document_element(), "svg")) throw BakeError(file, "is not an SVG file");
}

// Adds the target of each `url(...)` in `text`.
void addUrls(std::string_view text, std::vector<std::string>& targets) {
    constexpr std::string_view kOpening = "url(";
    // The view shrinks past each opening, so every search starts after the last find. `url( "#sky"
    // )` adds `#sky`, without quotes or spaces.
    for (auto at = text.find(kOpening); at != text.npos; at = text.find(kOpening)) {
        text.remove_prefix(at + kOpening.size());
        std::string target(text.substr(0, text.find(')')));
        std::erase_if(target, [](char c) { return c == '"' || c == '\'' || c == ' '; });
        targets.push_back(std::move(target));
    }
}

// Adds all that `tree` refers to, as written: "#cloud".
void addReferences(pugi::xml_node tree, std::vector<std::string>& targets) {
    forEachElement(tree, [&](pugi::xml_node element) {
        if (isNamed(element, "style")) addUrls(element.text().get(), targets);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "href" || name == "xlink:href") {
                targets.emplace_back(attribute.value());
            } else {
                addUrls(attribute.value(), targets);
            }
        }
    });
}

// Zero unless the attribute is a whole number of pixels that a texture can have.
int pixelsOf(pugi::xml_attribute attribute) {
    const std::string_view text = attribute.value();
    int pixels = 0;
    // `from_chars` stops at the first character that does not fit, so `12px` and `12.5` are not
    // whole. An empty text or a number too large for an int leaves `pixels` at 0, which is refused
    // below.
    const bool whole = std::from_chars(text.begin(), text.end(), pixels).ptr == text.end();
    return whole && pixels > 0 && pixels <= kLargestSide ? pixels : 0;
}

// Repeats `element` and the groups round it under `parent`, empty and without their layout, so
// that a picture inherits from them as it does on the sheet. Returns the innermost.
pugi::xml_node appendLineage(pugi::xml_node parent, pugi::xml_node element) {
    if (element.type() != pugi::node_element) return parent;
    // The recursion climbs to the document node before it adds anything, so the outermost group
    // comes first. The sheet's root becomes a plain group like the rest.
    pugi::xml_node group = appendLineage(parent, element.parent()).append_child("g");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::count(kLayoutAttributes, std::string_view(attribute.name())) == 0) {
            group.append_copy(attribute);
        }
    }
    return group;
}

// A picture that is kept as a PNG file.
Picture paintedPicture(const fs::path& file) {
    const Image image = Image::readPng(file);
    std::ostringstream svg;
    // The pixels are part of the text, so a change to the PNG changes the picture's fingerprint.
    svg << "<svg xmlns='http://www.w3.org/2000/svg'><image width='" << image.width() << "' height='"
        << image.height() << "' href='" << image.dataAddress() << "'/></svg>";
    return {file, file.filename().string(), image.width(), image.height(), std::move(svg).str()};
}

}  // namespace

Sheet::Sheet(const fs::path& file) { load(file.lexically_normal()); }

// Includes are adopted before the file that asks for them, so that its own parts and styles win.
void Sheet::load(const fs::path& file) {
    // `equivalent` compares the files on disk, so one reached by two paths loads once. As the file
    // is listed before its includes load, files that include each other end here too, and
    // `files_.front()` is the sheet itself.
    const auto isThisFile = [&](const fs::path& other) { return fs::equivalent(file, other); };
    if (std::ranges::any_of(files_, isThisFile)) return;
    files_.push_back(file);
    pugi::xml_document& document = documents_.emplace_back();
    parse(document, readFile(file), file);

    std::istringstream includes(document.document_element().attribute("data-include").value());
    for (std::string include; includes >> include;) {
        const fs::path included = (file.parent_path() / include).lexically_normal();
        if (!fs::is_regular_file(included)) {
            throw BakeError(file, "includes " + inQuotes(include) + ", which does not exist");
        }
        load(included);
    }
    adoptParts(document.document_element(), file);
}

void Sheet::adoptParts(pugi::xml_node root, const fs::path& file) {
    std::set<std::string> ownIds;
    forEachElement(root, [&](pugi::xml_node element) {
        if (isNamed(element, "style")) styles_.push_back(element);
        // A position on the sheet would shift the picture within its own document.
        if (element.attribute("data-file")) {
            element.remove_attribute("x");
            element.remove_attribute("y");
        }
        const std::string id = element.attribute("id").value();
        if (id.empty()) return;
        // A repeated id is an error only within one file; across files the one adopted later takes
        // the name.
        if (!ownIds.insert(id).second) throw BakeError(file, "has two parts named " + inQuotes(id));
        // The loser may still be copied, inside a larger part, and must not answer to the name.
        std::exchange(parts_[id], element).remove_attribute("id");
    });
}

std::vector<Picture> Sheet::pictures() const {
    std::vector<Picture> pictures;
    // Walks the sheet's own document alone: pictures in included files are not listed.
    forEachElement(root(), [&](pugi::xml_node element) {
        if (const auto name = element.attribute("data-file")) {
            pictures.push_back(cut(name.value(), element));
        }
    });
    return pictures;
}

Picture Sheet::compose(const std::string& name, const std::string& markup) const {
    pugi::xml_document document;
    parse(document, markup, files_.front());
    // Its parent is the document node, so unlike a listed picture it inherits no attributes from
    // groups or the sheet's root.
    return cut(name, document.document_element());
}

Picture Sheet::cut(const std::string& name, pugi::xml_node element) const {
    Picture picture{files_.front(), name, pixelsOf(element.attribute("width")),
                    pixelsOf(element.attribute("height"))};
    if (!isNamed(element, "svg") || picture.width == 0 || picture.height == 0) {
        throw BakeError(picture.sheet,
                        inQuotes(name) + " must be an <svg> with a whole width and height, up to " +
                            std::to_string(kLargestSide));
    }
    picture.density = root().attribute("data-density").as_int(1);
    // The density is bounded before it is multiplied, so the product cannot overflow. A side of
    // 1000 at density 4 makes 4000 pixels and passes; 1100 makes 4400 and is refused.
    if (picture.density < 1 || picture.density > kHighestDensity ||
        std::max(picture.width, picture.height) * picture.density > kLargestSide) {
        throw BakeError(picture.sheet, inQuotes(name) + " cannot have the sheet's data-density");
    }

    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("width") = picture.width;
    svg.append_attribute("height") = picture.height;
    // The copied markup may use prefixes that only the sheet's root declares. `xmlns:xlink` is
    // there already, and a second one would make the text invalid.
    for (const pugi::xml_attribute attribute : root().attributes()) {
        const bool isNamespace = std::string_view(attribute.name()).starts_with("xmlns:");
        if (isNamespace && !svg.attribute(attribute.name())) svg.append_copy(attribute);
    }
    // Styles keep their order, as of two equally specific CSS rules the later wins. They go in
    // before the parts are sought, since their `url(...)` targets count too.
    for (const pugi::xml_node style : styles_) svg.append_copy(style);
    appendLineage(svg, element.parent()).append_copy(element);
    // This comes before the search for borrowed pictures, because a part copied here may show one.
    appendUsedParts(name, svg);
    forEachElement(svg, [&](pugi::xml_node part) {
        if (part.attribute("data-picture")) picture.borrowed.push_back(borrow(name, part));
    });

    std::ostringstream text;
    // Raw output adds no indentation, which inside a text element would count as spaces.
    document.save(text, "", pugi::format_raw);
    picture.svg = std::move(text).str();
    return picture;
}

// Makes `image` show the picture that it names, centred on its `x` and `y` as a sprite would be.
Picture Sheet::borrow(const std::string& borrower, pugi::xml_node image) const {
    const std::string name = image.attribute("data-picture").value();
    // The folder two levels up: for assets/scenes/hill.svg that is assets. `absolute` gives a bare
    // file name its parents.
    const auto found = findPicture(name, fs::absolute(files_.front()).parent_path().parent_path());
    if (!found) {
        throw BakeError(files_.front(), inQuotes(borrower) + " shows " + inQuotes(name) +
                                            ", which no sheet can lend");
    }
    const auto span = [&](const char* position, const char* side, int pixels) {
        // A centre of 100 and a width of 30 give 85; a missing position counts as 0. The attribute
        // is removed first so that it is not there twice.
        const double centre = image.attribute(position).as_double();
        image.remove_attribute(position);
        image.append_attribute(position) = centre - pixels / 2.0;
        image.append_attribute(side) = pixels;
    };
    span("x", "width", found->width);
    span("y", "height", found->height);
    image.append_attribute("href") = Picture::placeholderOf(name).c_str();
    return *found;
}

// A sheet that borrows does not lend, so there can be no circle.
std::optional<Picture> Sheet::findPicture(const std::string& name, const fs::path& assets) {
    const auto isIt = [&](pugi::xml_node node) {
        return node.attribute("data-file").value() == name;
    };
    const auto borrows = [](pugi::xml_node node) {
        return !node.attribute("data-picture").empty();
    };
    for (const fs::path& file : filesBelow(assets)) {
        if (file.filename() == name) return paintedPicture(file);
        if (file.extension() != ".svg" || readFile(file).find(name) == std::string::npos) continue;
        const Sheet sheet(file);
        const auto element = sheet.root().find_node(isIt);
        if (element && !sheet.root().find_node(borrows)) return sheet.cut(name, element);
    }
    return std::nullopt;
}

// Only what the picture reaches is copied: the rest would cost time to parse, and a change to it
// would bake the picture again.
void Sheet::appendUsedParts(const std::string& name, pugi::xml_node document) const {
    std::vector<std::string> wanted;
    addReferences(document, wanted);
    pugi::xml_node definitions = document.append_child("defs");
    std::set<std::string> seen;
    // Works off a list, as each part copied may add targets of its own. `seen` has a part copied
    // once however often it is used, and ends circles such as two parts that use each other.
    while (!wanted.empty()) {
        const std::string target = std::move(wanted.back());
        wanted.pop_back();
        if (target.starts_with("data:") || !seen.insert(target).second) continue;
        // Only `#id` can be found here; a reference to another file fails as a missing part does.
        const auto part = target.starts_with('#') ? parts_.find(target.substr(1)) : parts_.end();
        if (part == parts_.end()) {
            throw BakeError(files_.front(), inQuotes(name) + " refers to " + inQuotes(target) +
                                                ", which is not in the sheet or its includes");
        }
        addReferences(definitions.append_copy(part->second), wanted);
    }
}

}  // namespace bake
