#include "tests/server/ServerTest.h"

#include <set>

namespace server {
namespace {

struct HelperListTest : ServerTest {};

// A stage can start only with a companion, so wanderers are always on offer, whoever asks and however often.
TEST_F(HelperListTest, WanderersAreAlwaysOfferedAndNeverThePlayer) {
    for (int ask = 0; ask < 3; ++ask) {
        const Json list = call("DungeonGetHelperList");
        const Json& strangers = list["strangerHelperInfoList"];
        ASSERT_EQ(strangers.size(), 3u);
        for (std::size_t i = 0; i < strangers.size(); ++i) {
            const Json& row = strangers[i];
            ASSERT_EQ(row.size(), 9u);
            EXPECT_NE(row[0].asInt(), mGid);
            EXPECT_FALSE(row[1].asText().empty());
            EXPECT_GE(row[4].asInt(), 1);
            EXPECT_GE(row[7].asInt(), 1); // a companion always lends something
            EXPECT_GE(row[8].asInt(), 1);
        }
    }
}

// Friends are offered as friends, and no wanderer on offer is one of them.
TEST_F(HelperListTest, FriendsComeAsFriendsAndNeverAsWanderers) {
    const Json known = call("GetFriendList");
    std::set<int> friends;
    for (const Json& row : known["friendInfoList"].elements()) friends.insert(row[std::size_t{0}].asInt());
    ASSERT_FALSE(friends.empty()); // the veteran has friends
    const Json list = call("DungeonGetHelperList");
    std::set<int> offered;
    for (const Json& row : list["friendHelperInfoList"].elements()) offered.insert(row[std::size_t{0}].asInt());
    EXPECT_EQ(offered, friends);
    ASSERT_EQ(list["strangerHelperInfoList"].size(), 3u);
    for (const Json& row : list["strangerHelperInfoList"].elements())
        EXPECT_FALSE(friends.contains(row[std::size_t{0}].asInt()));

    // A friend on offer may be chosen.
    const int helper = *friends.begin();
    const Json started = call("DungeonStart", {{"stage", 101}, {"helper", helper}});
    EXPECT_EQ(started["dungeonCur"][std::size_t{0}].asInt(), 101);
}

TEST_F(HelperListTest, ANewPlayerIsOfferedWanderersToo) {
    enterAs("fresh-device");
    EXPECT_EQ(call("DungeonGetHelperList")["strangerHelperInfoList"].size(), 3u);
}

} // namespace
} // namespace server
