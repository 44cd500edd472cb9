#include "tests/server/ServerTest.h"

namespace server {
namespace {

using ReadingControlTest = ServerTest;

// A test that looks at the player must not change what the next command draws: the look saves nothing, so the dice
// stay where they were, while a control that changes the player moves them as a command does.
TEST_F(ReadingControlTest, LookingAtThePlayerMovesNoDice) {
    Store& store = mGateway.world().store;
    const Json coins = player()["coin"];
    const int start = store.next("dice");
    player();
    EXPECT_EQ(store.next("dice"), start + 1);
    control({{"grant", {{"coin", 5}}}});
    EXPECT_EQ(store.next("dice"), start + 3);
    EXPECT_EQ(player()["coin"].asInt64(), coins.asInt64() + 5);
}

} // namespace
} // namespace server
