/*
 * Builds a skeleton from its atlas and JSON file, and shares it by name among those who ask while
 * it lives. The atlas comes first, because slots and clips point into it; then Reader adds bones,
 * slots, clips and animations, each stage looking up names from earlier ones. A fault anywhere
 * abandons the half-filled skeleton for an empty one. The table of skeletons in use holds plain
 * pointers, which the destructor takes out again.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <array>

#include "engine/core/Services.h"
#include "engine/skeleton/JsonAsset.h"

namespace engine {
namespace {

// Owns nothing: a skeleton's pages take megabytes, which must go with the last node to show it.
struct SkeletonsInUse {
    std::map<std::string, SkeletonData*> byName;
};

struct Property {
    std::string_view name;
    float BonePose::*member;
};
// "scale" stands here twice, so one track in the file becomes two in the clip. Since scales
// multiply, a bone with "scale" 2 and "scaleX" 3 ends with 6 along x and 2 along y.
constexpr std::array<Property, 7> kProperties{{
    {"x", &BonePose::x},
    {"y", &BonePose::y},
    {"rotation", &BonePose::rotation},
    {"scaleX", &BonePose::scaleX},
    {"scaleY", &BonePose::scaleY},
    {"scale", &BonePose::scaleX},
    {"scale", &BonePose::scaleY},
}};

template <class Item>
std::optional<std::size_t> indexOf(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    if (found == items.end()) return std::nullopt;
    return found - items.begin();
}

[[noreturn]] void failOnUnknown(std::string_view kind, const std::string& name) {
    throw json::Fault("names the unknown " + std::string(kind) + " \"" + name + '"');
}

// Fills a skeleton from its JSON file, and throws at anything amiss.
class Reader {
public:
    explicit Reader(SkeletonData& data) : data_(data) {}

    void read(const json::Value& root) {
        for (const auto& [name, bone] : json::members(root, "bones")) addBone(name, bone);
        // Nodes take a skeleton without bones for one that failed to load, so a file may not
        // describe one.
        if (data_.bones.empty()) throw json::Fault("has no bones");
        for (const auto& [name, slot] : json::members(root, "slots")) addSlot(name, slot);
        // Must come before the clips are read, since their tracks keep slot indices. Slots of
        // equal z stay in the order of the file.
        std::ranges::stable_sort(data_.slots, {}, &SkeletonData::Slot::z);
        for (const auto& [name, clip] : json::members(root, "clips")) addClip(name, clip);
        for (const auto& [name, clips] : json::members(root, "animations")) {
            addAnimation(name, clips);
        }

        // Sized before the clip is applied, because apply writes by index. The new entries are
        // bones at rest and null pictures, which is the whole setup pose if there is no "setup"
        // clip.
        data_.setupPose.bones.resize(data_.bones.size());
        data_.setupPose.pictures.resize(data_.slots.size());
        if (data_.clips.contains("setup")) data_.clips["setup"].apply(0, data_.setupPose);
    }

private:
    void addBone(const std::string& name, const json::Value& entry) {
        SkeletonData::Bone added{name};
        // Looked up before this bone is added, so a bone that names itself or a later one as its
        // parent throws. That rules out cycles and lets the bones be placed in a single pass.
        if (entry.contains("parent")) added.parent = bone(entry["parent"]);
        added.rest = {json::number(entry, "x", 0), json::number(entry, "y", 0)};
        data_.bones.push_back(std::move(added));
    }

    void addSlot(const std::string& name, const json::Value& entry) {
        // A slot must name its bone: at throws if the member is missing. Without a picture it
        // starts out empty.
        data_.slots.push_back({name, bone(entry.at("bone")),
                               entry.contains("picture") ? picture(entry["picture"]) : nullptr,
                               entry.value("mirror", false), json::number(entry, "z", 0)});
    }

    void addClip(const std::string& name, const json::Value& entry) {
        // A map does not move its elements, so the pointers that animations take to clips stay
        // valid as more are added.
        Clip& clip = data_.clips[name];
        clip.length = json::number(entry, "length", 0);
        for (const auto& [boneName, tracks] : json::members(entry, "bones")) {
            const std::size_t index = bone(boneName);
            for (const auto& [property, member] : kProperties) {
                if (!tracks.contains(property)) continue;
                const auto number = [](const json::Value& value) { return json::number(value); };
                clip.boneTracks.push_back({index, member, keys<float>(tracks[property], number)});
            }
        }
        for (const auto& [slotName, track] : json::members(entry, "slots")) {
            const std::optional<std::size_t> slot = data_.findSlot(slotName);
            if (!slot) failOnUnknown("slot", slotName);
            const auto named = [this](const json::Value& value) { return picture(value); };
            clip.slotTracks.push_back({*slot, keys<const Atlas::Picture*>(track, named)});
        }
    }

    void addAnimation(const std::string& name, const json::Value& clipNames) {
        Animation& animation = data_.animations[name] = {name};
        for (const json::Value& clipName : clipNames) {
            const auto clip = data_.clips.find(clipName.get<std::string>());
            if (clip == data_.clips.end()) failOnUnknown("clip", clipName);
            animation.clips.push_back(&clip->second);
            // Shorter clips repeat within the longest: with lengths 2 and 3 the animation lasts 3,
            // and the first clip ends it at its own time 1. A clip without a length adds nothing
            // here.
            animation.length = std::max(animation.length, clip->second.length);
        }
    }

    // A track is one lasting value, or a list of [time, value].
    template <class Value>
    static std::vector<Clip::Key<Value>> keys(const json::Value& track, const auto& readValue) {
        // A single key at time 0 gives the same value at any time.
        if (!track.is_array()) return {{0, readValue(track)}};
        std::vector<Clip::Key<Value>> result;
        for (const json::Value& key : track) {
            result.push_back({json::number(key.at(0)), readValue(key.at(1))});
        }
        // The search for a key needs them sorted and at least one present. Equal times are allowed
        // and make a jump: with [0, 1], [2, 5], [2, 9] the value nears 5 just before time 2 and is
        // 9 from then on.
        if (result.empty() || !std::ranges::is_sorted(result, {}, &Clip::Key<Value>::time)) {
            throw json::Fault("has a track whose keys are missing or out of order");
        }
        return result;
    }

    std::size_t bone(const std::string& name) const {
        const std::optional<std::size_t> index = data_.findBone(name);
        if (!index) failOnUnknown("bone", name);
        return *index;
    }

    const Atlas::Picture* picture(const json::Value& name) const {
        // A null is a choice, not a fault: a slot starts without a picture, and a key leaves the
        // slot to whatever it showed otherwise.
        if (name.is_null()) return nullptr;
        const Atlas::Picture* found = data_.atlas.find(name.get<std::string>());
        if (!found) failOnUnknown("picture", name);
        return found;
    }

    SkeletonData& data_;
};

SkeletonData* load(const std::string& name) {
    if (std::optional<Atlas> atlas = Atlas::load(name + ".atlas")) {
        auto* data = make<SkeletonData>();
        // Moved in before the JSON is read, so that the picture pointers the reader stores lead
        // into the atlas that the skeleton keeps.
        data->atlas = std::move(*atlas);
        const auto read = [&](const json::Value& root) { Reader(*data).read(root); };
        if (json::readAsset(name + ".json", read)) return data;
    }
    return make<SkeletonData>();
}

}  // namespace

Ref<SkeletonData> SkeletonData::named(const std::string& name) {
    auto& inUse = service<SkeletonsInUse>().byName;
    // An empty skeleton from damaged files is entered as well, so further nodes of that name share
    // it instead of reading the files again.
    if (!inUse.contains(name)) inUse.emplace(name, load(name));
    return inUse[name];
}

SkeletonData::~SkeletonData() {
    if (auto* const inUse = existingService<SkeletonsInUse>()) {
        // Matched by address, since a skeleton does not know its name. One that was given up while
        // loading was never entered, and so removes nothing.
        std::erase_if(inUse->byName, [this](const auto& entry) { return entry.second == this; });
    }
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view bone) const {
    return indexOf(bones, bone);
}

// The index is a place in the drawing order, so it holds only once the slots have been sorted.
std::optional<std::size_t> SkeletonData::findSlot(std::string_view slot) const {
    return indexOf(slots, slot);
}

}  // namespace engine
