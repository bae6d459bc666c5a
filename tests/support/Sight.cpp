/*
 * Decides what a player could see of a node and finds nodes by picture. Searches flatten the tree
 * with parents before their children, so the first match is the outermost or earliest one.
 * Visibility is worked out from flags, transform and clipping alone; a node covered by another
 * still counts as shown.
 */
#include "tests/support/Sight.h"

#include <fnmatch.h>

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

namespace sunquill {

using namespace engine;

namespace {

constexpr float kSliver = 4;

// A menu item shows its picture through its first sprite, which is no thing of its own.
bool isFaceOfItem(const Node& node) {
    if (!dynamic_cast<const MenuItem*>(node.parent())) return false;
    const auto& siblings = node.parent()->children();
    // Only the first child at z-order 0 is the face; other sprites on the item keep pictures of
    // their own.
    return std::ranges::find(siblings, 0, &Node::zOrder)->get() == &node;
}

void collectBranch(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (const Ref<Node>& child : node.children()) collectBranch(*child, nodes);
}

}  // namespace

std::string pictureOf(const Node& node) {
    // The item answers for its face, so a search finds the button once and not twice.
    if (const auto* const item = dynamic_cast<const MenuItem*>(&node)) return item->normalPicture();
    const auto* const sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && !isFaceOfItem(node) ? sprite->picture() : "";
}

Rect worldBox(const Node& node) { return node.worldTransform().apply(Rect::at({}, node.size())); }

Point centreOf(const Node& node) { return worldBox(node).centre(); }

std::optional<Rect> shownBox(const Node& node) {
    if (!node.isOnStage() || !node.isVisibleInScene() || node.opacity() == 0) return std::nullopt;
    // A node scaled to nothing has no inverse transform and no area to show.
    if (!node.worldTransform().inverse()) return std::nullopt;

    Rect box = overlap(worldBox(node), kWindowRect);
    for (const Node* above = node.parent(); above; above = above->parent()) {
        // Every scroll view above the node clips it further, so nested ones add up.
        if (dynamic_cast<const ScrollView*>(above)) box = overlap(box, worldBox(*above));
    }
    return box.width > 0 && box.height > 0 ? std::optional(box) : std::nullopt;
}

bool isShown(const Node* node) {
    const auto box = node ? shownBox(*node) : std::nullopt;
    // A strip of 100 by 3 has a shown box but is too thin to count as shown.
    return box && std::min(box->width, box->height) >= kSliver;
}

std::vector<Node*> branchOf(Node& root) {
    std::vector<Node*> nodes;
    collectBranch(root, nodes);
    return nodes;
}

std::vector<Node*> findPictures(Node& root, const std::string& pattern) {
    std::vector<Node*> nodes = branchOf(root);
    std::erase_if(nodes, [&](const Node* node) {
        const std::string picture = pictureOf(*node);
        // An empty name is dropped first, because the pattern "*" would match it.
        return picture.empty() || fnmatch(pattern.c_str(), picture.c_str(), 0) != 0;
    });
    return nodes;
}

}  // namespace sunquill
