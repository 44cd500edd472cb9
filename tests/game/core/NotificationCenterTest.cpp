/*
 * Posts notifications by name and checks who hears them, in which order, and what happens when
 * handlers add, remove or post while a post is running. The center is one shared object, so the
 * tests rely on observers ending with their Lifetime or node.
 */
#include "game/core/NotificationCenter.h"

#include <gmock/gmock.h>

#include "engine/scene/Node.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(NotificationCenter, DeliversInOrderOncePerTarget) {
    Lifetime first, second;
    std::vector<int> heard;
    observe(&first, {"A", "B"}, [&] { heard.push_back(1); });
    observe(&second, {"A"}, [&] { heard.push_back(2); });
    // A second handler for the same target and name is not taken, so 3 is not heard.
    observe(&first, {"A"}, [&] { heard.push_back(3); });
    post("A");
    NotificationCenter::shared().removeObserver(&first, "A");
    post("A");
    post("B");
    EXPECT_THAT(heard, ElementsAre(1, 2, 2, 1));
}

TEST(NotificationCenter, APostSeesWhatItsHandlersAddAndRemove) {
    Lifetime first, removed, added[100];
    int heard = 0;
    observe(&first, {"A"}, [&](const NotificationObserver& observer) {
        NotificationCenter::shared().removeObserver(&removed);
        // These join while the post is running and still hear it, once each, which makes 100.
        for (Lifetime& target : added) observe(&target, {"A"}, [&] { ++heard; });
        EXPECT_EQ(observer.getName(), "A");
    });
    observe(&removed, {"A"}, [] { ADD_FAILURE(); });
    post("A");
    EXPECT_EQ(heard, 100);
}

TEST(NotificationCenter, TheOuterHandlerKeepsItsObjectAcrossANestedPost) {
    Lifetime target;
    std::vector<int> read;
    observe(&target, {"A"}, [&](const NotificationObserver& observer) {
        // The nested post finishes first and records 2; the outer handler then reads its own 1
        // again.
        if (observer.getObject().as<int>() == 1) post("A", 2);
        read.push_back(observer.getObject().as<int>());
    });
    post("A", 1);
    EXPECT_THAT(read, ElementsAre(2, 1));
}

TEST(NotificationCenter, ObserversEndWithTheirTarget) {
    const auto parent = Node::create();
    Node* removed = parent->addChild(Node::create());
    observe(removed, {"A"}, [] { ADD_FAILURE(); });
    removed->removeFromParent();
    {
        Lifetime gone;
        observe(&gone, {"A"}, [] { ADD_FAILURE(); });
    }
    post("A");
}

} // namespace
} // namespace velmora
