/*
 * Reads the settings file into a map of typed values once, on construction, and writes the whole
 * map back on a flush. Setting a value touches only the map and marks it as changed, and without
 * that mark a flush writes nothing. An entry of another type or out of range is dropped on
 * reading, so the next write leaves it out.
 */
#include "engine/storage/Settings.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

template <class T>
std::optional<Settings::Value> ifItFits(double number) {
    using Limits = std::numeric_limits<T>;
    // Checked before the cast, which is undefined out of range: 2147483648 gives no int, and 1e39
    // no float.
    if (number < Limits::lowest() || number > Limits::max()) return std::nullopt;
    return static_cast<T>(number);
}

std::optional<Settings::Value> valueOf(const nlohmann::json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return ifItFits<int>(json.get<double>());
    if (json.is_number_float()) return ifItFits<float>(json.get<double>());
    return std::nullopt;
}

}  // namespace

Settings::Settings() {
    if (!files().hasWritableFolder()) return;
    const FileBytes read = readFile(files().writablePath(kFileName), kLargestList);
    if (read.problem == kMissing) return;

    nlohmann::json json;
    if (read.bytes) json = nlohmann::json::parse(*read.bytes, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        const std::string problem = read.bytes ? "damaged" : read.problem;
        logError(std::string(kFileName) + ": " + problem + ", so the defaults are used");
        // The next flush then replaces the file even if no value is set before it.
        changed_ = true;
        return;
    }
    for (const auto& [key, stored] : json.items()) {
        if (const auto value = valueOf(stored)) values_.emplace(key, *value);
    }
}

void Settings::set(std::string_view key, Value value) {
    const auto [entry, isNew] = values_.emplace(key, value);
    // Variants that hold different types are unequal, so int 1 in place of float 1 is a change.
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = value;
}

bool Settings::flush() {
    if (!changed_ || !files().hasWritableFolder()) return true;

    auto json = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](auto value) { json[entry.first] = value; }, entry.second);
    }
    // A failed write keeps the mark, so the next flush tries again.
    changed_ = !writeFile(files().writablePath(kFileName), json.dump(2) + '\n');
    return !changed_;
}

}  // namespace engine
