/*
 * Steps a shaken node through its frames, checks names against a list read from a temporary
 * folder, and removes one of two names that a target observes. The director, the files, the filter
 * and the notification center are shared objects, so each test first sets up what it uses.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Shake.h"
#include "game/core/text/Filter.h"

namespace velmora {
namespace {

TEST(Shake, GrowsWithinItsStrengthAndPutsTheNodeBack) {
    Director::shared().runScene(Node::create());
    Node* node = Director::shared().getScene()->addChild(Node::create());
    node->setPosition({100, 200});
    node->runAction(Shake::create(1, 10));
    float early = 0, late = 0;
    // These 59 steps stop just short of the one second that the shake lasts.
    for (int frame = 1; frame < 60; ++frame) {
        Director::shared().update(1.0f / 60);
        const Vec2 offset = node->getPosition() - Vec2{100, 200};
        // The bound grows with time: at frame 30 it is 5, half the strength, plus 0.01 for
        // rounding.
        const float limit = 10.0f * frame / 60 + 0.01f;
        EXPECT_LE(std::abs(offset.x), limit) << frame;
        EXPECT_LE(std::abs(offset.y), limit) << frame;
        (frame < 10 ? early : late) = std::max(frame < 10 ? early : late, offset.length());
    }
    EXPECT_GT(late, early);
    // This passes the end of the action, which must restore the exact position and not leave the
    // last offset.
    Director::shared().update(0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 200));
}

TEST(Filter, RefusesWholeNamesOnlyByteForByte) {
    TemporaryFolder folder;
    Files::shared().setWritableDirectory(folder.path());
    // The space after GM belongs to the name, so "GM " is refused and "GM" is not.
    ASSERT_TRUE(Files::shared().write("names.txt", "admin\nGM \n塔主\n"));
    Filter::shared().load((folder.path() / "names.txt").string());
    const std::pair<const char*, bool> cases[] = {{"admin", true}, {"Admin", false}, {"admins", false},
                                                  {"GM", false},   {"GM ", true},    {"塔主", true}};
    for (const auto& [name, refused] : cases) EXPECT_EQ(Filter::shared().filter(name), refused) << name;
}

TEST(NotificationCenter, RemovesOneNameOfATarget) {
    Lifetime target;
    std::vector<std::string> heard;
    observe(&target, {"A", "B"}, [&](const NotificationObserver& o) { heard.push_back(o.getName()); });
    NotificationCenter::shared().removeObserver(&target, "A");
    post("A");
    post("B");
    EXPECT_THAT(heard, testing::ElementsAre("B"));
    EXPECT_FALSE(NotificationCenter::shared().observerExisted(&target, "A"));
}

} // namespace
} // namespace velmora
