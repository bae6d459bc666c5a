#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// Looking at the scene as a child would.
namespace sunquill {

// The file that a sprite or a menu item shows; empty for any other node.
std::string pictureOf(const engine::Node& node);

// The node's box in the window, and the middle of that.
engine::Rect worldBox(const engine::Node& node);
engine::Point centreOf(const engine::Node& node);

// The part of the node's box that can be seen. Nothing when it is transparent, when it or an
// ancestor is invisible or has scale 0, or when it lies outside the window or a scroll view.
// Whether something else covers it is not looked at.
std::optional<engine::Rect> shownBox(const engine::Node& node);

// Whether more than a sliver can be seen. False for null.
bool isShown(const engine::Node* node);

// `root` and everything below it, parents first.
std::vector<engine::Node*> branchOf(engine::Node& root);

// The sprites and menu items of the branch whose picture matches a name or a shell pattern, such
// as "Phase7_bed0?.png".
std::vector<engine::Node*> findPictures(engine::Node& root, const std::string& pattern);

}  // namespace sunquill
