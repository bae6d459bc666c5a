#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// What the readers of the two skeleton formats share. Not for use outside this folder.
namespace engine::json {

// Keeps the order of an object's members.
using Value = nlohmann::ordered_json;

// What a reader throws at content that is well-formed but makes no sense.
using Fault = std::runtime_error;

// Hands the parsed asset to `read`. Whatever goes wrong, there or before, is reported by the
// file's name and gives false.
bool readAsset(const std::string& file, const std::function<void(const Value&)>& read);

// A number of a size that arithmetic can bear.
float number(const Value& value);
float number(const Value& object, const char* member, float fallback);

// The object in that member, or an empty one.
const Value::object_t& members(const Value& object, const char* member);

}  // namespace engine::json
