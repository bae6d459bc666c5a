/*
 * Checks how nodes order their children, measure and place themselves, and how long they live. The
 * geometry is worked out by hand and compared in parent or world coordinates. The lifetime tests
 * count live nodes or look at the stage around a frame's end.
 */
#include "engine/scene/Layer.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using NodeTest = EngineTest;
using testing::ElementsAre;

std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const auto& child : parent->children()) tags.push_back(child->tag());
    return tags;
}

TEST_F(NodeTest, ChildrenStandByZThenArrivalAndANewZIsANewArrival) {
    int tag = 0;
    for (const int z : {0, 5, 0, -1}) scene->addChild(Node::create(), z)->setTag(++tag);
    EXPECT_THAT(tagsOf(scene), ElementsAre(4, 1, 3, 2));

    // Tag 1 joins tag 2 at z = 5 and stands behind it in the list, although it was added first.
    scene->childByTag(1)->setZOrder(5);
    EXPECT_THAT(tagsOf(scene), ElementsAre(4, 3, 2, 1));
}

TEST_F(NodeTest, TheBoxIsInTheParentsCoordinates) {
    Node* const parent = scene->addChild(Node::create());
    parent->setScale(0);
    Node* const node = parent->addChild(Node::create());
    node->setSize({40, 20});
    node->setAnchor({0.25f, 0});
    node->setPosition({100, 100});
    node->setVisible(false);
    // A quarter of the width lies left of the anchor: 100 - 10 = 90. The parent's zero scale and
    // the hidden node change nothing, and the far corner counts as inside.
    EXPECT_EQ(node->boundingBox(), (Rect{90, 100, 40, 20}));
    EXPECT_TRUE(node->boundingBox().contains({130, 120}));

    node->setScale(-1, 2);
    // Mirrored, the span from -10 to 30 becomes -30 to 10, so the box starts at 70.
    EXPECT_EQ(node->boundingBox(), (Rect{70, 100, 40, 40}));
    node->setScale(0);
    EXPECT_EQ(node->boundingBox(), (Rect{100, 100, 0, 0}));

    node->setScale(1);
    node->setRotation(90);  // clockwise: what was to the right now hangs down
    EXPECT_NEAR(node->boundingBox().y, 70, 0.001);
    EXPECT_NEAR(node->boundingBox().right(), 120, 0.001);
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Layer* const layer = scene->addChild(Layer::create());
    layer->setPosition({10, 20});
    EXPECT_EQ(layer->toWorld({0, 0}), (Point{10, 20}));

    layer->setScale(0.5f);
    // The corner moves halfway to the centre: 10 + 512 / 2 = 266 and 20 + 384 / 2 = 212.
    EXPECT_EQ(layer->toWorld({0, 0}), (Point{266, 212}));
    EXPECT_EQ(layer->toLocal({522, 404}), kWindowCentre);
}

TEST_F(NodeTest, AnObjectLivesUntilTheFrameEndsUnlessSomethingHoldsIt) {
    struct Counted : Node {
        explicit Counted(int& counter) : alive(++counter) {}
        ~Counted() override { --alive; }
        int& alive;
    };
    int alive = 0;
    make<Counted>(alive);
    Ref<Node> held = make<Counted>(alive);
    Node* const child = scene->addChild(make<Counted>(alive));
    frames(1);
    EXPECT_EQ(alive, 2);

    held = nullptr;
    child->removeFromParent();
    // One of the two goes at once, the other only with the frame.
    EXPECT_EQ(alive, 1);
    frames(1);
    EXPECT_EQ(alive, 0);
}

TEST_F(NodeTest, ABranchThatIsRemovedWhileItEntersStaysOffStage) {
    struct Saboteur : Node {
        void onEnter() override { parent()->removeFromParent(); }
    };
    Node* const branch = Node::create();
    branch->addChild(make<Saboteur>());
    // Added after the saboteur, so the branch is already removed when its turn to enter comes.
    const Layer* const sibling = branch->addChild(Layer::create());
    scene->addChild(branch);
    EXPECT_FALSE(sibling->isOnStage());
}

}  // namespace
}  // namespace engine
