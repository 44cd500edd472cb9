/*
 * Tests gift codes and the share reward, with energy set to 0 first so that the energy read after
 * a share is the reward itself.
 */
#include "tests/server/ServerTest.h"

namespace server {

using GiftCodeTest = ServerTest;

TEST_F(GiftCodeTest, ACodeIsTakenOncePerPlayerAndAsTyped) {
    const Json reward = call("ExchangeCode", {{"code", "DEEPMINE"}})["reward"];
    EXPECT_EQ(reward["coin"], 5000);
    EXPECT_EQ(reward["propList"].size(), 1U);
    EXPECT_EQ(refusal("ExchangeCode", {{"code", "DEEPMINE"}}), Error::AlreadyClaimed);
    // Case and a leading space count, so both give BadGiftCode rather than AlreadyClaimed, even
    // for a player who has used the code.
    EXPECT_EQ(refusal("ExchangeCode", {{"code", "deepmine"}}), Error::BadGiftCode);
    EXPECT_EQ(refusal("ExchangeCode", {{"code", " DEEPMINE"}}), Error::BadGiftCode);

    enterAs("another device");
    EXPECT_EQ(call("ExchangeCode", {{"code", "DEEPMINE"}})["reward"]["coin"], 5000);
}

TEST_F(GiftCodeTest, AShareRewardsOnceADayAndAnInviteOnlyTellsTheWait) {
    control({{"set", {{"energy", 0}}}});
    EXPECT_EQ(call("FacebookInvite", {{"request", "r"}})["fbFeedRetainTime"], 0);
    const Json first = call("FacebookFeed")["player"]["info"];
    EXPECT_EQ(first["energyCur"], 20);
    EXPECT_GT(first["fbFeedRetainTime"].asInt(), 0);
    // Still 20, not 40: the second share of the day adds nothing.
    EXPECT_EQ(call("FacebookFeed")["player"]["info"]["energyCur"], 20);
    EXPECT_EQ(call("FacebookInvite", {{"request", "r"}})["fbFeedRetainTime"], first["fbFeedRetainTime"]);
}

} // namespace server
