/*
 * Shows a list of pictures on a sprite in turn, as one timed step whose progress picks the
 * picture.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

class Animate final : public CopyableStep<Animate, IntervalStep> {
public:
    Animate(const std::vector<std::string>& pictures, float secondsPerPicture)
        : CopyableStep(secondsPerPicture * static_cast<float>(pictures.size())),
          pictures_(pictures) {
        // The textures are fetched when the action is made, not when each picture's turn comes.
        for (const std::string& picture : pictures) loaded_.emplace_back(textures().get(picture));
    }

private:
    void update(Node& node, float progress) override {
        auto* const sprite = dynamic_cast<Sprite*>(&node);
        ENGINE_ASSERT(sprite, "Only a sprite can show a frame animation");
        // An empty list must not get past here, since `size() - 1` would wrap around.
        if (!sprite || pictures_.empty()) return;
        const auto reached =
            static_cast<std::size_t>(progress * static_cast<float>(pictures_.size()));
        // Of four pictures, progress 0.5 picks index 2. Progress 1 gives 4, which is held at 3,
        // the last picture.
        const std::string& picture = pictures_[std::min(reached, pictures_.size() - 1)];
        if (picture != sprite->picture()) sprite->setPicture(picture);
    }

    std::vector<std::string> pictures_;
    std::vector<Ref<Texture>> loaded_;  // keeps the frames in the cache between their turns
};

}  // namespace

Action animate(const std::vector<std::string>& pictures, float secondsPerPicture) {
    return Action::of<Animate>(pictures, secondsPerPicture);
}

}  // namespace engine
