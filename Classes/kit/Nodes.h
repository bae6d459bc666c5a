#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/kit/Engine.h"

// Building a scene, one line for each thing:
//
//     bin = addSprite(this, "Phase1_dustbean-back.png", {-100, 216}, {.z = 2, .scale = 0});

namespace engine {
class ParticleSystem;
}

namespace sunquill {

// Where things wait while they are out of play.
inline constexpr Point kParked{10000, 10000};

// How a new node stands, apart from its position.
struct Placement {
    int z = 0;
    float scale = 1;
    bool mirrored = false;  // left to right
    float rotation = 0;
    std::optional<Point> anchor;
    bool visible = true;
    Opacity opacity = kOpaque;
};

void arrange(Node* parent, Node* node, Point position, const Placement& placement);

template <class T>
T* addNode(Node* parent, T* node, Point position, const Placement& placement = {}) {
    arrange(parent, node, position, placement);
    return node;
}

Sprite* addSprite(Node* parent, const std::string& picture, Point position,
                  const Placement& placement = {});

// A sprite that is out of play from the start.
inline Sprite* addParked(Node* parent, const std::string& picture, int z = 0) {
    return addSprite(parent, picture, kParked, {.z = z, .scale = 0});
}

// A square that is never seen, for hit tests.
Sprite* addHitBox(Node* parent, Point position, float scale, float rotation = 0);

ParticleSystem* addParticles(Node* parent, const std::string& file, Point position,
                             const Placement& placement = {});

// An item in a menu of its own. The menu stands at the button's position.
struct Button {
    Menu* menu = nullptr;
    MenuItem* item = nullptr;
};

Button addButton(Node* parent, const std::string& picture, Point position, int tag,
                 MenuItem::Callback callback, int z = 0);

// Items tagged 1 .. count, showing the pattern filled with their tag.
std::vector<MenuItem*> numberedItems(const char* pattern, int count,
                                     const MenuItem::Callback& callback);

// The pattern filled with each number from `first` to `last`.
std::vector<std::string> numbered(const char* pattern, int first, int last);

// A member function as a menu item's callback.
template <class T>
MenuItem::Callback callbackTo(T* target, void (T::*method)(MenuItem*)) {
    return [target, method](MenuItem* item) { (target->*method)(item); };
}

// Takes the node out of play: far off-screen, at scale 0.
void park(Node* node);

// Leaves it where it is at scale 0, with no action that could bring it back.
void vanish(Node* node);
// Brings it into play.
void showAt(Node* node, Point position, float scale = 1);

// Hit tests go by boxes, each in the coordinates of its node's parent.
inline bool isTouched(const Node* node, Point point) { return node->boundingBox().contains(point); }
inline bool meets(const Node* node, const Rect& box) { return node->boundingBox().intersects(box); }
inline bool meets(const Node* node, const Node* other) { return meets(node, other->boundingBox()); }

}  // namespace sunquill
