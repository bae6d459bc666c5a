// The panel with the spray, the drink and the towel, and how they are carried to the children.

#include "Classes/kit/Motions.h"
#include "Classes/pool/Phase1.h"
#include "engine/particles/ParticleSystem.h"

namespace sunquill::pool {

struct ToolFacts {
    const char* icon;
    const char* dragged;
    Point home;           // in the panel
    float pulseWait;      // after the children have come
    Sprite* Kid::*arrow;  // which of a child's arrows it is dropped on
    void (Phase1::*give)(Kid& kid);
};

namespace {

// clang-format off
constexpr std::array<ToolFacts, 3> kTools{{
    // icon                         dragged                          home        pulseWait arrow             give
    {"Phase1_panel_char_tool1.png", "Phase1_char_movable_tool2.png", {315, 102}, 0.9f,     &Kid::bodyArrow,  &Phase1::giveSpray},
    {"Phase1_panel_char_tool2.png", "Phase1_char_movable_tool1.png", {447, 104}, 2,        &Kid::drinkArrow, &Phase1::giveDrink},
    {"Phase1_panel_char_tool3.png", "Phase1_char_movable_tool3.png", {166, 97},  3,        &Kid::bodyArrow,  &Phase1::giveTowel},
}};
// clang-format on

constexpr Point kPanelAway{-300, 123};
constexpr Point kPanelHome{530, 123};
constexpr float kPointerScale = 0.8f;  // of the hand and the arrows

// As large as the arrow, and centred on what it points at.
Rect targetOf(const Sprite* arrow) {
    return Rect::around(arrow->position(), arrow->boundingBox().size());
}

}  // namespace

void Tool::showIcon() const { showAt(sprite, facts->home); }

void Phase1::addTools() {
    toolPanel = addSprite(this, "Phase1_panel.png", kPanelAway);
    for (std::size_t i = 0; i < panelTools.size(); ++i) {
        Tool& tool = panelTools[i];
        tool.facts = &kTools[i];
        tool.sprite = addSprite(toolPanel, tool.facts->icon, tool.facts->home);
        tool.dragged = addParked(this, tool.facts->dragged);
    }
    enableTools(false);
    addSprite(drinkTool.dragged, "Phase1_drink-large.png", {26, -2}, {.anchor = Point{0.5f, 0}});
    sprayParticle =
        addParticles(sprayTool.dragged, "GunSparyParticle.plist", {7, 73}, {.scale = 0});

    // It waits so far away that its first pass is never seen.
    indicationHand = addSprite(this, "Indication_Hand.png", {1e6f, 1e6f}, {.z = 11, .scale = 0});
}

void Phase1::bringInTools() {
    enableTools(true);
    indicationHand->setScale(kPointerScale);
    indicationHand->run(delay(1.5f), forever(glide(2, {390, 133}, {110, 497})));
    toolPanel->run(delay(1), moveTo(0.7f, kPanelHome));
    for (const Tool& tool : panelTools) {
        tool.sprite->run(delay(tool.facts->pulseWait), pulse(0.8f, 0.95f));
    }
}

// The tool panel makes way for the design panel, and comes back after it.
void Phase1::putToolsAway() {
    hideHand();
    enableTools(false);
    toolPanel->run(moveTo(0.5f, kPanelAway));
}

void Phase1::bringToolsBack() {
    enableTools(true);
    toolPanel->run(delay(0.3f), moveTo(0.5f, kPanelHome));
    towelTool.showIcon();
    showHandAfter(40);
}

void Phase1::enableTools(bool enabled) {
    for (Tool& tool : panelTools) tool.enabled = enabled;
}

void Phase1::enableOnly(Tool& tool) {
    enableTools(false);
    tool.enabled = true;
}

void Phase1::showHandAfter(float wait) {
    indicationHand->run(delay(wait), scaleTo(0, kPointerScale));
}

bool Phase1::pickUpTool() {
    Tool* const tool = pickUp(panelTools, toolPanelTouchPoint);
    if (!tool) return false;
    hideHand();
    enableOnly(*tool);
    scaleArrows(*tool, kPointerScale);
    if (tool == &drinkTool) passOverDrinker();
    return true;
}

void Phase1::scaleArrows(const Tool& tool, float scale) {
    for (const Kid& kid : kids) (kid.*tool.facts->arrow)->setScale(scale);
}

// The first child who is still drinking gets no arrow. It comes back once nobody drinks.
void Phase1::passOverDrinker() {
    if (const Kid* const drinker = firstOf(kids, &Kid::drinkingKid)) {
        drinker->drinkArrow->setVisible(false);
    } else {
        for (const Kid& kid : kids) kid.drinkArrow->setVisible(true);
    }
}

bool Phase1::dragTool() {
    Tool* const tool = heldOne(panelTools);
    if (!tool) return false;
    carry(tool->lift(), {-15, 50});
    Kid* const kid = firstOf(kids, [tool](const Kid& it) {
        const Sprite* const arrow = it.*tool->facts->arrow;
        return arrow->isVisible() && meets(tool->dragged, targetOf(arrow));
    });
    if (kid) {
        tool->held = false;
        hideHand();
        scaleArrows(*tool, 0);
        (this->*tool->facts->give)(*kid);
    }
    return true;
}

bool Phase1::releaseTool() {
    Tool* const tool = heldOne(panelTools);
    if (!tool) return false;
    enableTools(true);
    scaleArrows(*tool, 0);
    tool->putBack(tool->facts->home);
    return true;
}

}  // namespace sunquill::pool
