#pragma once

#include <string>

#include "Classes/kit/Engine.h"

namespace sunquill {

// Plays an effect when it starts, and cuts it off when its time is over or it is stopped. A node
// that has been dismissed plays nothing.
class SoundAction final : public CopyableStep<SoundAction, IntervalStep> {
public:
    static Action create(std::string file, float seconds) {
        return Action::of<SoundAction>(std::move(file), seconds);
    }
    SoundAction(std::string file, float seconds)
        : CopyableStep(seconds), fileName(std::move(file)) {}

    const std::string& getFileName() const { return fileName; }
    EffectId getID() const { return effectId; }

    // A sound is not played backwards.
    Action reverse() const { return create(fileName, duration()); }

    void start(Node& node) override {
        IntervalStep::start(node);
        effectId = node.isDismissed() ? kNoEffect : playEffect(fileName);
    }
    void stop(Node& /*node*/) override { audio().stopEffect(effectId); }

private:
    std::string fileName;
    EffectId effectId = kNoEffect;
};

}  // namespace sunquill
