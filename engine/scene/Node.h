#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class DrawList;

// One element of the scene graph: a place in its parent, children, actions and timers.
class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    // Placement ---------------------------------------------------------------------------------

    // Where the anchor lies in the parent, leaving out the lift of a running jump.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) {
        scaleX_ = x;
        scaleY_ = y;
    }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }

    // Clockwise, in degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // The point that is placed, scaled about and turned about, as a fraction of the size.
    Point anchor() const { return anchor_; }
    void setAnchor(Point anchor) { anchor_ = anchor; }

    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    Transform localTransform() const;  // into the parent's coordinates
    Transform worldTransform() const;

    // In the parent's coordinates. Scale 0 gives a point; being invisible changes nothing.
    Rect boundingBox() const { return localTransform().apply(Rect::at({}, size_)); }

    Point toWorld(Point local) const { return worldTransform().apply(local); }
    // While the node or an ancestor has scale 0, the result lies far outside everything.
    Point toLocal(Point world) const;

    // Appearance --------------------------------------------------------------------------------

    bool isVisible() const { return visible_ && blackouts_ == 0; }
    void setVisible(bool visible) { visible_ = visible; }
    // Whether the node and all of its ancestors are visible.
    bool isVisibleInScene() const;

    // Opacity and tint apply to the node's own picture, not to its children.
    Opacity opacity() const { return opacity_; }
    virtual void setOpacity(Opacity opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    // Draws the node and its children, unless it is invisible or has scale 0.
    virtual void visit(DrawList& list, const Transform& parentTransform);

    // The tree ----------------------------------------------------------------------------------

    // Takes a share in the child, and gives it back for chaining.
    template <std::derived_from<Node> T>
    T* addChild(T* child, int z = 0) {
        attach(child, z);
        return child;
    }

    // Removal ends the actions and timers of the whole branch. The branch itself lives until the
    // end of the frame, so a callback may remove its own node.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    // In drawing order: by z, then by arrival.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;

    int zOrder() const { return z_; }
    // Counts as a new arrival: the node goes in front of its siblings with the same z.
    void setZOrder(int z);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Whether the node belongs to a running scene. Its actions and timers wait until it does.
    bool isOnStage() const { return onStage_; }
    virtual void onEnter();
    virtual void onExit();

    // Ends the actions and timers of the whole branch.
    void cleanup();

    // For a branch on its way out, which is still seen until it leaves the stage: it goes on
    // moving and drawing, but does nothing more of its own. Its timers fire no more, and its
    // actions call nothing back. There is no way back.
    void dismiss() { dismissed_ = true; }
    // Whether this node or an ancestor has been dismissed.
    bool isDismissed() const;

    // Actions -----------------------------------------------------------------------------------

    // Runs the actions one after another, beside whatever runs already, from the next step on.
    template <std::same_as<Action>... More>
    void run(Action first, More... more) {
        if constexpr (sizeof...(more) == 0) {
            runAction(std::move(first));
        } else {
            runAction(sequence(std::move(first), std::move(more)...));
        }
    }
    void stopAllActions();
    bool hasActions() const;

    // Timers ------------------------------------------------------------------------------------
    // There is one timer for each member function: asking again for a pending one keeps its
    // remaining time.

    template <std::derived_from<Node> T>
    void scheduleOnce(void (T::*callback)(), float delay) {
        addTimer(static_cast<Callback>(callback), delay, std::nullopt);
    }
    // Repeats without end; an interval of 0 means every frame.
    template <std::derived_from<Node> T>
    void schedule(void (T::*callback)(), float interval) {
        schedule(callback, interval, interval);
    }
    template <std::derived_from<Node> T>
    void schedule(void (T::*callback)(), float interval, float firstDelay) {
        addTimer(static_cast<Callback>(callback), firstDelay, interval);
    }
    template <std::derived_from<Node> T>
    void unschedule(void (T::*callback)()) {
        removeTimer(static_cast<Callback>(callback));
    }
    template <std::derived_from<Node> T>
    bool isScheduled(void (T::*callback)()) const {
        return hasTimer(static_cast<Callback>(callback));
    }
    // Cancels every timer of this node, and its update.
    void unscheduleAll();

    // Has `update` called every frame, in the order in which the nodes asked.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*seconds*/) {}

protected:
    // The node's own picture, between its children of negative z and the others.
    virtual void draw(DrawList& /*list*/, const Transform& /*world*/) {}

    // Gives the node the window's size. It is then placed by its bottom-left corner, and still
    // scales about its anchor, the centre.
    void coverWindow();

private:
    using Callback = void (Node::*)();
    friend class Overlaps;

    void attach(Node* child, int z);
    void insertByZ(Node* child);
    void erase(const Node* child);
    void takeChildrenAlong();
    void runAction(Action action);
    void addTimer(Callback callback, double delay, std::optional<double> interval);
    void removeTimer(Callback callback);
    bool hasTimer(Callback callback) const;

    Point position_;
    float lift_ = 0;           // what the running jumps add to the position
    unsigned latestMove_ = 0;  // counts the moves started; only the latest one steers
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Point anchor_;
    Size size_;
    bool placedByCorner_ = false;

    bool visible_ = true;
    int blackouts_ = 0;  // how many running blinks are hiding the node
    Opacity opacity_ = kOpaque;
    Color color_;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int z_ = 0;
    int tag_ = -1;
    bool onStage_ = false;
    bool dismissed_ = false;

    // These spare the many nodes that never had one a search of the runner and the scheduler.
    bool mayHaveActions_ = false;
    bool mayHaveTimers_ = false;
    bool updates_ = false;
};

}  // namespace engine
