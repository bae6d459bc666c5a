/*
 * Builds a tree of values from the XML of a property list and answers look-ups in it. Parsing
 * finds the root dictionary with pugixml, and the reader then fills in each value in place,
 * calling itself for what a dictionary or array holds. One bad element makes every level above it
 * fail, so a caller gets the whole tree or nothing.
 */
#include "engine/storage/PropertyList.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/Text.h"
#include "engine/storage/Files.h"

namespace engine {

// Nested in the value's class, so that it may fill in the private fields.
class PropertyList::Reader {
public:
    static bool read(pugi::xml_node element, PropertyList& value, int depth = 0) {
        // The root has depth 0, so a value at depth 32 is still read and one at 33 fails the list.
        // This bounds the recursion.
        if (depth > kDeepestNesting) return false;
        const std::string_view name = element.name();
        if (name == "dict") return readDictionary(element, value, depth);
        if (name == "array") return readArray(element, value, depth);
        if (name == "integer" || name == "real") return readNumber(element.child_value(), value);
        if (name == "string") {
            value.kind_ = Kind::text;
            value.text_ = element.child_value();
            return true;
        }
        // A null node, as after a key without a value, has an empty name and so ends here and
        // fails.
        value.kind_ = Kind::flag;
        value.number_ = name == "true" ? 1 : 0;
        return name == "true" || name == "false";
    }

private:
    static constexpr int kDeepestNesting = 32;

    static bool readDictionary(pugi::xml_node element, PropertyList& value, int depth) {
        value.kind_ = Kind::dictionary;
        // Keys and values alternate, so each step passes two siblings.
        for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
            if (std::string_view(key.name()) != "key") return false;
            PropertyList& entry = value.items_.emplace_back();
            entry.key_ = key.child_value();
            if (!read(key.next_sibling(), entry, depth + 1)) return false;
        }
        return true;
    }

    static bool readArray(pugi::xml_node element, PropertyList& value, int depth) {
        value.kind_ = Kind::array;
        for (const pugi::xml_node item : element.children()) {
            if (!read(item, value.items_.emplace_back(), depth + 1)) return false;
        }
        return true;
    }

    static bool readNumber(std::string_view digits, PropertyList& value) {
        value.kind_ = Kind::number;
        // NAN stands for text that is no number, so the one check below refuses both that and an
        // infinity.
        value.number_ = parseNumber<double>(digits).value_or(NAN);
        return std::isfinite(value.number_);
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    PropertyList root;
    if (!Reader::read(document.child("plist").child("dict"), root)) return std::nullopt;
    return root;
}

std::optional<PropertyList> PropertyList::load(std::string_view name) {
    const auto xml = files().readAsset(name);
    if (!xml) return std::nullopt;
    auto root = parse(*xml);
    if (!root) reportBadAsset(name, "not a property list");
    return root;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Shared by all failed look-ups. It has no items, so looking further into it gives it again.
    static const PropertyList absent;
    const auto found = std::ranges::find(items_, key, &PropertyList::key_);
    // The entries of an array have empty keys, so without the check of the kind an empty key would
    // find the first of them.
    return kind_ == Kind::dictionary && found != items_.end() ? *found : absent;
}

std::string PropertyList::text(std::string_view fallback) const {
    return kind_ == Kind::text ? text_ : std::string(fallback);
}

}  // namespace engine
