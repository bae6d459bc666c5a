/*
 * Places new nodes under their parents and moves existing ones in and out of play. The helpers
 * that add a node all end in `arrange`, which applies the whole `Placement`. Play is entered and
 * left by position and scale, while the node stays in its parent.
 */
#include "Classes/kit/Nodes.h"

#include "engine/particles/ParticleSystem.h"

namespace sunquill {

void arrange(Node* parent, Node* node, Point position, const Placement& placement) {
    node->setPosition(position);
    // Mirroring is a negative x scale: 0.5 mirrored becomes -0.5 by 0.5.
    node->setScale(placement.mirrored ? -placement.scale : placement.scale, placement.scale);
    node->setRotation(placement.rotation);
    // Without one given, the node keeps the anchor it was made with.
    if (placement.anchor) node->setAnchor(*placement.anchor);
    node->setVisible(placement.visible);
    node->setOpacity(placement.opacity);
    parent->addChild(node, placement.z);
}

Sprite* addSprite(Node* parent, const std::string& picture, Point position,
                  const Placement& placement) {
    return addNode(parent, Sprite::create(picture), position, placement);
}

Sprite* addHitBox(Node* parent, Point position, float scale, float rotation) {
    // The picture serves only for its size, which `scale` stretches into the box that `isTouched`
    // and `meets` test.
    return addSprite(parent, "close.png", position,
                     {.scale = scale, .rotation = rotation, .visible = false});
}

ParticleSystem* addParticles(Node* parent, const std::string& file, Point position,
                             const Placement& placement) {
    return addNode(parent, ParticleSystem::create(file), position, placement);
}

Button addButton(Node* parent, const std::string& picture, Point position, int tag,
                 MenuItem::Callback callback, int z) {
    MenuItem* const item = MenuItem::create(picture, std::move(callback));
    // The tag goes on the item, not the menu, because the callback is handed the item.
    item->setTag(tag);
    return {addNode(parent, Menu::create({item}), position, {.z = z}), item};
}

std::vector<MenuItem*> numberedItems(const char* pattern, int count,
                                     const MenuItem::Callback& callback) {
    std::vector<MenuItem*> items;
    for (int number = 1; number <= count; ++number) {
        items.push_back(MenuItem::create(format(pattern, number), callback));
        items.back()->setTag(number);
    }
    return items;
}

std::vector<std::string> numbered(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included: 2 to 4 gives three names, and a `last` below `first` gives none.
    for (int number = first; number <= last; ++number) names.push_back(format(pattern, number));
    return names;
}

// Actions go on running, unlike in `vanish`, so a move under way can carry the node off again.
void park(Node* node) { showAt(node, kParked, 0); }

void vanish(Node* node) {
    node->stopAllActions();
    node->setScale(0);
}

// Visibility and opacity are left alone, so a hidden node stays hidden.
void showAt(Node* node, Point position, float scale) {
    node->setPosition(position);
    node->setScale(scale);
}

}  // namespace sunquill
