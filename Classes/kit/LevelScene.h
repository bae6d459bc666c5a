#pragma once

#include <vector>

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/Nodes.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/Screen.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/SettingPanel.h"

namespace sunquill {

// What every level has in common: its opening, its panel and helper layers, and its way out.
class LevelScene : public Layer {
public:
    // The level's own controls, which a snapshot leaves out. Null entries are skipped.
    virtual std::vector<Node*> snapshotHiddenNodes() const { return {}; }

    // Goes through the round fade to the scene that `build` makes. Leaving is final: it happens
    // once, and the level can no longer reload itself.
    void leaveFor(Scene* (*build)());

    // For whoever replaces this level's scene by other means.
    void markLeft();

    void keyBackClicked() override;

protected:
    struct Opening {
        const char* name;  // of the class, for the analytics
        bool SceneSnapshotFlags::*flag = nullptr;
        float backKeyWait = 2;
    };

    // The first step of every `init`.
    void open(const Opening& opening);

    void addSettingPanel(int z = 1000);
    void addHintLayer(int z = 1000);
    void addBurstLayer(int z = 1000);

    // The small burst of a finished task.
    void burstAt(Point point, float wait = 0.1f) { burstLayer->ResetParticle(false, point, wait); }

    // The level is done: the panel's next-level button calls for a tap.
    enum class Pulse { upright, upsideDown };
    void pulseNextLevelItem(Pulse style = Pulse::upright);

    // A level that reloads itself for its next child, round, guest or patient asks this first,
    // since its timers and actions run on during the transition.
    bool hasLeft() const { return left_; }

    // Called once, before the next scene is built.
    virtual void onLeave() {}

    // Where the event's first finger is, in the level's coordinates.
    Point pointOf(Touches touches) const { return toLocal(touches.front().location); }

    void key_back_stop();  // ends the opening wait for the back key

    SettingPanel* settingPanel = nullptr;
    HintAnimation* hintLayer = nullptr;
    ParticleSetup* burstLayer = nullptr;

private:
    bool left_ = false;
};

// The base of a level's class: `class Phase1 : public Level<Phase1>`.
template <class Self>
using Level = Screen<Self, LevelScene>;

}  // namespace sunquill
