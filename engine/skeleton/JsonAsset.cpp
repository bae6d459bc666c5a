/*
 * Parses a JSON asset and turns an exception from the parser, a conversion or the reader into a
 * report and false. Readers can therefore throw at the first bad value, as the helpers here do.
 */
#include "engine/skeleton/JsonAsset.h"

#include <cmath>

#include "engine/storage/Files.h"

namespace engine::json {
namespace {

constexpr double kLargestNumber = 1e6;
// Copying a value recurses, so a file that nests without end would exhaust the stack.
constexpr int kDeepestNesting = 16;

bool limitNesting(int depth, Value::parse_event_t, Value&) {
    if (depth > kDeepestNesting) throw Fault("is nested too deeply");
    return true;
}

}  // namespace

bool readAsset(const std::string& file, const std::function<void(const Value&)>& read) {
    const std::optional<std::string> text = files().readAsset(file);
    if (!text) return false;
    try {
        read(Value::parse(*text, limitNesting));
        return true;
    } catch (const std::exception& error) {
        reportBadAsset(file, error.what());
        return false;
    }
}

float number(const Value& value) {
    const auto result = value.get<double>();
    // Checked as a double, before the narrowing to float.
    if (std::abs(result) > kLargestNumber) throw Fault("has a number out of range");
    return static_cast<float>(result);
}

float number(const Value& object, const char* member, float fallback) {
    // For a value that is not an object, contains is false, so it gives the fallback too; a member
    // of the wrong type throws.
    return object.contains(member) ? number(object[member]) : fallback;
}

const Value::object_t& members(const Value& object, const char* member) {
    // Static, because callers get a reference to it.
    static const Value::object_t kNone;
    return object.contains(member) ? object[member].get_ref<const Value::object_t&>() : kNone;
}

}  // namespace engine::json
