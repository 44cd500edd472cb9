#include "tests/server/ServerTest.h"

namespace server {
namespace {

struct HelperListTest : ServerTest {};

// A stage can start only with a companion, so wanderers are always on offer, whoever asks and however often.
TEST_F(HelperListTest, WanderersAreAlwaysOfferedAndNeverThePlayer) {
    for (int ask = 0; ask < 3; ++ask) {
        const Json list = call("DungeonGetHelperList");
        ASSERT_EQ(list["friendHelperInfoList"].size(), 0u);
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

TEST_F(HelperListTest, ANewPlayerIsOfferedWanderersToo) {
    enterAs("fresh-device");
    EXPECT_EQ(call("DungeonGetHelperList")["strangerHelperInfoList"].size(), 3u);
}

} // namespace
} // namespace server
