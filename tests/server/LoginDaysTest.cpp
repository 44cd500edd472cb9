#include "tests/server/ServerTest.h"

namespace server {

using LoginDaysTest = ServerTest;

// A day counts once however often the player comes, and days away do not count.
TEST_F(LoginDaysTest, EachDayOfPlayCountsOnce) {
    const auto loginDays = [this] { return call("GetSelfInfo")["player"]["info"]["loginDays"].asInt(); };
    EXPECT_EQ(loginDays(), 1);
    control({{"advance", kDay}});
    EXPECT_EQ(loginDays(), 2);
    control({{"advance", 5 * kDay}});
    EXPECT_EQ(loginDays(), 3);
    EXPECT_EQ(loginDays(), 3);
}

} // namespace server
