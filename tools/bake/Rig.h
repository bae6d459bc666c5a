#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bake {

// Keeps the order of an object's members, which matters for bones.
using Json = nlohmann::ordered_json;

// A JSON file that may have comments. Throws BakeError.
Json readTable(const std::filesystem::path& file);

// The tables give a list of names as one text, with spaces between.
std::vector<std::string> wordsOf(const std::string& text);

// Lays the rig tables over one another and spells out their shorthands: pairs, mirrored clips and
// recipes. Clips that no animation uses are left out. docs/formats.md describes both the tables
// and the result. Throws BakeError.
Json composeRig(const std::vector<std::filesystem::path>& tables);

}  // namespace bake
