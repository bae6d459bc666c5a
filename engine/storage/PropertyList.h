#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One value of an XML property list: a dictionary, an array, a text, a number or a truth value.
// Asking for what is not there gives an empty value, so look-ups can be chained.
class PropertyList {
public:
    // Nothing unless the text is a well-formed property list with a dictionary at its root.
    static std::optional<PropertyList> parse(std::string_view xml);

    // The asset of this name. One that is missing or damaged is reported and gives nothing.
    static std::optional<PropertyList> load(std::string_view name);

    bool exists() const { return kind_ != Kind::absent; }
    const PropertyList& operator[](std::string_view key) const;

    // The entries of an array.
    const std::vector<PropertyList>& items() const { return items_; }

    std::string text(std::string_view fallback = {}) const;
    // Always finite.
    double number(double fallback = 0) const { return kind_ == Kind::number ? number_ : fallback; }
    bool flag(bool fallback = false) const { return kind_ == Kind::flag ? number_ != 0 : fallback; }

private:
    enum class Kind { absent, dictionary, array, text, number, flag };
    class Reader;

    Kind kind_ = Kind::absent;
    std::string key_;  // under which the enclosing dictionary holds this value
    std::string text_;
    double number_ = 0;
    std::vector<PropertyList> items_;
};

}  // namespace engine
