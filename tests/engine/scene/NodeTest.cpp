/*
 * Checks a node's conversions and bounding box under rotation and scale, then the order in which
 * parent and child hear of entering, leaving and clean-up.
 */
#include "engine/scene/Node.h"

#include "tests/support/SceneTest.h"

namespace engine {
namespace {

TEST(Node, TurnsClockwiseScalesThroughZeroAndConvertsBetweenSpaces) {
    const auto parent = Node::create();
    parent->setPosition({100, 100});
    parent->setRotation(90);
    // World y grows upwards, so a quarter turn clockwise takes {10, 0} to {0, -10}, which the
    // position moves to {100, 90}.
    const Vec2 world = parent->convertToWorldSpace({10, 0});
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 90, 1e-4);
    const Vec2 back = parent->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    Node* child = parent->addChild(Node::create());
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition({50, 50});
    for (const float scaleX : {1.0f, -1.0f}) {
        child->setScaleX(scaleX);
        EXPECT_EQ(child->boundingBox(), (Rect{40, 45, 20, 10})) << scaleX;
    }
    // At zero height the box collapses onto the anchor's y, 50, and even the node's own centre no
    // longer counts as contained.
    child->setScaleY(0);
    EXPECT_EQ(child->boundingBox(), (Rect{40, 50, 20, 0}));
    EXPECT_FALSE(child->containsWorldPoint(child->convertToWorldSpace({10, 5})));
}

// The log is borrowed, not owned, and must be set before the node enters a scene, since each
// handler writes through it unchecked.
struct Watched : Node {
    std::string* heard = nullptr;
    char name = '?';
    void onEnter() override { *heard += {name, '>'}; }
    void onExit() override { *heard += {name, '<'}; }
    void onCleanup() override { *heard += {name, 'x'}; }
};

struct NodeLife : SceneTest {
    std::string heard;
    Ref<Watched> watched(char name) {
        const auto node = make<Watched>();
        node->heard = &heard;
        node->name = name;
        return node;
    }
};

TEST_F(NodeLife, AParentEntersFirstAndExitsLastAndOnlyACleanUpEndsIt) {
    const Ref<Watched> parent = watched('p');
    parent->addChild(watched('c'));
    scene().addChild(parent);
    parent->removeFromParent(Cleanup::No);
    scene().addChild(parent);
    parent->removeFromParent();
    // The removal with Cleanup::No adds only c<p<, while the default one adds c<p< and then pxcx,
    // so clean-up runs parent first, unlike exit.
    EXPECT_EQ(heard, "p>c>c<p<p>c>c<p<pxcx");
}

} // namespace
} // namespace engine
