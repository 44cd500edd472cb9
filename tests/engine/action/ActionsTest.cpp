/*
 * Runs actions on one node of a test scene and checks the node part way and at the end. Time moves
 * by Director::update with a chosen step, by frames(n), where 60 frames make a second, or by a
 * clock that the test sets. Counted calls show which steps ran, how often and in which frame.
 */
#include "engine/action/Actions.h"

#include "engine/base/World.h"

#include "tests/support/SceneTest.h"

namespace engine {
namespace {

struct ActionsTest : SceneTest {
    // Borrowed from the scene, which holds the node. A test that takes the node off the scene must
    // hold a Ref to it first.
    Node* node = scene().addChild(Node::create());
    int calls = 0;
    Ref<Action> count() {
        return act::call([this] { ++calls; });
    }
};

TEST_F(ActionsTest, ASequenceCarriesLeftOverTimeAndAKeptOneRunsAgain) {
    const auto script = act::sequence(act::delay(0.25f), count(), act::moveBy(1, {100, 0}));
    // The same action object runs twice. Its move is relative, so the second run goes from 100 to
    // 200.
    for (const float start : {0.0f, 100.0f}) {
        node->runAction(script);
        Director::shared().update(0.75f);
        // The step of 0.75 s spends 0.25 s on the delay and nothing on the call, which leaves 0.5
        // s of the move: half of 100.
        EXPECT_FLOAT_EQ(node->getPosition().x, start + 50);
        frames(30);
        EXPECT_EQ(node->getPosition().x, start + 100);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionsTest, MovesAddUpAndAJumpArcsByItsSignedHeight) {
    node->runAction(act::spawn(act::jumpBy(1, {40, 0}, -30), act::moveBy(1, {20, 0}), act::fadeTo(0.5f, 55)));
    Director::shared().update(0.5f);
    // Half way, x has 20 from the jump and 10 from the move, while the jump stands at its peak,
    // the full -30.
    EXPECT_EQ(node->getPosition(), (Vec2{30, -30}));
    EXPECT_EQ(node->getOpacity(), 55);
}

TEST_F(ActionsTest, ScalesTurnTheShortWayAndTintsMeetHalfWay) {
    node->setScale(2);
    node->setRotation(350);
    node->setColor({0, 200, 0});
    node->runAction(act::spawn(act::scaleTo(1, -2, 0), act::rotateTo(1, 30), act::tintTo(1, {200, 100, 50})));
    Director::shared().update(0.5f);
    // Half way from 2 to -2 is 0, and from 2 to 0 is 1. The turn from 350 to 30 takes the 40
    // degrees forward, so it stands at 370, which the remainder treats as 10.
    EXPECT_EQ(node->getScaleX(), 0);
    EXPECT_EQ(node->getScaleY(), 1);
    EXPECT_NEAR(std::remainder(node->getRotation() - 10, 360.0f), 0, 0.01);
    EXPECT_EQ(node->getColor(), (Color{100, 150, 25}));
    frames(30);
    EXPECT_EQ(node->getScaleX(), -2);
    EXPECT_NEAR(std::remainder(node->getRotation() - 30, 360.0f), 0, 0.01);
    EXPECT_EQ(node->getColor(), (Color{200, 100, 50}));

    node->runAction(
        act::sequence(act::spawn(act::scaleBy(0.5f, 3), act::rotateBy(0.5f, -400)),
                      act::spawn(act::reverse(act::scaleBy(0.5f, 3)), act::reverse(act::rotateBy(0.5f, -400)))));
    frames(30);
    EXPECT_EQ(node->getScaleX(), -6);
    // Compared without a remainder: the turn before must have left 30 and not 390, and a relative
    // turn of -400 keeps its whole extra round.
    EXPECT_NEAR(node->getRotation(), 30 - 400, 0.01);
    frames(30);
    EXPECT_NEAR(node->getScaleX(), -2, 1e-5);
    EXPECT_NEAR(node->getRotation(), 30, 0.01);
}

TEST_F(ActionsTest, EveryEasingArrivesAndItsReverseReturns) {
    const auto move = [] { return act::moveBy(0.5f, {100, 0}); };
    for (const auto& eased : {act::easeIn(move(), 3), act::easeOut(move(), 2), act::easeBounceOut(move()),
                              act::easeElasticOut(move()), act::easeExponentialOut(move())}) {
        node->runAction(act::sequence(eased, act::reverse(eased)));
        frames(15);
        // An even move would be at 50 after 15 of its 30 frames, so a gap of more than 10 shows
        // that the easing took effect.
        EXPECT_GT(std::abs(node->getPosition().x - 50), 10);
        frames(15);
        EXPECT_NEAR(node->getPosition().x, 100, 0.5);
        frames(30);
        EXPECT_NEAR(node->getPosition().x, 0, 0.001);
    }
}

TEST_F(ActionsTest, RepeatsKeepTimeAndAnEndlessInstantRunsOnceAFrame) {
    node->runAction(act::repeat(act::sequence(act::delay(0.1f), count()), 5));
    // One step of 0.35 s holds three whole rounds of 0.1 s, and each must make its call.
    Director::shared().update(0.35f);
    EXPECT_EQ(calls, 3);
    frames(60);
    EXPECT_EQ(calls, 5);
    node->runAction(act::repeatForever(count()));
    // An instant takes no time, so repeating it until the step is used up would never end. One
    // round a frame takes the count from 5 to 8.
    frames(3);
    EXPECT_EQ(calls, 8);
}

TEST_F(ActionsTest, ACallMayStopAndStartItsOwnNodesActions) {
    const auto restart = act::call([this](Node& self) {
        self.stopAllActions();
        self.runAction(act::after(0, [this] { calls += 10; }));
    });
    // The restart also stops the sequence that it runs in, so neither count is reached. The action
    // it starts waits for the next frame.
    node->runAction(act::sequence(act::spawn(restart, count()), count()));
    frames(1);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 10);
}

TEST_F(ActionsTest, ANodeThatRemovesItselfGoesNoFurtherAndEndsWithTheFrame) {
    const Lifetime::Watch watch(*node);
    node->runAction(act::sequence(act::removeSelf(), count()));
    node->schedule("tick", 0, [this] { ++calls; });
    frames(1);
    EXPECT_EQ(calls, 0);
    // The node is freed by now and the fixture's pointer dangles, so the watch is what may still
    // be asked.
    EXPECT_FALSE(watch.isAlive());
}

TEST_F(ActionsTest, ActionsAndTimersWaitWhileTheNodeIsOffTheScene) {
    const Ref<Node> kept = node;
    kept->schedule("tick", 0.5f, [this] { ++calls; });
    // Cleanup::No keeps the timer on the node, so that it can go on once the node is back.
    kept->removeFromParent(Cleanup::No);
    kept->runAction(act::moveBy(1, {60, 0}));
    frames(60);
    EXPECT_EQ(kept->getPosition().x, 0);
    scene().addChild(kept);
    frames(60);
    EXPECT_EQ(kept->getPosition().x, 60);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionsTest, TheFirstFrameAfterAPauseTakesNoTimeAndAStallTakesLittle) {
    double now = 1000;
    World::shared().setClock([&now] { return now; });
    node->runAction(act::moveBy(10, {100, 0}));
    Director& director = Director::shared();
    director.startAnimation();
    director.updateByClock();
    now += 0.2;
    director.updateByClock();
    // The move covers 10 a second, so 0.2 s gives 2.
    EXPECT_NEAR(node->getPosition().x, 2, 1e-4);
    director.stopAnimation();
    now += 3600;
    director.startAnimation();
    director.updateByClock();
    EXPECT_NEAR(node->getPosition().x, 2, 1e-4);
    now += 5;
    director.updateByClock();
    // The stall of 5 s moves the node by just 2.5, which is a step of 0.25 s.
    EXPECT_NEAR(node->getPosition().x, 4.5, 1e-4);
}

} // namespace
} // namespace engine
