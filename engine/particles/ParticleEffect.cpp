/*
 * Turns a particle file into the settings that emitters work from, and keeps the result so that a
 * second request costs one lookup. On a miss get() calls loadEffect(), which hands the keys of
 * each emitter in turn to an EmitterReader; that checks them against the limits and writes them
 * over the defaults. One bad key rejects the whole effect, so no emitter runs on half-read
 * settings. The outcome is stored whether it is good or empty.
 */
#include "engine/particles/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

struct Limits {
    double least;
    double most;
};

constexpr Limits kSigned{-10000, 10000};
constexpr Limits kUnsigned{0, 10000};
constexpr Limits kCount{0, ParticleEffect::kMostParticles};
// An emitter divides by the spacing, so a file cannot ask for 0; only leaving the key out keeps
// the 0 that switches it off.
constexpr Limits kSpacing{1, 10000};
// Above 0, because a particle's progress is its age divided by its life.
constexpr Limits kLife{0.01, 60};
constexpr Limits kSize{0, 1024};
constexpr Limits kScale{0, 10};
constexpr Limits kFraction{0, 1};
constexpr std::size_t kMostEmitters = 16;
constexpr std::size_t kLongestCurve = 32;

// A number, or a text of numbers with spaces between. Empty for anything else.
std::vector<double> numbersOf(const PropertyList& value) {
    // NAN stands for "no number" here, so a real 0 is not mistaken for a missing one.
    if (const double number = value.number(NAN); !std::isnan(number)) return {number};
    std::vector<double> numbers;
    std::istringstream words(value.text());
    for (std::string word; words >> word;) {
        const auto number = parseNumber<double>(word);
        // One word that is no number spoils the whole text, so "10 x" gives nothing rather than
        // 10.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// Reads the keys of one emitter. An absent key keeps its default; a bad one is remembered.
class EmitterReader {
public:
    explicit EmitterReader(const PropertyList& keys) : keys_(keys) {}

    ParticleEffect::Emitter read() {
        ParticleEffect::Emitter emitter;
        emitter.picture = keys_["picture"].text();
        // The one key that must be there; without it the emitter would have nothing to draw.
        if (emitter.picture.empty()) badKey_ = "picture";
        read("delay", kUnsigned, emitter.delay);
        read("duration", kUnsigned, emitter.duration);
        read("burst", kCount, emitter.burst);
        read("rate", kUnsigned, emitter.rate);
        read("spacing", kSpacing, emitter.spacing);
        read("offset", kSigned, emitter.offset);
        read("area", kUnsigned, emitter.area);
        read("radius", kUnsigned, emitter.radius);
        read("direction", kSigned, emitter.direction);
        read("speed", kSigned, emitter.speed);
        read("drag", kUnsigned, emitter.drag);
        read("gravity", kSigned, emitter.gravity);
        read("sway", kUnsigned, emitter.sway);
        read("life", kLife, emitter.life);
        read("size", kSize, emitter.size);
        read("scale", kScale, emitter.scale);
        read("opacity", kFraction, emitter.opacity);
        read("rotation", kSigned, emitter.rotation);
        read("spin", kSigned, emitter.spin);
        read("tumble", kSigned, emitter.tumble);
        emitter.alongPath = keys_["alongPath"].flag();
        return emitter;
    }

    const std::string& badKey() const { return badKey_; }

private:
    // Empty when the key is absent or bad.
    std::vector<float> numbers(std::string_view key, Limits limits, std::size_t mostNumbers) {
        if (!keys_[key].exists()) return {};
        const std::vector<double> found = numbersOf(keys_[key]);
        const auto isWithin = [&](double n) { return n >= limits.least && n <= limits.most; };
        if (found.empty() || found.size() > mostNumbers || !std::ranges::all_of(found, isWithin)) {
            // Reading goes on after a bad key, so the last one is the one reported; a single one
            // is enough for loadEffect() to refuse the file.
            badKey_ = key;
            return {};
        }
        return {found.begin(), found.end()};
    }

    void read(std::string_view key, Limits limits, float& value) {
        if (const auto found = numbers(key, limits, 1); !found.empty()) value = found.front();
    }

    // A range or a point. One number stands for both.
    template <class Pair>
    void read(std::string_view key, Limits limits, Pair& pair) {
        const auto found = numbers(key, limits, 2);
        // With one number, front and back are the same, so 15 gives {15, 15} and "10 20" gives
        // {10, 20}.
        if (!found.empty()) pair = {found.front(), found.back()};
    }

    // Overload resolution prefers this to the template above, which would otherwise take a curve
    // too.
    void read(std::string_view key, Limits limits, ParticleEffect::Curve& curve) {
        auto found = numbers(key, limits, kLongestCurve);
        if (!found.empty()) curve.values = std::move(found);
    }

    const PropertyList& keys_;
    std::string badKey_;
};

ParticleEffect loadEffect(std::string_view file) {
    const auto root = PropertyList::load(file);
    if (!root) return {};
    const std::vector<PropertyList>& emitters = (*root)["emitters"].items();
    if (emitters.empty() || emitters.size() > kMostEmitters) {
        reportBadAsset(file, "no emitters, or too many");
        return {};
    }

    ParticleEffect effect{.trail = (*root)["trail"].flag()};
    for (const PropertyList& keys : emitters) {
        EmitterReader reader(keys);
        effect.emitters.push_back(reader.read());
        if (!reader.badKey().empty()) {
            reportBadAsset(file, "an emitter has a bad \"" + reader.badKey() + '"');
            return {};
        }
    }
    return effect;
}

}  // namespace

float ParticleEffect::Curve::at(float progress) const {
    // The values {0, 1, 0} at progress 0.75 give place 1.5, halfway between the second and the
    // third value, so 0.5. At progress 1 `before` is already the last index, and the min() below
    // keeps its neighbour inside the vector.
    const std::size_t last = values.size() - 1;
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(values[before], values[std::min(before + 1, last)], place - std::floor(place));
}

std::shared_ptr<const ParticleEffect> ParticleEffectCache::get(std::string_view file) {
    auto found = effects_.find(file);
    if (found == effects_.end()) {
        // A failed load is stored as well, so a damaged file is reported once and not at every
        // call.
        found = effects_.emplace(file, std::make_shared<ParticleEffect>(loadEffect(file))).first;
    }
    return found->second;
}

}  // namespace engine
