/*
 * Keeps the tree of nodes: a parent holds references to its children in a list sorted by z, and a
 * child points back with a plain pointer, so both ends must change together. Transforms and
 * visibility are worked out along the chain of parents, while entering and leaving the stage
 * travels down to the children. Actions and timers live in the runner and the scheduler; flags
 * here tell whether there may be anything to cancel.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Node::~Node() {
    stopAllActions();
    unscheduleAll();
    // A reference held elsewhere may keep a child alive after this, so its back pointer must not
    // dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

Transform Node::localTransform() const {
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // With size 100 by 50, anchor 0.5 and position (200, 100), the pivot is (50, 25), and the
    // corner of an unturned, unscaled node without lift lands at (150, 75). Placed by its corner,
    // it lands at (200, 100).
    const Point place = position_ + Point{0, lift_} + (placedByCorner_ ? pivot : Point{});
    Transform transform = Transform::placement(place, rotation_, scaleX_, scaleY_);
    const Point origin = transform.apply(pivot * -1);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Point Node::toLocal(Point world) const {
    constexpr Point kNowhere{-1e8f, -1e8f};
    const auto inverse = worldTransform().inverse();
    return inverse ? inverse->apply(world) : kNowhere;
}

void Node::coverWindow() {
    size_ = kWindowSize;
    anchor_ = {0.5f, 0.5f};
    placedByCorner_ = true;
}

bool Node::isVisibleInScene() const {
    return isVisible() && (!parent_ || parent_->isVisibleInScene());
}

void Node::visit(DrawList& list, const Transform& parentTransform) {
    if (!isVisible() || scaleX_ == 0 || scaleY_ == 0) return;
    const Transform world = parentTransform * localTransform();
    auto child = children_.begin();
    // The iterator is kept across these calls, so no visit or draw may change this node's list of
    // children.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(list, world);
    draw(list, world);
    for (; child != children_.end(); ++child) (*child)->visit(list, world);
}

void Node::attach(Node* child, int z) {
    const bool isFree = child && !child->parent_;
    ENGINE_ASSERT(isFree, "A child must exist and have no parent yet");
    if (!isFree) return;
    child->parent_ = this;
    child->z_ = z;
    insertByZ(child);
    if (onStage_) child->onEnter();
}

void Node::insertByZ(Node* child) {
    const auto zOf = [](const Ref<Node>& node) { return node->z_; };
    // The upper bound puts a newcomer after its equals: z 0 among 0, 0, 1 goes to index 2.
    children_.emplace(std::ranges::upper_bound(children_, child->z_, {}, zOf), child);
}

// The child must be in the list, since erasing the end iterator is undefined.
void Node::erase(const Node* child) {
    children_.erase(std::ranges::find(children_, child, &Ref<Node>::get));
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's reference goes with `erase` and may be the last one, yet the steps below still
    // need the node.
    autorelease(this);
    std::exchange(parent_, nullptr)->erase(this);
    if (onStage_) onExit();
    cleanup();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

void Node::setZOrder(int z) {
    z_ = z;
    if (!parent_) return;
    // Holds the node between leaving the list and entering it again.
    const Ref<Node> keep = this;
    parent_->erase(this);
    parent_->insertByZ(this);
}

void Node::onEnter() {
    onStage_ = true;
    takeChildrenAlong();
}

void Node::onExit() {
    onStage_ = false;
    takeChildrenAlong();
}

// On stage or off it. A child's hook may move its siblings, or this node, meanwhile.
void Node::takeChildrenAlong() {
    // The copy keeps the children alive and the loop valid while hooks change the list. The test
    // below skips a child that has left or has already followed.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ != this || child->onStage_ == onStage_) continue;
        if (onStage_) {
            child->onEnter();
        } else {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) child->cleanup();
}

bool Node::isDismissed() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->dismissed_) return true;
    }
    return false;
}

void Node::runAction(Action action) {
    mayHaveActions_ = true;
    service<ActionRunner>().add(*this, std::move(action));
}

void Node::stopAllActions() {
    auto* const runner = existingService<ActionRunner>();
    if (std::exchange(mayHaveActions_, false) && runner) runner->stopAll(*this);
}

// The flag stays set after actions have run out, so the runner's count decides.
bool Node::hasActions() const {
    return mayHaveActions_ && service<ActionRunner>().countFor(*this) > 0;
}

void Node::addTimer(Callback callback, double delay, std::optional<double> interval) {
    mayHaveTimers_ = true;
    service<Scheduler>().add(*this, callback, delay, interval);
}

void Node::removeTimer(Callback callback) { service<Scheduler>().remove(*this, callback); }

bool Node::hasTimer(Callback callback) const {
    return service<Scheduler>().contains(*this, callback);
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    auto* const scheduler = existingService<Scheduler>();
    if (std::exchange(mayHaveTimers_, false) && scheduler) scheduler->removeAll(*this);
}

void Node::scheduleUpdate() {
    // The exchange keeps a node from being listed, and so updated, twice a frame.
    if (!std::exchange(updates_, true)) service<Scheduler>().addUpdate(*this);
}

void Node::unscheduleUpdate() {
    auto* const scheduler = existingService<Scheduler>();
    if (std::exchange(updates_, false) && scheduler) scheduler->removeUpdate(*this);
}

}  // namespace engine
