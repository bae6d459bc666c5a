/*
 * Turns the pose of the animation track into places for the bones, and draws the slots' pictures
 * with them. Changes to the track or the flip end in placeBones, which refreshes bones_ and
 * skins_; draw then reads skins_ and picks each slot's picture. The vectors here run parallel to
 * the bones and slots of the shared data and keep the size that the constructor gives them.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr Transform kMirror{.a = -1};

// The length of (a, b), so a mirrored or turned node counts the same: a = 0, b = -2 gives 2.
float magnification(const Transform& transform) { return std::hypot(transform.a, transform.b); }

}  // namespace

// Members are initialized in the order of their declaration, so data_ must stay declared ahead of
// the members that are built from it.
SkeletonAnimation::SkeletonAnimation(const std::string& name)
    : name_(name),
      data_(SkeletonData::named(name)),
      track_(data_->setupPose),
      slotPictures_(data_->slots.size()),
      bones_(data_->bones.size()),
      skins_(data_->bones.size()) {
    setToSetupPose();
    scheduleUpdate();
}

void SkeletonAnimation::set(std::string_view animation, Play play) {
    if (const Animation* found = findAnimation(animation)) track_.set(*found, play);
    // Placed at once, so that records handed out by findBone match the track before the next
    // update.
    placeBones();
}

void SkeletonAnimation::queue(std::string_view animation, Play play) {
    if (const Animation* found = findAnimation(animation)) track_.queue(*found, play);
    placeBones();
}

// The view points into the animation's own name, which the skeleton's data holds.
std::string_view SkeletonAnimation::playing() const {
    return track_.playing() ? track_.playing()->name : std::string_view();
}

void SkeletonAnimation::setToSetupPose() {
    std::ranges::transform(data_->slots, slotPictures_.begin(), &SkeletonData::Slot::picture);
    track_.returnToSetupPose();
    placeBones();
}

void SkeletonAnimation::setSlotPicture(std::string_view slot, std::string_view picture) {
    const std::optional<std::size_t> index = data_->findSlot(slot);
    if (!index) return reportUnknown("slot", slot);
    const Atlas::Picture* found = data_->atlas.find(picture);
    if (!found) return reportUnknown("picture", picture);
    // Pictures move no bone, so nothing is placed anew; the next draw picks it up, unless the
    // animation names a picture for this slot.
    slotPictures_[*index] = found;
}

void SkeletonAnimation::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    placeBones();
}

const Bone* SkeletonAnimation::findBone(std::string_view name) const {
    // Points into bones_, which placeBones overwrites in place. Resizing that vector would leave
    // callers with a dangling pointer.
    if (const std::optional<std::size_t> index = data_->findBone(name)) return &bones_[*index];
    reportUnknown("bone", name);
    return nullptr;
}

void SkeletonAnimation::update(float seconds) {
    track_.advance(seconds * timeScale_);
    placeBones();
}

void SkeletonAnimation::draw(DrawList& list, const Transform& world) {
    // No bones means that loading failed, and the front of skins_ below needs at least one.
    if (bones_.empty()) return;
    // One page serves the whole skeleton, chosen by the size of its first bone; other bones' own
    // scales do not count.
    const std::size_t page = data_->atlas.pageFor(magnification(world * skins_.front()));
    const Paint paint{color(), opacity()};
    for (std::size_t index = 0; index < slotPictures_.size(); ++index) {
        const Atlas::Picture* animated = track_.pose().pictures[index];
        const Atlas::Picture* picture = animated ? animated : slotPictures_[index];
        if (!picture) continue;
        const SkeletonData::Slot& slot = data_->slots[index];
        const Transform skin = world * skins_[slot.bone];
        // The mirror applies first, in the rig at rest, so the flipped picture then follows its
        // bone like any other.
        data_->atlas.draw(list, page, *picture, slot.mirrored ? skin * kMirror : skin, paint);
    }
}

const Animation* SkeletonAnimation::findAnimation(std::string_view name) const {
    const auto found = data_->animations.find(name);
    if (found != data_->animations.end()) return &found->second;
    reportUnknown("animation", name);
    return nullptr;
}

void SkeletonAnimation::reportUnknown(std::string_view kind, std::string_view name) const {
    if (bones_.empty()) return;  // its files have been reported already
    logErrorOnce("The skeleton \"" + name_ + "\" has no " + std::string(kind) + " \"" +
                 std::string(name) + '"');
}

// Turns add up and scales multiply along a chain of bones, so a picture is never sheared.
void SkeletonAnimation::placeBones() {
    // The flip enters here as a negative scale, and the multiplication below hands it down to
    // every bone.
    const Bone origin{.worldScaleX = flippedX_ ? -1.0f : 1.0f};
    const Transform originSkin{.a = origin.worldScaleX};
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const auto& [name, parentIndex, rest] = data_->bones[index];
        // A parent always comes earlier in the list, so its record and skin are already those of
        // this pass.
        const Bone& parent = parentIndex ? bones_[*parentIndex] : origin;
        const Transform& parentSkin = parentIndex ? skins_[*parentIndex] : originSkin;
        const BonePose& pose = track_.pose().bones[index];

        Bone& bone = bones_[index];
        bone.rotation = pose.rotation;
        // The offset is added in the rig at rest, so the parent's skin turns and scales it too.
        // With a parent resting at (0, 100) and only scaled by 2 along x, a child resting at (50,
        // 100) with offset 10 lands at (120, 100).
        bone.worldPosition = parentSkin.apply(rest + Point{pose.x, pose.y});
        // A mirror reverses the sense of a turn: 30 degrees in the pose become -30 when flipped.
        // The relative rotation above stays unflipped.
        bone.worldRotation = parent.worldRotation + (flippedX_ ? -pose.rotation : pose.rotation);
        bone.worldScaleX = parent.worldScaleX * pose.scaleX;
        bone.worldScaleY = parent.worldScaleY * pose.scaleY;
        // Moves the bone's resting point to the origin before placing it, so a skin takes points
        // of the rig at rest, not points relative to the bone.
        skins_[index] = Transform::placement(bone.worldPosition, -bone.worldRotation,
                                             bone.worldScaleX, bone.worldScaleY) *
                        Transform{.tx = -rest.x, .ty = -rest.y};
    }
}

}  // namespace engine
