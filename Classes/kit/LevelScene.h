#pragma once

#include <vector>

#include "Classes/kit/Bursts.h"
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
    // Null for a level without one. No picture of the level shows it either.
    HintAnimation* hintHand() const { return hintLayer; }

    // Goes through the round fade to the scene that `build` makes. Leaving is final: it happens
    // once, and the level can no longer reload itself.
    void leaveFor(Scene* (*build)());

    // For whoever replaces this level's scene by other means. From then on the scene is only
    // seen: it goes on moving while the transition shows it, but none of its timers or action
    // callbacks is called, and it starts no sound.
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

    // Cuts, or fades through black for so many seconds, to the level's next child, round, guest
    // or patient, unless it has been left meanwhile. A reload is a way of leaving too.
    void reload(Scene* (*build)(), float blackFadeSeconds = 0);
    // Timers and action callbacks are no longer called once it has; other code may ask.
    bool hasLeft() const { return left_; }

    // Called once, before the next scene is built.
    virtual void onLeave() {}

    // Sets `touchPoint`. The first step of every touch handler.
    void noteTouch(Touches touches) { touchPoint = toLocal(touches.front().location); }
    // The thing rides at `offset` from the finger, and the settings panel keeps out of its way.
    void carry(Node* thing, Point offset);

    // The sound starts after `wait`, and is cut off after `seconds` more.
    void playLater(float wait, const char* sound, float seconds);

    void key_back_stop();  // ends the opening wait for the back key

    Point touchPoint;  // the first finger's latest place, in the level's coordinates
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
