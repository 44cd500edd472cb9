#include "tests/server/ServerTest.h"

namespace server {
namespace {

class FriendsTest : public ServerTest {};

TEST_F(FriendsTest, RequestsCountUpToTheLimitAndEachPlayerOnce) {
    const int max = tables().row("Global", "init")["friendmax"].asInt();
    int sent = 0;
    for (int gid = 1; sent < max; ++gid) {
        if (gid == mGid) continue;
        EXPECT_EQ(call("AddFriendRequest", {{"gid", gid}})["friendListCount"], ++sent);
        if (sent == 1) {
            EXPECT_EQ(refusal("AddFriendRequest", {{"gid", gid}}), Error::AlreadyDone);
        }
    }
    EXPECT_EQ(refusal("AddFriendRequest", {{"gid", max + 2}}), Error::FriendsFull);
    EXPECT_EQ(refusal("AddFriendRequest", {{"gid", mGid}}), Error::BadRequest);
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["friendListCount"], max);
}

} // namespace
} // namespace server
