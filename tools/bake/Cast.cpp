/*
 * Turns each entry of the cast table into a job that bakes one character. Planning does the
 * reading: it composes the rig, finds the sheet's part for every picture the rig shows, and wraps
 * each part in markup for a common stage. The job owns the resulting character and fingerprints
 * its skeleton, its picture names and its markup. Rendering, packing and writing wait until the
 * job runs.
 */
#include "tools/bake/Cast.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "tools/bake/AtlasPage.h"
#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/Rig.h"
#include "tools/bake/Sheet.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// The stretch of a sheet in which a character's parts are drawn, about its feet at (0, 0).
constexpr PixelRect kStage{-320, -760, 640, 960};
constexpr char kNumberMark = '#';

struct Character {
    std::string name;
    Json skeleton;
    double density = 1;                         // pixels of the page for each unit of the rig
    std::vector<Picture> parts;                 // each on the whole stage
    // The value is an index into `parts`. Several names may share one part, which is then rendered
    // and packed once.
    std::map<std::string, std::size_t> partOf;  // for each picture's name

    std::string page() const { return name + ".page.png"; }
    std::string halfPage() const { return name + ".half.png"; }
};

// Every picture that a slot or a clip of the rig names.
std::set<std::string> picturesShown(const Json& rig) {
    std::set<std::string> names;
    // Anything but a string, such as the null of a slot without a picture, names nothing and is
    // passed over.
    const auto add = [&](const Json& picture) {
        if (picture.is_string()) names.insert(picture.get<std::string>());
    };
    for (const Json& slot : rig.at("slots")) add(slot.value("picture", Json()));
    for (const Json& clip : rig.at("clips")) {
        for (const Json& track : clip.value("slots", Json::object())) {
            // A key is either the picture itself or an array with the picture in second place.
            for (const Json& key : track) add(key.is_array() ? key.at(1) : key);
        }
    }
    return names;
}

// Only the first mark is replaced: "wave#" with 3 gives "wave3". A pattern without a mark comes
// back unchanged.
std::string numbered(std::string pattern, int number) {
    const std::size_t mark = pattern.find(kNumberMark);
    return mark == pattern.npos ? pattern : pattern.replace(mark, 1, std::to_string(number));
}

// The id in the sheet for each picture of the rig.
std::map<std::string, std::string> findParts(const Json& rig, const Sheet& sheet,
                                             const std::string& prefixes) {
    std::map<std::string, std::string> ids;
    const Json series = rig.value("pictures", Json::object());
    for (const auto& [name, id] : series.items()) {
        // Numbers run from 1 to the first that the sheet lacks, so parts 1, 2 and 4 give only two
        // pictures.
        for (int number = 1; sheet.hasPart(numbered(id, number)); ++number) {
            // A name that is already taken ends its series. A name without a mark is the same in
            // each round, so it stops here in the second.
            if (!ids.emplace(numbered(name, number), numbered(id, number)).second) break;
        }
    }
    for (const std::string& name : picturesShown(rig)) {
        const std::string suffix = '-' + name;
        for (const std::string& prefix : wordsOf(prefixes)) {
            // emplace() keeps what is there, so a picture of a series goes before a prefixed part,
            // and an earlier prefix before a later one. With the prefixes fox and animal, "ear"
            // takes "fox-ear" if the sheet has it, else "animal-ear".
            if (sheet.hasPart(prefix + suffix)) ids.emplace(name, prefix + suffix);
        }
        if (!ids.contains(name)) {
            throw BakeError(sheet.files().front(),
                            "has no part " + inQuotes(name) + " for " + inQuotes(prefixes));
        }
    }
    return ids;
}

// The shift is applied before the scale, so the feet land at (320, 760) times the density. At
// density 2 the picture is 1280 x 1920 with the feet at (640, 1520). bakeCharacter() relies on
// this to turn pixels back into units of the rig.
std::string stageMarkup(const std::string& id, const std::string& classes, double density) {
    std::ostringstream markup;
    markup << "<svg width='" << std::ceil(kStage.width * density) << "' height='"
           << std::ceil(kStage.height * density) << "'><use href='#" << id << "' class='" << classes
           << "' transform='scale(" << density << ") translate(" << -kStage.x << ' ' << -kStage.y
           << ")'/></svg>";
    return std::move(markup).str();
}

