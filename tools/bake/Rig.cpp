/*
 * Merges rig tables into one JSON object. `composeRig` spells out the pairs of each table as it
 * reads it, lays it over those before, and turns recipes into lists of clips after the last one,
 * when all clips are known. JSON errors raised on the way, such as a missing member or a wrong
 * type, become a BakeError that names the table in hand.
 */
#include "tools/bake/Rig.h"

#include <iterator>
#include <sstream>
#include <string>

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr char kPairMark = '*';

std::string onSide(std::string name, char side) {
    if (name.ends_with(kPairMark)) name.back() = side;
    return name;
}

// Turns what moves or stands to the right into what does so to the left.
void mirror(Json& entry) {
    for (const char* field : {"x", "rotation"}) {
        if (!entry.contains(field)) continue;
        Json& value = entry[field];
        if (value.is_number()) value = -value.get<double>();
        if (!value.is_array()) continue;
        // A track is a list of keys whose second element is the value: [[0, 5], [1, -3]] becomes
        // [[0, -5], [1, 3]].
        for (Json& key : value) key.at(1) = -key.at(1).get<double>();
    }
}

Json sideOfPair(Json entry, char side) {
    if (!entry.is_object()) return entry;
    for (const char* field : {"parent", "bone"}) {
        if (entry.contains(field)) entry[field] = onSide(entry[field], side);
    }
    // The table describes the right side, so R keeps its numbers and L gets them negated.
    if (side == 'L') {
        mirror(entry);
        if (entry.contains("bone")) entry["mirror"] = true;
    }
    return entry;
}

// Rebuilds each object so that both sides stand where the pair stood: `arm*` becomes `armL`, then
// `armR`, and the members after it stay after it.
void expandPairs(Json& owner) {
    for (const char* field : {"bones", "slots"}) {
        if (!owner.contains(field)) continue;
        Json expanded = Json::object();
        for (const auto& [name, entry] : owner[field].items()) {
            if (name.ends_with(kPairMark)) {
                for (const char side : {'L', 'R'})
                    expanded[onSide(name, side)] = sideOfPair(entry, side);
            } else {
                expanded[name] = entry;
            }
        }
        owner[field] = std::move(expanded);
    }
}

Json mirroredClip(Json clip) {
    Json bones = Json::object();
    for (auto& [name, tracks] : clip.at("bones").items()) {
        std::string opposite = name;
        // Tests `name`, not `opposite`, or the second line would undo the first. A bone with
        // neither ending keeps its name but is mirrored too.
        if (name.ends_with('L')) opposite.back() = 'R';
        if (name.ends_with('R')) opposite.back() = 'L';
        mirror(bones[opposite] = tracks);
    }
    clip["bones"] = std::move(bones);
    return clip;
}

Json expandedTable(const fs::path& file) {
    Json table = readTable(file);
    // Pairs go before the merge, so that a later table can change `armL` alone though an earlier
    // one wrote `arm*`.
    expandPairs(table);
    if (!table.contains("clips")) return table;
    for (Json& clip : table["clips"]) expandPairs(clip);
    return table;
}

// "breathe happy left" becomes a list of clips, and only the listed clips are kept.
void expandRecipes(Json& rig, const fs::path& file) {
    const Json& clips = rig.at("clips");
    Json used = Json::object();
    if (clips.contains("setup")) used["setup"] = clips["setup"];
    for (auto& [animation, recipe] : rig.at("animations").items()) {
        const std::vector<std::string> names = wordsOf(recipe);
        for (const std::string& name : names) {
            if (!clips.contains(name)) {
                throw BakeError(file, inQuotes(animation) + " needs " + inQuotes(name) +
                                          ", which is not a clip");
            }
            const Json& clip = clips[name];
            // The source of a mirrored clip comes from the full set, so it need not be listed in a
            // recipe itself.
            used[name] = clip.contains("mirrors")
                             ? mirroredClip(clips.at(clip["mirrors"].get<std::string>()))
                             : clip;
        }
        recipe = names;
    }
    rig["clips"] = std::move(used);
}

}  // namespace

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Json readTable(const fs::path& file) {
    try {
        return Json::parse(readFile(file), nullptr, /*allow_exceptions=*/true,
                           /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw BakeError(file, error.what());
    }
}

Json composeRig(const std::vector<fs::path>& tables) {
    Json rig = Json::object();
    for (const fs::path& table : tables) {
        try {
            // Later tables win member by member; a null removes the member, and an array is
            // replaced whole.
            rig.merge_patch(expandedTable(table));
            if (&table == &tables.back()) expandRecipes(rig, table);
        } catch (const Json::exception& error) {
            throw BakeError(table, error.what());
        }
    }
    return rig;
}

}  // namespace bake
