#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Services.h"

namespace engine {

// The key-value store, kept as one JSON object in the writable folder. A key that is absent, or
// holds another type, gives the fallback; so does every key when the file is damaged.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    // Reads the file, so the writable folder must be known by the first use.
    Settings();

    bool getBool(std::string_view key, bool fallback = false) const { return get(key, fallback); }
    int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return get(key, fallback); }

    using Value = std::variant<bool, int, float>;
    void set(std::string_view key, Value value);

    // Writes the changes, if any. After a failure, which is logged, the old file is still whole.
    // Without a writable folder the values hold for this run only.
    bool flush();

private:
    template <class T>
    T get(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* const value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

inline Settings& settings() { return service<Settings>(); }

}  // namespace engine