Character readCharacter(const std::string& name, const Json& entry, const fs::path& folder) {
    std::vector<fs::path> tables;
    for (const std::string& rig : wordsOf(entry.at("rigs"))) {
        tables.push_back(folder / "rigs" / (rig + ".json"));
    }
    Character character{name, composeRig(tables), entry.value("density", 1.0)};

    const Sheet sheet(folder / entry.at("sheet").get<std::string>());
    const std::string prefixes = entry.at("parts");
    for (const auto& [picture, id] : findParts(character.skeleton, sheet, prefixes)) {
        const auto known = std::ranges::find(character.parts, id, &Picture::name);
        // For a new id, `known` is the end of the list, and its distance from the start is the
        // index that the push_back() below will fill. The index must therefore be taken before the
        // part is added.
        character.partOf[picture] = known - character.parts.begin();
        if (known != character.parts.end()) continue;
        character.parts.push_back(sheet.compose(id, stageMarkup(id, prefixes, character.density)));
    }
    // findParts() has used this table by now, and the skeleton that is written out does without
    // it. Its effect still reaches the fingerprint through `partOf`.
    character.skeleton.erase("pictures");
    return character;
}

void bakeCharacter(const Character& character, const fs::path& pack) {
    std::vector<Image> images;
    images.reserve(character.parts.size());
    // Images, and so placements, follow the order of `parts`, which lets the indexes in `partOf`
    // select a placement below.
    for (const Picture& part : character.parts) images.push_back(part.render());
    const AtlasPage page = packPage(images);

    // packPage() gives even sides, so the halves are exact and the small page matches the large
    // one at half of every coordinate.
    Image halfPage(page.image.width() / 2, page.image.height() / 2);
    halfPage.draw(page.image, 0, 0, 0.5);

    Json atlas{{"pages", Json::array({character.page(), character.halfPage()})},
               {"density", character.density},
               {"pictures", Json::object()}};
    for (const auto& [name, part] : character.partOf) {
        const auto& [ink, x, y] = page.placements[part];
        // From pixels of the stage to units about the feet, with up as positive. At density 2, ink
        // at (600, 1400) gives left = -320 + 300 = -20 and top = -(-760 + 700) = 60.
        const double left = kStage.x + ink.x / character.density;
        const double top = -(kStage.y + ink.y / character.density);
        atlas["pictures"][name] = {x, y, ink.width, ink.height, left, top};
    }
    page.image.writePng(pack / character.page());
    halfPage.writePng(pack / character.halfPage());
    writeFile(pack / (character.name + ".atlas"), atlas.dump());
    writeFile(pack / (character.name + ".json"), character.skeleton.dump());
}

Job characterJob(Character character, const fs::path& table) {
    // This refers into `character`, so everything that needs the name has to come before the move
    // into job.run.
    const std::string& name = character.name;
    Job job{table, {}, {name + ".json", name + ".atlas", character.page(), character.halfPage()}};
    job.inputs.add(character.skeleton.dump()).add(Json(character.partOf).dump());
    for (const Picture& part : character.parts) job.inputs.add(part.svg);
    job.run = [character = std::move(character)](const fs::path& pack) {
        bakeCharacter(character, pack);
    };
    return job;
}

}  // namespace

std::vector<Job> castJobs(const fs::path& table) {
    std::vector<Job> jobs;
    const Json cast = readTable(table);
    for (const auto& [name, entry] : cast.items()) {
        try {
            jobs.push_back(characterJob(readCharacter(name, entry, table.parent_path()), table));
        } catch (const Json::exception& error) {
            throw BakeError(table, inQuotes(name) + ": " + error.what());
        }
    }
    return jobs;
}

}  // namespace bake
